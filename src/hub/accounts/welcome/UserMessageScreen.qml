import QtQuick
import Orbisk

// One start-up message at a time.
HubDialog {
    spriteName: "mail"
    defaultButton: ok
    cancelButton: ok
    buttons: [PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: panel.CloseClick() }]

    UserMessagePanelUI { id: panel; title_label: title; message_label: message }
    Label { id: title; objectName: "Title"; role: Theme.Heading; alignment: Label.Center; maxLines: 3 }
    Label { id: message; objectName: "Text"; alignment: Label.Center; maxLines: 12 }
}
