import QtQuick
import Orbisk

// Goes by itself.
HubPanel {
    objectName: "ServerReConnectionPanel"
    depth: Layer.Toast

    ServerReConnectionPanelUI { m_present_time: 3 }
    Toast {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 84 + Theme.gap }
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gapLarge)
        tone: Theme.Success
        spriteName: "success"
        textKey: "hub_connection_back"
    }
}
