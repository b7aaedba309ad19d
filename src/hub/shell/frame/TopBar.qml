import QtQuick
import QtQuick.Layouts
import Orbisk

HubPanel {

    BannerTopPanelUI {
        id: panel
        m_version_label: version; m_page_name_label: title
        m_esc_button: close; m_back_button: back; m_login_button: login
        m_profile_button: profile; m_profile_button_obj: menu; m_profile_button_not_logged_in_obj: signIn
        m_profile_button_logged_tervan_obj: signedInMark; m_profile_button_not_logged_tervan_obj: signedOutMark
        m_money_info_object: money; m_money_label: money.label; m_money_sprite: money.sprite
    }
    EscapeKeyListener {}

    component Mark: Box {
        anchors { right: parent.right; top: parent.top }
        width: Theme.gap; height: width; radius: width / 2
        active: false
    }

    Box {
        anchors.fill: parent
        color: Theme.topBar
        dark: true
        hitArea: true

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
            spacing: Theme.gap

            IconButton {
                id: back
                objectName: "Back"; active: false; textKey: "Back"; spriteName: "back"
                implicitHeight: Theme.controlHeight
                onClicked: panel.DoButtonBackPressed()
            }
            SceneObject {
                id: profile
                implicitWidth: menu.active ? menu.width : signIn.width
                implicitHeight: Theme.controlHeight

                IconButton {
                    id: menu
                    objectName: "Profile"; textKey: "hub_menu"; spriteName: "menu"
                    implicitHeight: Theme.controlHeight
                    onClicked: panel.DoButtonProfilePressed()

                    Mark { id: signedInMark; color: Theme.globe.correct }
                    Mark { id: signedOutMark; color: Theme.game.outline }
                }
                PrimaryButton {
                    id: signIn
                    objectName: "SignIn"; active: false; textKey: "hub_sign_in"; spriteName: "user"
                    radius: height / 2
                    onClicked: panel.DoButtonProfileNotLoggedInPressed()
                }
            }
            Label { id: title; objectName: "Title"; role: Theme.Heading; overflow: Label.Elide }
            Label { id: version; role: Theme.Caption; muted: true; Layout.fillWidth: false }
            AmountPill { id: money; objectName: "Money"; active: false }
            Button {
                id: login
                objectName: "Login"; textKey: "hub_quick_sign_in"; spriteName: "hub_key"
                showsText: !Viewport.portrait
                padding: showsText ? Theme.gapLarge : 0
                radius: height / 2
                onClicked: panel.DoButtonLoginPressed()
            }
            IconButton {
                id: close
                objectName: "Close"; textKey: "Close"; spriteName: "close"
                implicitHeight: Theme.controlHeight
                onClicked: panel.DoButtonEscPressed()
            }
        }
    }
}
