import QtQuick
import Orbisk

// This application is not the version that the school's catalogue names.
HubDialog {
    depth: Layer.Alert
    spriteName: "hub_update"
    titleKey: "hub_update_title"
    textKey: "hub_update_text"
    defaultButton: update
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Close"; onClicked: panel.DoButtonClosePressed() },
        PrimaryButton { id: update; objectName: "Update"; textKey: "hub_update"; onClicked: panel.DoButtonUpdatePressed() }
    ]

    CheckUpdatePanelUI { id: panel }
}
