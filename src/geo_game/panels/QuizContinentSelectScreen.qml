import QtQuick
import QtQuick.Layouts
import Orbisk

// The continents of a quiz. Each opens once the ones before it are complete in that mode.
GamePanel {
    objectName: "GameContinentSelectPanel"

    GameContinentSelectPanel {
        startsShown: false
        continentClickables: [europe.clickable, asia.clickable, australia.clickable, northAmerica.clickable,
                              southAmerica.clickable, africa.clickable, world.clickable]
    }

    Card {
        width: Viewport.portrait ? parent.width - 2 * Theme.gapHuge : 560
        // Placed by position: anchors that change sides as the screen turns meet for a moment, and Qt then sizes the
        // card from both and keeps that size for good.
        x: Viewport.portrait ? (parent.width - width) / 2 : Theme.gapHuge
        y: Viewport.portrait ? parent.height - height - Theme.gapHuge * 2 : (parent.height - height) / 2
        spacing: Theme.gapSmall

        Label { textKey: "geo_choose_continent"; role: Theme.Heading }
        GridLayout {
            columns: 2; rowSpacing: Theme.gapSmall; columnSpacing: Theme.gapSmall
            Layout.fillWidth: true
            QuizContinentButton { id: europe; continent: "Europe" }
            QuizContinentButton { id: asia; continent: "Asia" }
            QuizContinentButton { id: australia; continent: "Australia" }
            QuizContinentButton { id: northAmerica; continent: "NorthAmerica" }
            QuizContinentButton { id: southAmerica; continent: "SouthAmerica" }
            QuizContinentButton { id: africa; continent: "Africa" }
            QuizContinentButton { id: world; continent: "AllWorld"; Layout.columnSpan: 2 }
        }
    }
}
