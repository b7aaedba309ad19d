import QtQuick
import QtQuick.Layouts
import Orbisk

// A reward from another application, which floats at the top for a few seconds.
HubPanel {
    depth: Layer.Toast

    RewardFloatPanelUI {
        id: panel
        m_reward_icon_sprite_1: icon; m_reward_icon_sprite_2: subject
        m_reward_count_label_1: amount; m_reward_description_label_2: name
    }
    SlideTween { group: 3; target: card; from: Qt.point(0, -Theme.gapHuge) }

    Card {
        id: card
        objectName: "Card"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBarHeight + Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.formWidth)
        raised: true

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Sprite { id: icon; objectName: "Icon"; spriteName: "art_reward"; size: 64 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 2 }
                RowLayout {
                    spacing: Theme.gapSmall
                    Sprite { id: subject; size: 28; active: false }
                    Label { id: amount; objectName: "Amount"; role: Theme.Heading; color: Theme.success }
                }
            }
        }
    }
}
