import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInLogin"
    AuthenticationView {
        id: view
        layoutElements: [form, signingIn, signingInText]
        loginInput: loginElement; passwordInput: passwordElement; zupoButton: zupoElement
        newUserButton: newUserElement; loginButton: loginElement2; restorePasswordButton: restoreElement
    }

    ColumnLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        SceneObject {
            GroupLayoutElement { id: form; groupId: 0 }
            Layout.fillWidth: true
            implicitHeight: fields.implicitHeight

            ColumnLayout {
                id: fields
                width: parent.width
                spacing: Theme.gap

                Input {
                    objectName: "Username"; spriteName: "user"
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
                    LocaleKey { key: "auth_login_username_placeholder" }
                    InputViewElement { id: loginElement }
                }
                Input {
                    objectName: "Password"; spriteName: "lock"; masked: true
                    LocaleKey { key: "auth_login_password_placeholder" }
                    InputViewElement { id: passwordElement; optionalButton: eyeElement }
                    trailing: IconButton {
                        objectName: "ShowPassword"; textKey: "sign_in_show_password"; spriteName: "eye"; flat: true
                        ButtonViewElement { id: eyeElement }
                    }
                }
                PrimaryButton {
                    objectName: "Login"; spriteName: "forward"; Layout.fillWidth: true
                    LocaleKey { key: "auth_login_button" }
                    ButtonViewElement { id: loginElement2 }
                }
                TextButton {
                    objectName: "RestorePassword"; Layout.alignment: Qt.AlignHCenter
                    LocaleKey { key: "auth_login_forgot_password" }
                    ButtonViewElement { id: restoreElement }
                }
                Divider { Layout.fillWidth: true }
                SecondaryButton {
                    objectName: "NewUser"; spriteName: "user"; Layout.fillWidth: true
                    LocaleKey { key: "auth_login_new_user" }
                    ButtonViewElement { id: newUserElement }
                }
                SecondaryButton {
                    objectName: "Zupo"; spriteName: "hub_key"; Layout.fillWidth: true; enabled: false
                    LocaleKey { key: "auth_login_zupo" }
                    ButtonViewElement { id: zupoElement }
                }
                Label {
                    objectName: "ZupoHint"; role: Theme.Caption; alignment: Label.Center
                    Layout.fillWidth: true
                    LocaleKey { key: "auth_login_zupo_hint" }
                }
            }
        }
        SignInBusy {
            active: false
            GroupLayoutElement { id: signingIn; groupId: 1 }
        }
        Label {
            alignment: Label.Center; role: Theme.Caption; active: false
            LocaleKey { key: "auth_login_signing_in" }
            GroupLayoutElement { id: signingInText; groupId: 1 }
        }
    }
}
