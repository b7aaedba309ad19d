import QtQuick
import QtQuick.Layouts
import Orbisk

// One task: its name, what to do, its status, its game and its reward. The card opens the task's details.
CardButton {
    id: card

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    onClicked: preview.DoClick()

    TaskPreviewComponent {
        id: preview
        gamePreview: gameBadge; rewardPreview: rewards; statusBadge: status
        labelStatus: status.label; labelShortDescription: description; labelName: name
    }
    RewardsPreviewComponent {
        id: rewards
        reward: reward; rewardView: rewardView
        additionalRewards: more; labelAdditionalRewardsCount: more.label; colorStripe: stripe
    }

    Box { id: stripe; width: 6; radius: 3; anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall } color: Theme.primary }

    // A column, not a layout: the wrapped heights of its texts then follow from its width in one pass.
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; leftMargin: Theme.gapLarge }
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall
            Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 2; Layout.fillWidth: true; Layout.preferredWidth: 0 }
            TaskStatusBadge { id: status; objectName: "Status" }
        }
        Label { id: description; objectName: "Description"; width: parent.width; muted: true; maxLines: 3 }
        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall
            ButtonBase {
                id: gameButton
                objectName: "Game"
                implicitWidth: gameRow.implicitWidth + Theme.gap
                implicitHeight: Theme.touchTarget
                // In a narrow card the game's name gives way to the reward.
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.touchTarget
                Layout.maximumWidth: implicitWidth
                onClicked: gameBadge.DoClick()
                GamePreviewComponent { id: gameBadge; icon: gameIcon; labelName: gameName }
                RowLayout {
                    id: gameRow
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gapSmall
                    Item {
                        implicitWidth: 36; implicitHeight: 36
                        Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 28; active: !gameIcon.hasImage }
                        Texture { id: gameIcon; anchors.fill: parent; radius: 8; fit: Texture.Cover }
                    }
                    Label { id: gameName; role: Theme.Caption; muted: true; overflow: Label.Elide; Layout.fillWidth: true; Layout.maximumWidth: 220 }
                }
            }
            Item { Layout.fillWidth: true }
            RewardPill {
                id: reward
                objectName: "Reward"
                active: false
                SpriteAndLabelComponent { id: rewardView; sprite: reward.icon; label: reward.label }
            }
            RewardPill { id: more; objectName: "More"; active: false }
        }
    }
}
