import QtQuick
import QtQuick.Layouts
import Orbisk

// The message box: sign in with the test account, then send messages to the demo pupil, fetch what has come, and
// keep or drop the uuids that the next start fetches again. The log tells what happened.
SceneObject {
    id: scene

    Rectangle { anchors.fill: parent; color: Theme.page }
    SceneSwitch { id: go }
    ExampleAuthLogin { id: login }
    MessageBoxDemo { id: demo; username: "olena" }

    Page {
        titleKey: "ExamplesMessageBox"
        maxContentWidth: 680

        IconButton { objectName: "Back"; spriteName: "back"; textKey: "ExamplesBack"; onClicked: go.Load("ExamplesScene") }
        ScrollView {
            objectName: "Screen"
            ColumnLayout {
                width: parent.width
                spacing: Theme.gap
                Card { Layout.fillWidth: true; ExampleRows { screen: login } }
                Card {
                    Layout.fillWidth: true
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.gapSmall
                        PrimaryButton { objectName: "Send"; textKey: "ExamplesMessageSend"; onClicked: demo.Send() }
                        SecondaryButton { objectName: "Receive"; textKey: "ExamplesMessageReceive"; onClicked: demo.Receive() }
                        SecondaryButton { objectName: "Cache"; textKey: "ExamplesMessageCache"; onClicked: demo.Cache() }
                        SecondaryButton { objectName: "LoadCache"; textKey: "ExamplesMessageLoadCache"; onClicked: demo.LoadCache() }
                        SecondaryButton { objectName: "ClearCache"; textKey: "ExamplesMessageClearCache"; onClicked: demo.ClearCache() }
                    }
                }
            }
        }
    }
}
