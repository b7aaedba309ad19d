import QtQuick
import QtQuick.Layouts
import Orbisk

// The frame of one example screen: a way back to the list, its title, and the rows that the screen draws.
SceneObject {
    id: scene

    property string titleKey
    property QtObject screen

    Rectangle { anchors.fill: parent; color: Theme.page }
    SceneSwitch { id: go }

    Page {
        titleKey: scene.titleKey
        maxContentWidth: 680

        IconButton { objectName: "Back"; spriteName: "back"; textKey: "ExamplesBack"; onClicked: go.Load("ExamplesScene") }
        ScrollView {
            objectName: "Screen"
            ColumnLayout {
                width: parent.width
                Card { Layout.fillWidth: true; ExampleRows { screen: scene.screen } }
            }
        }
    }
}
