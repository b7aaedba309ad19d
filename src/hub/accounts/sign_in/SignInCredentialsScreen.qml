import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInCredentials"
    CredentialsView {
        id: view
        layoutElements: [intro, first, last, email, skip, confirm]
        firstNameInput: firstElement; lastNameInput: lastElement; emailInput: emailElement
        skipButton: skipElement; confirmButton: confirmElement
    }

    Label {
        LocaleKey { key: "auth_credentials_intro" }
        GroupLayoutElement { id: intro; groupId: 0 }
    }
    Input {
        objectName: "FirstName"; spriteName: "user"
        LocaleKey { key: "auth_credentials_first_name" }
        InputViewElement { id: firstElement }
        GroupLayoutElement { id: first; groupId: 0 }
    }
    Input {
        objectName: "LastName"; spriteName: "user"
        LocaleKey { key: "auth_credentials_last_name" }
        InputViewElement { id: lastElement }
        GroupLayoutElement { id: last; groupId: 0 }
    }
    Input {
        objectName: "Email"; spriteName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        LocaleKey { key: "auth_credentials_email" }
        InputViewElement { id: emailElement }
        GroupLayoutElement { id: email; groupId: 0 }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SecondaryButton {
            objectName: "Skip"; Layout.fillWidth: true; active: false
            LocaleKey { key: "auth_credentials_skip" }
            ButtonViewElement { id: skipElement }
            GroupLayoutElement { id: skip; groupId: 2 }
        }
        PrimaryButton {
            objectName: "Confirm"; spriteName: "check"; Layout.fillWidth: true; active: false
            LocaleKey { key: "auth_credentials_confirm" }
            ButtonViewElement { id: confirmElement }
            GroupLayoutElement { id: confirm; groupId: 3 }
        }
    }
}
