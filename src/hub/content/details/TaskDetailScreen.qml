import QtQuick
import QtQuick.Layouts
import Orbisk

// One task in full: its game, what to do, its status, its subject, what it gives and its steps.
HubPanel {

    DetailTaskInfoPanelUI {
        id: panel
        m_gameIconTexture: gameIcon; m_gameNameTaskLabel: gameName; m_taskNameLabel: name
        m_taskDescriptionLabel: description; m_taskStatusLabel: status.label; m_taskStatusBadge: status
        m_taskSubjectLabel: subject; m_discipline_line_sprite: line
        m_Exp_obj: experience; m_ExpIconSprite: experience.icon; m_ExpLabel: experience.label
        m_Coins_obj: money; m_CoinsIconSprite: money.icon; m_CoinsLabel: money.label
        m_TemplateReward_sprite: more; m_progress_container_widget: steps; subtask_table: stepRows; m_scroll_view: scroll
        template_subtask: Step {}
    }

    component Step: Box {
        implicitHeight: Math.max(Theme.rowHeight, stepText.implicitHeight + Theme.gap)
        radius: Theme.radiusSmall
        color: Theme.page
        SubTaskItemBase { m_subtask_IconCompleteSprite: done; m_subtask_DescriptionLabel: stepText }
        Label { id: stepText; anchors { left: parent.left; leftMargin: Theme.gap; right: done.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } maxLines: 3 }
        Emblem { id: done; objectName: "Done"; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } spriteName: "check"; tone: Theme.Success; size: 32; active: false }
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ScrollView {
        id: scroll
        objectName: "Scroll"
        anchors { fill: parent; margins: Theme.gap }

        ColumnLayout {
            width: Math.min(parent.width, Theme.pageWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                Box { id: line; Layout.fillWidth: true; implicitHeight: 6; radius: 3; color: Theme.primary }
                ButtonBase {
                    objectName: "Game"
                    implicitWidth: gameRow.implicitWidth + Theme.gap
                    implicitHeight: Theme.touchTarget
                    onClicked: panel.DoGameDetailPressed()
                    RowLayout {
                        id: gameRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.gapSmall
                        Item {
                            implicitWidth: 40; implicitHeight: 40
                            Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 32; active: !gameIcon.hasImage }
                            Texture { id: gameIcon; anchors.fill: parent; radius: 8; fit: Texture.Cover }
                        }
                        Label { id: gameName; muted: true; overflow: Label.Elide }
                    }
                }
                Label { id: name; objectName: "Name"; role: Theme.Title; maxLines: 3 }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    TaskStatusBadge { id: status; objectName: "Status" }
                    Label { id: subject; objectName: "Subject"; muted: true; width: Math.min(implicitWidth, 400); overflow: Label.Elide }
                }
                Label { id: description; objectName: "Description" }
            }
            Card {
                Layout.fillWidth: true
                Label { textKey: "task_detail_rewards"; role: Theme.Heading }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    RewardPill { id: experience; objectName: "Experience"; spriteName: "000_default"; active: false }
                    RewardPill { id: money; objectName: "Money"; spriteName: "crystal"; active: false }
                    RewardPill { id: more; objectName: "MoreRewards"; spriteName: "art_hub_shop"; textKey: "task_detail_more_rewards"; active: false }
                }
            }
            Card {
                id: steps
                objectName: "Steps"
                Layout.fillWidth: true
                active: false
                Label { textKey: "task_detail_steps"; role: Theme.Heading }
                Table { id: stepRows; Layout.fillWidth: true; spacing: Theme.gapSmall }
            }
        }
    }
}
