import QtQuick
import Orbisk

// Asks for a link to set a new password.
HubDialog {
    depth: Layer.SignIn + 1
    spriteName: "mail"
    titleKey: "remind_password_title"
    textKey: "remind_password_text"
    defaultButton: send
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Cancel"; onClicked: panel.DoClosePressed() },
        PrimaryButton { id: send; objectName: "Send"; textKey: "remind_password_send"; onClicked: panel.DoSendPressed() }
    ]

    RemindPasswordSendFormPanelUI { id: panel; email_input: email }
    Input {
        id: email
        AutoKeyboardComponent {}
        objectName: "Email"
        captionKey: "change_profile_email"; spriteName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: send.Click()
    }
}
