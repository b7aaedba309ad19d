import QtQuick
import Orbisk

// The pause button in the top right corner, which Escape presses too: `PauseButton { menu: pauseMenu.manager }`.
GamePanel {
    property alias menu: manager.gameEscapePanel
    /// Or the name of the stand-in that builds the menu as it first opens.
    property alias menuScreen: manager.gameEscapeScreenName
    property alias button: button

    objectName: "EscapeMenuButtonPanel"
    depth: Layer.Bar

    EscapeMenuButtonPanel { id: manager; startsShown: false }
    IconButton {
        id: button
        objectName: "Pause"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        implicitHeight: Theme.controlHeight
        spriteName: "pause"
        textKey: "PauseTitle"

        GenericClickable {}
        EscapeMenuUIKeyBinding { keyCode: Qt.Key_Escape }
    }
}
