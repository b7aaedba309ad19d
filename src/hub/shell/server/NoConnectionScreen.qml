import QtQuick
import Orbisk

HubDialog {
    depth: Layer.Alert
    spriteName: "hub_no_connection"
    tone: Theme.Danger
    titleKey: "hub_no_connection_title"
    textKey: "hub_no_connection_text"
    defaultButton: close
    cancelButton: close
    buttons: [
        PrimaryButton { id: close; objectName: "Close"; textKey: "Close"; onClicked: panel.DoButtonClosePressed() }
    ]

    NoServerConectionPanelUI { id: panel }
}
