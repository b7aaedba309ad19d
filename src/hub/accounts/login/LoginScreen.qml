import QtQuick
import QtQuick.Layouts
import Orbisk

HubDialog {
    depth: Layer.SignIn
    // In landscape the form needs the emblem's room for its error line.
    spriteName: Viewport.portrait ? "user" : ""
    defaultButton: signIn
    cancelButton: close
    buttons: [
        SecondaryButton { objectName: "Register"; textKey: "hub_login_register"; onClicked: panel.DoButtonRegistrationPressed() },
        PrimaryButton { id: signIn; objectName: "SignIn"; textKey: "hub_sign_in"; onClicked: panel.DoButtonLoginPressed() }
    ]

    LoginPanelUI {
        id: panel
        m_closeButton: close; m_escMenuButton: escMenu
        m_kelvora_title_obj: title; m_tervan_title_obj: islandTitle
        m_currentServerIndicator: server; m_currentServerIndicatorOn: serverOn; m_currentServerIndicatorOff: serverOff
        m_serverNameLabel: serverName; m_versionLabel: version
        m_inputLogin: name; m_inputPassword: password; m_loginButton: signIn
        wait_window_object: waitWindow; wait_window_counter_label: waitCounter
        auto_keybord_button_obj: keyboardSwitch; on_keybord_icon_obj: keyboardOn; off_keybord_icon_obj: keyboardOff
    }

    RowLayout {
        spacing: Theme.gap
        Label { id: title; role: Theme.Heading; textKey: "hub_login_title"; maxLines: 2 }
        Label { id: islandTitle; role: Theme.Heading; textKey: "hub_login_title_island"; maxLines: 2; active: false }
        Label { id: version; objectName: "Version"; role: Theme.Caption; muted: true; active: false; Layout.fillWidth: false }
        IconButton {
            id: keyboardSwitch
            objectName: "KeyboardSwitch"; textKey: "OptionsTouch"; spriteName: "keyboard"; flat: true
            onClicked: panel.DoKeyboardSwitch()
            Box { id: keyboardOn; width: 10; height: 10; radius: 5; color: Theme.success; anchors { right: parent.right; top: parent.top; margins: 6 } }
            Box { id: keyboardOff; width: 10; height: 10; radius: 5; color: Theme.muted; active: false; anchors { right: parent.right; top: parent.top; margins: 6 } }
        }
        IconButton { id: close; objectName: "Close"; textKey: "Close"; spriteName: "close"; onClicked: panel.DoButtonClosePressed() }
        IconButton { id: escMenu; objectName: "EscMenu"; active: false; textKey: "hub_menu"; spriteName: "menu"; onClicked: panel.DoButtonEscMenuPressed() }
    }
    SceneObject {
        id: server
        Layout.fillWidth: true
        implicitHeight: serverRow.implicitHeight

        RowLayout {
            id: serverRow
            width: parent.width
            spacing: Theme.gapSmall
            Box { id: serverOn; objectName: "ServerUp"; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.success }
            Box { id: serverOff; objectName: "ServerDown"; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.danger; active: false }
            Label { id: serverName; objectName: "Server"; role: Theme.Caption; muted: true; overflow: Label.Elide }
            TextButton { objectName: "ChooseSchool"; textKey: "hub_login_choose_school"; onClicked: panel.DoButtonSelectSchoolPressed() }
        }
    }
    Input {
        id: name
        AutoKeyboardComponent {}
        objectName: "Name"
        captionKey: "hub_login_name"; spriteName: "user"
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText
        onSubmitted: panel.DoLoginSubmit()
    }
    Input {
        id: password
        AutoKeyboardComponent {}
        objectName: "Password"
        captionKey: "hub_login_password"; spriteName: "lock"; masked: true
        onSubmitted: panel.DoPasswordSubmit()
    }
    Box {
        id: waitWindow
        objectName: "Wait"
        active: false
        Layout.fillWidth: true
        implicitHeight: waitRow.implicitHeight + Theme.gap
        radius: Theme.radius
        color: Theme.faded(Theme.star, 0.2)

        RowLayout {
            id: waitRow
            anchors { fill: parent; margins: Theme.gapSmall }
            Label { textKey: "hub_login_wait"; maxLines: 2 }
            Label { id: waitCounter; objectName: "WaitCounter"; role: Theme.Heading; Layout.fillWidth: false }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        TextButton { objectName: "Forgot"; textKey: "hub_login_forgot"; onClicked: panel.DoButtonRemindPasswordPressed() }
        TextButton { objectName: "Guest"; textKey: "hub_login_guest"; onClicked: panel.DoButtonLoginGuestPressed() }
        TextButton { objectName: "Social"; textKey: "hub_login_social"; onClicked: panel.DoButtonFacebookPressed() }
    }
}
