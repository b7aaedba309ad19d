import QtQuick
import QtQuick.Layouts
import Orbisk

// What stands beside the selections: the ways back, the chosen mode and the message of a locked continent.
Panel {
    objectName: "SelectionBars"
    anchors.fill: parent
    depth: Layer.Bar

    GamePanel {
        objectName: "BackToMenuButtonPanel"
        BackToMenuButtonPanel { startsShown: false }
        IconButton {
            objectName: "Back"; spriteName: "back"; textKey: "Back"
            anchors { top: parent.top; left: parent.left; margins: Theme.gap }
            implicitHeight: Theme.controlHeight
            GenericClickable {}
        }
    }
    GamePanel {
        objectName: "BackToGameModeSelectButtonPanel"
        BackToGameModeSelectButtonPanel { startsShown: false }
        IconButton {
            objectName: "Back"; spriteName: "back"; textKey: "Back"
            anchors { top: parent.top; left: parent.left; margins: Theme.gap }
            implicitHeight: Theme.controlHeight
            GenericClickable {}
        }
    }
    GamePanel {
        objectName: "ContinentSelectInfoPanel"
        ContinentSelectInfoPanel { startsShown: false; gameModeLabel: mode }
        Card {
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            padding: Theme.gap
            Label { id: mode; objectName: "Mode"; role: Theme.Heading; overflow: Label.ResizeFreely }
        }
    }
    GamePanel {
        objectName: "MessagePanel"
        depth: Layer.Toast
        MessagePanel { startsShown: false; messageLabel: message }
        Card {
            width: Math.min(parent.width - 2 * Theme.gapHuge, 560)
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.topBarHeight + Theme.gap }
            raised: true
            RowLayout {
                spacing: Theme.gap
                Sprite { spriteName: "geo_lock"; size: 36; color: Theme.star }
                Label { id: message; objectName: "Message"; role: Theme.Strong; Layout.fillWidth: true }
            }
        }
    }
}
