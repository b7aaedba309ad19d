import QtQuick
import QtQuick.Layouts
import Orbisk

// The game's options, with the way to delete all progress.
OptionsDialog {
    id: root

    property alias manager: manager

    OrbiskOptionsPanel { id: manager; startsShown: false; applyButton: root.applyClickable }
    DangerButton {
        objectName: "Reset"; textKey: "geo_reset"; spriteName: "geo_trash"
        Layout.alignment: Qt.AlignHCenter
        onClicked: manager.AskToResetGame()
    }
}
