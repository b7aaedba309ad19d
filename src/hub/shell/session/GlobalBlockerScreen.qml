import QtQuick
import Orbisk

// Takes every press of the hub while the sign-in module is open above it.
HubPanel {
    depth: Layer.Busy + 1

    GlobalBlockerPanelUI { id: panel }
    ClickCatcher {
        anchors.fill: parent
        onClicked: panel.DoMissClickPressed()

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.scrim, 0.3) }
    }
}
