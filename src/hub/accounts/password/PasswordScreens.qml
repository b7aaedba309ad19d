import QtQuick
import Orbisk

// The password change form.
HubDialog {
    spriteName: "lock"
    titleKey: "change_password_title"
    defaultButton: change
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Cancel"; onClicked: panel.DoChangePasswordClose() },
        PrimaryButton { id: change; objectName: "Change"; textKey: "change_password_change"; onClicked: panel.DoChangePasswordPressed() }
    ]

    ChangePasswordPanelUI {
        id: panel
        old_password_input: oldPassword; new_password_input: newPassword; new_repassword_input: repeat
        change_button: change
    }
    Input { id: oldPassword; objectName: "Old"; captionKey: "change_password_old"; masked: true; AutoKeyboardComponent {} }
    Input { id: newPassword; objectName: "New"; captionKey: "change_password_new"; placeholderKey: "change_password_new_hint"; masked: true; AutoKeyboardComponent {} }
    Input { id: repeat; objectName: "Repeat"; captionKey: "hub_registration_repeat"; masked: true; onSubmitted: change.Click(); AutoKeyboardComponent {} }
}
