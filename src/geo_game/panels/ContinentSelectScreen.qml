import QtQuick
import QtQuick.Layouts
import Orbisk

// The continents of training, all open.
GamePanel {
    objectName: "ContinentSelectPanel"

    ContinentSelectPanel { startsShown: false }

    Card {
        width: Viewport.portrait ? parent.width - 2 * Theme.gapHuge : 560
        anchors {
            left: Viewport.portrait ? undefined : parent.left
            leftMargin: Theme.gapHuge
            verticalCenter: Viewport.portrait ? undefined : parent.verticalCenter
            horizontalCenter: Viewport.portrait ? parent.horizontalCenter : undefined
            bottom: Viewport.portrait ? parent.bottom : undefined
            bottomMargin: Theme.gapHuge * 2
        }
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
