import QtQuick
import QtQuick.Layouts
import Orbisk

HubDialog {
    depth: Layer.SignIn
    // In landscape the form needs the emblem's room to show whole, with its error lines.
    spriteName: Viewport.portrait ? "user" : ""
    titleKey: "hub_registration_title"
    defaultButton: register
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Back"; onClicked: panel.DoButtonClosePressed() },
        PrimaryButton { id: register; objectName: "Register"; textKey: "hub_registration_register"; onClicked: panel.DoButtonRegisterPressed() }
    ]

    RegistrationPanelUI {
        id: panel
        m_escMenuButton: escMenu
        m_inputLogin: name; m_inputPassword: password; m_inputRePassword: repeat
        m_currentServerIndicatorOn: serverOn; m_currentServerIndicatorOff: serverOff; m_serverNameLabel: serverName
        m_registration_button: register
        m_agreement_sprite: agreement; m_privacy_rules_sprite: privacy
        wait_window_object: waitWindow; wait_window_counter_label: waitCounter
    }

    RowLayout {
        spacing: Theme.gapSmall
        Box { id: serverOn; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.success }
        Box { id: serverOff; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.danger; active: false }
        Label { id: serverName; objectName: "Server"; role: Theme.Caption; muted: true; overflow: Label.Elide }
        IconButton { id: escMenu; objectName: "EscMenu"; active: false; textKey: "hub_menu"; spriteName: "menu" }
    }
    Input {
        id: name
        AutoKeyboardComponent {}
        objectName: "Name"
        captionKey: "hub_login_name"; placeholderKey: "hub_registration_name_hint"; spriteName: "user"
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
    Input {
        id: repeat
        AutoKeyboardComponent {}
        objectName: "RePassword"
        captionKey: "hub_registration_repeat"; spriteName: "lock"; masked: true
        onSubmitted: panel.DoRePasswordSubmit()
    }
    RowLayout {
        CheckBox { id: agreement; objectName: "Agreement"; textKey: "hub_registration_agreement"; onToggled: panel.DoClickAgreementCheck() }
        TextButton { objectName: "AgreementLink"; textKey: "hub_registration_read"; onClicked: panel.DoClickAgreementOpenURL() }
    }
    RowLayout {
        CheckBox { id: privacy; objectName: "Privacy"; textKey: "hub_registration_privacy"; onToggled: panel.DoClickPrivacyRulesCheck() }
        TextButton { objectName: "PrivacyLink"; textKey: "hub_registration_read"; onClicked: panel.DoClickPrivacyRulesOpenURL() }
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
            Label { id: waitCounter; role: Theme.Heading; Layout.fillWidth: false }
        }
    }
}
