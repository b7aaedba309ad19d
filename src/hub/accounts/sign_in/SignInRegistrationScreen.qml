import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInRegistration"
    RegistrationView {
        id: view
        layoutElements: [form, registering, registeringText]
        usernameInput: usernameElement; passwordInput: passwordElement
        passwordConfirmationInput: confirmationElement; privacyToggle: privacyElement
        userAgreementToggle: agreementElement; registerButton: registerElement; privacyButton: privacyLinkElement
        userAgreementButton: agreementLinkElement; usernameHint: usernameHintElement
        passwordHint: passwordHintElement; privacyContainer: registerWaiting; registerContainer: registerBlock
    }

    SceneObject {
        Layout.fillWidth: true
        implicitHeight: fields.implicitHeight
        GroupLayoutElement { id: form; groupId: 0 }

        ColumnLayout {
            id: fields
            width: parent.width
            spacing: Theme.gapSmall

            Input {
                objectName: "Username"; spriteName: "user"
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase
                LocaleKey { key: "auth_registration_username_placeholder" }
                InputViewElement { id: usernameElement }
            }
            // A hint takes room only while it shows: it opens as it fades in and closes as it fades out.
            Label {
                role: Theme.Caption; clip: true; Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight * opacity
                LocaleKey { key: "auth_registration_username_rules" }
                HintViewElement { id: usernameHintElement }
            }
            Input {
                objectName: "Password"; spriteName: "lock"; masked: true
                LocaleKey { key: "auth_registration_password_placeholder" }
                InputViewElement { id: passwordElement; optionalButton: eyeElement }
                trailing: IconButton {
                    objectName: "ShowPassword"; textKey: "sign_in_show_password"; spriteName: "eye"; flat: true
                    ButtonViewElement { id: eyeElement }
                }
            }
            Label {
                role: Theme.Caption; clip: true; Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight * opacity
                LocaleKey { key: "auth_registration_password_rules" }
                HintViewElement { id: passwordHintElement }
            }
            Input {
                objectName: "Confirmation"; spriteName: "lock"; masked: true
                LocaleKey { key: "auth_registration_confirmation_placeholder" }
                InputViewElement { id: confirmationElement }
            }
            SceneObject {
                id: toggles
                Layout.fillWidth: true
                implicitHeight: toggleColumn.implicitHeight

                ColumnLayout {
                    id: toggleColumn
                    width: parent.width
                    spacing: Theme.gapSmall

                    RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            objectName: "UserAgreement"; Layout.fillWidth: true
                            LocaleKey { key: "auth_registration_user_agreement" }
                            ToggleViewElement { id: agreementElement }
                        }
                        IconButton {
                            objectName: "ReadUserAgreement"; textKey: "sign_in_open_page"; spriteName: "hub_link"; flat: true
                            ButtonViewElement { id: agreementLinkElement }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            objectName: "Privacy"; Layout.fillWidth: true
                            LocaleKey { key: "auth_registration_privacy_policy" }
                            ToggleViewElement { id: privacyElement }
                        }
                        IconButton {
                            objectName: "ReadPrivacy"; textKey: "sign_in_open_page"; spriteName: "hub_link"; flat: true
                            ButtonViewElement { id: privacyLinkElement }
                        }
                    }
                }
            }
            // Until both boxes are ticked the button shows what it is for, without taking a press; the boxes stay,
            // so that a tick can be taken back.
            PrimaryButton {
                id: registerWaiting
                objectName: "RegisterWaiting"; spriteName: "check"; Layout.fillWidth: true; enabled: false
                LocaleKey { key: "auth_registration_button" }
            }
            PrimaryButton {
                id: registerBlock
                objectName: "Register"; spriteName: "check"; Layout.fillWidth: true; active: false
                LocaleKey { key: "auth_registration_button" }
                ButtonViewElement { id: registerElement }
            }
        }
    }
    SignInBusy {
        active: false
        GroupLayoutElement { id: registering; groupId: 3 }
    }
    Label {
        alignment: Label.Center; role: Theme.Caption; active: false
        LocaleKey { key: "auth_registration_registering" }
        GroupLayoutElement { id: registeringText; groupId: 3 }
    }
}
