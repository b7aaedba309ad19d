import QtQuick
import Orbisk

// The restore has been given up. A press anywhere closes it.
HubDialog {
    id: root
    depth: Layer.Alert
    spriteName: "hub_hourglass"
    titleKey: "hub_restore_timeout_title"
    textKey: "hub_restore_timeout_text"
    defaultButton: ok
    cancelButton: ok
    buttons: [
        PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: panel.DoMissClickPressed() }
    ]
    Connections { target: root.dialog; function onClicked() { panel.DoMissClickPressed() } }

    TimeOutRestoreSessionPanelUI { id: panel }
}
