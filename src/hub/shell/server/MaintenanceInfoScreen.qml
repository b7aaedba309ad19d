import QtQuick
import Orbisk

HubDialog {
    id: root
    depth: Layer.Alert
    spriteName: "hub_maintenance"
    defaultButton: ok
    cancelButton: ok
    buttons: [
        PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: panel.CloseClick() }
    ]

    MaintainceInfoPanelUI { id: panel; m_server_name_label: root.titleLabel; m_full_message_label: root.textLabel }
}
