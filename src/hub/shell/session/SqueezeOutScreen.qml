import QtQuick
import Orbisk

HubDialog {
    depth: Layer.Alert
    spriteName: "warning"
    titleKey: "hub_squeezed_out_title"
    textKey: "hub_squeezed_out_text"
    defaultButton: ok
    cancelButton: ok
    buttons: [
        PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: panel.DoButtonOkPressed() }
    ]

    SqueezeOutAttentionPanelUI { id: panel }
}
