import QtQuick
import QtQuick.Layouts
import Orbisk

HubPanel {

    ProcessingPanelUI { id: panel; missClickButton: abort }
    Modal {
        anchors.fill: parent
        cancelButton: abort

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.scrim, 0.3) }
        Card {
            anchors.centerIn: parent
            width: 260
            radius: Theme.radiusLarge
            raised: true

            BusyIndicator { size: 56 }
            Label { textKey: "hub_please_wait"; role: Theme.Strong; alignment: Label.Center }
            SecondaryButton {
                id: abort
                objectName: "Abort"
                active: false
                textKey: "Cancel"
                Layout.fillWidth: true
                onClicked: panel.DoMissClickPressed()
            }
        }
    }
}
