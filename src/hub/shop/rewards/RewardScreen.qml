import QtQuick
import QtQuick.Layouts
import Orbisk

// A reward that this application granted: what it is, and OK to take it.
HubDialog {
    depth: Layer.Alert
    titleKey: "reward_title"
    defaultButton: ok
    cancelButton: ok
    buttons: PrimaryButton { id: ok; objectName: "Ok"; textKey: "reward_take"; spriteName: "check"; onClicked: panel.DoButtonOkPressed() }

    RewardPanelUI {
        id: panel
        m_reward_icon_sprite_1: icon; m_reward_icon_sprite_2: subject
        m_reward_count_label_1: amount; m_reward_description_label_2: name
    }
    Sprite { id: icon; objectName: "Icon"; spriteName: "art_reward"; size: 128; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall
        Sprite { id: subject; objectName: "Subject"; size: 40; active: false }
        Label { id: amount; objectName: "Amount"; role: Theme.Title; color: Theme.success; Layout.fillWidth: false }
    }
    Label { id: name; objectName: "Name"; role: Theme.Heading; alignment: Label.Center }
}
