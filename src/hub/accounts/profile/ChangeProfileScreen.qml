import QtQuick
import QtQuick.Layouts
import Orbisk

// The pupil's own page: names and e-mail to edit, the school and the class to read.
HubPanel {

    ChangeProfilePanelUI {
        id: panel
        login_label: login; school_label: school; groups_label: groups; m_user_avatar_texture: avatar
        first_name_input: firstName; last_name_input: lastName; email_input: email
    }
    AlphaTween { group: 3; duration: Theme.fast / 1000 }

    Page {
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.gap

                Card {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Theme.formWidth
                    Layout.alignment: Qt.AlignHCenter

                    RowLayout {
                        spacing: Theme.gap
                        Item {
                            implicitWidth: emblem.implicitWidth
                            implicitHeight: emblem.implicitHeight
                            Emblem { id: emblem; anchors.centerIn: parent; visible: !avatar.hasImage; spriteName: "user"; tone: Theme.Primary }
                            Texture { id: avatar; objectName: "Avatar"; anchors.fill: parent; fit: Texture.Cover; radius: width / 2 }
                        }
                        ColumnLayout {
                            spacing: 0
                            Label { textKey: "change_profile_login"; role: Theme.Caption; muted: true }
                            Label { id: login; objectName: "Login"; role: Theme.Heading; overflow: Label.Elide }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.gapSmall
                        SecondaryButton { objectName: "Password"; textKey: "change_profile_password"; spriteName: "lock"; onClicked: panel.DoChangePassword() }
                        SecondaryButton { objectName: "Schools"; textKey: "change_profile_requests"; spriteName: "home"; onClicked: panel.DoChangeSchool() }
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Theme.gap
                        rowSpacing: Theme.gapSmall
                        Label { textKey: "change_profile_school"; role: Theme.Caption; muted: true; Layout.preferredWidth: 1 }
                        Label { textKey: "change_profile_groups"; role: Theme.Caption; muted: true; Layout.preferredWidth: 1 }
                        Label { id: school; objectName: "School"; role: Theme.Strong; maxLines: 2; Layout.preferredWidth: 1 }
                        Label { id: groups; objectName: "Groups"; role: Theme.Strong; maxLines: 3; Layout.preferredWidth: 1 }
                    }
                    Divider {}
                    Input { id: firstName; objectName: "FirstName"; captionKey: "change_profile_first_name"; onSubmitted: panel.DoChangeFirstNameSubmit(); AutoKeyboardComponent {} }
                    Input { id: lastName; objectName: "LastName"; captionKey: "change_profile_last_name"; onSubmitted: panel.DoChangeLastNameSubmit(); AutoKeyboardComponent {} }
                    Input {
                        id: email
                        AutoKeyboardComponent {}
                        objectName: "Email"
                        captionKey: "change_profile_email"; spriteName: "mail"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        onSubmitted: panel.DoChangeEmailSubmit()
                    }
                }
            }
        }
    }
}
