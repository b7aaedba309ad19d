import QtQuick
import Orbisk

// Who is signed in, and a way out of the profile.
HubDialog {
    spriteName: "user"
    titleKey: "hub_logout_title"
    defaultButton: logout
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Cancel"; onClicked: panel.Hide() },
        PrimaryButton { id: logout; objectName: "Logout"; textKey: "hub_sign_out"; spriteName: "sign_out"; onClicked: panel.DoButtonLogoutPressed() }
    ]

    LogoutPanelUI { id: panel; m_user_name_label: name }
    Label { id: name; objectName: "UserName"; role: Theme.Heading; alignment: Label.Center; overflow: Label.Elide }
}
