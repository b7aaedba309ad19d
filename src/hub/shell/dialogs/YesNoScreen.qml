import QtQuick
import Orbisk

HubDialog {
    spriteName: "question"
    defaultButton: yes
    cancelButton: no
    buttons: [
        SecondaryButton { id: no; objectName: "No"; textKey: "No"; onClicked: panel.DoButtonNoPressed() },
        PrimaryButton { id: yes; objectName: "Yes"; textKey: "Yes"; onClicked: panel.DoButtonYesPressed() }
    ]

    YesNoPanelUI { id: panel; m_message_label: question }
    Label { id: question; role: Theme.Heading; alignment: Label.Center }
}
