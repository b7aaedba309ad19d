import QtQuick
import QtQuick.Layouts
import Orbisk

// The toast of a completed quest, at the bottom, with its first reward. A click sends it away.
HubPanel {
    depth: Layer.Toast

    DoneQuestPanelUI {
        id: panel
        quest_name: name; quest_owner_name: owner
        m_ExpIconSprite: expIcon; m_ExpLabel: expLabel; m_CoinsIconSprite: coinIcon; m_CoinsLabel: coinLabel
        m_Exp_obj: expGroup; m_Coins_obj: coinGroup; m_Item_obj: itemGroup
        m_extraReward_obj: extra; m_extraRewardLabel: extra.label
    }
    SlideTween { group: 3; target: card; from: Qt.point(0, Theme.gapHuge) }

    CardButton {
        id: card
        objectName: "Card"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.formWidth)
        implicitHeight: row.implicitHeight + 2 * Theme.gap
        onClicked: panel.DoClick()

        RowLayout {
            id: row
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Sprite { spriteName: "art_quest_done"; size: 64 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label { textKey: "quest_done_title"; muted: true; role: Theme.Caption }
                Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 2 }
                Label { id: owner; objectName: "Owner"; muted: true; maxLines: 1; overflow: Label.Elide; active: false }
            }
            SceneObject {
                id: expGroup
                objectName: "Experience"
                implicitWidth: expRow.implicitWidth; implicitHeight: expRow.implicitHeight
                active: false
                RowLayout { id: expRow; spacing: Theme.gapSmall / 2
                    Sprite { id: expIcon; spriteName: "star"; size: 32 }
                    Label { id: expLabel; role: Theme.Heading; color: Theme.success } }
            }
            SceneObject {
                id: coinGroup
                objectName: "Coins"
                implicitWidth: coinRow.implicitWidth; implicitHeight: coinRow.implicitHeight
                active: false
                RowLayout { id: coinRow; spacing: Theme.gapSmall / 2
                    Sprite { id: coinIcon; spriteName: "stone_128"; size: 32 }
                    Label { id: coinLabel; role: Theme.Heading; color: Theme.success } }
            }
            SceneObject {
                id: itemGroup
                objectName: "Item"
                implicitWidth: 40; implicitHeight: 40
                active: false
                Sprite { anchors.centerIn: parent; spriteName: "art_shop_gift"; size: 40 }
            }
            Badge { id: extra; objectName: "More"; tone: Theme.Primary; active: false }
        }
    }
}
