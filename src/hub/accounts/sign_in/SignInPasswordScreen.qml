import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInPassword"
    RestorePasswordView {
        id: view
        layoutElements: [choice, choiceText, byAdmin, emailText, email, send, success, successText, back,
                         processing]
        processingElement: busyRing.element; emailInput: emailElement; resetByEmailButton: byEmailElement
        contactAdminButton: byAdminElement; restorePasswordButton: sendElement; returnToLoginButton: backElement
    }

    Label {
        alignment: Label.Center
        LocaleKey { key: "auth_restore_password_choice" }
        GroupLayoutElement { id: choiceText; groupId: 0 }
    }
    PrimaryButton {
        objectName: "ByEmail"; spriteName: "mail"; Layout.fillWidth: true
        LocaleKey { key: "auth_restore_password_by_email" }
        ButtonViewElement { id: byEmailElement }
        GroupLayoutElement { id: choice; groupId: 0 }
    }
    SecondaryButton {
        objectName: "ByAdmin"; spriteName: "user"; Layout.fillWidth: true
        LocaleKey { key: "auth_restore_password_by_admin" }
        ButtonViewElement { id: byAdminElement }
        GroupLayoutElement { id: byAdmin; groupId: 0 }
    }
    Label {
        active: false
        LocaleKey { key: "auth_restore_password_email_text" }
        GroupLayoutElement { id: emailText; groupId: 1 }
    }
    Input {
        objectName: "Email"; spriteName: "mail"; active: false
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        LocaleKey { key: "auth_restore_password_email_placeholder" }
        InputViewElement { id: emailElement }
        GroupLayoutElement { id: email; groupId: 1 }
        onSubmitted: sendButton.Click()
    }
    PrimaryButton {
        id: sendButton
        objectName: "Send"; spriteName: "mail"; Layout.fillWidth: true; active: false
        LocaleKey { key: "auth_restore_password_send" }
        ButtonViewElement { id: sendElement }
        GroupLayoutElement { id: send; groupId: 1 }
    }
    SignInBusy {
        id: busyRing; active: false
        GroupLayoutElement { id: processing; groupId: 4 }
    }
    Icon {
        spriteName: "success"; size: Theme.touchTarget; color: Theme.success; Layout.alignment: Qt.AlignHCenter
        active: false
        GroupLayoutElement { id: success; groupId: 3 }
    }
    Label {
        alignment: Label.Center; active: false
        LocaleKey { key: "auth_restore_password_sent" }
        GroupLayoutElement { id: successText; groupId: 3 }
    }
    PrimaryButton {
        objectName: "ReturnToLogin"; spriteName: "back"; Layout.alignment: Qt.AlignHCenter; active: false
        LocaleKey { key: "auth_restore_password_return" }
        ButtonViewElement { id: backElement }
        GroupLayoutElement { id: back; groupId: 3 }
    }
}
