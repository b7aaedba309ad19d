import QtQuick
import Orbisk

// Goes by itself.
HubPanel {
    objectName: "ServerLostConnectionPanel"
    depth: Layer.Toast

    ServerLostConnectionPanelUI { m_present_time: 3 }
    Toast {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 + Theme.gap }
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gapLarge)
        tone: Theme.Danger
        spriteName: "hub_no_connection"
        textKey: "hub_connection_lost"
    }
}
