import QtQuick
import Orbisk

// The school server's own message about the pupil's school.
HubDialog {
    id: root
    depth: Layer.Alert
    spriteName: "hub_school"
    titleKey: "hub_school_message_title"
    defaultButton: ok
    buttons: [
        PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: panel.DoButtonYesPressed() }
    ]

    WrongSchoolMessagePanelUI { id: panel; m_message_label: root.textLabel }
}
