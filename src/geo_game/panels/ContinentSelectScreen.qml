import QtQuick
import QtQuick.Layouts
import Orbisk

// The continents of training, all open.
GamePanel {
    objectName: "ContinentSelectPanel"

    ContinentSelectPanel { startsShown: false }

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
            ContinentFace { continent: "Europe"; ContinentClickable { continent: "Europe" } }
            ContinentFace { continent: "Asia"; ContinentClickable { continent: "Asia" } }
            ContinentFace { continent: "Australia"; ContinentClickable { continent: "Australia" } }
            ContinentFace { continent: "NorthAmerica"; ContinentClickable { continent: "NorthAmerica" } }
            ContinentFace { continent: "SouthAmerica"; ContinentClickable { continent: "SouthAmerica" } }
            ContinentFace { continent: "Africa"; ContinentClickable { continent: "Africa" } }
        }
    }
}
