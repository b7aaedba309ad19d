import QtQuick
import QtQuick.Layouts
import Orbisk

// A row of a task list: name, short description and status, the task's game, and what it rewards. The subject's
// experience and the other rewards stand side by side, or alone in the middle. The row opens the task's details and
// its game button the game's.
CardButton {
    id: row

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    onClicked: item.DoTaskDetailPressed()

    TaskItemBase {
        id: item
        m_game_IconTexture: gameIcon; m_widget_sprite: row
        m_task_NameLabel: name; m_task_ShortDescriptionLabel: description; m_task_StatusLabel: status
        m_task_GameNameLabel: gameName; m_task_SubjectLabel: subjectName; m_task_exp_Label: experience
        m_task_subject_line: line
        m_task_exp_left_parent_obj: expLeft; m_task_exp_middle_parent_obj: expMiddle
        m_task_award_right_parent_obj: awardRight; m_task_award_middle_parent_obj: awardMiddle
        m_task_award_obj: award; m_task_subject_icon_Sprite: subjectIcon
    }

    Box { id: line; width: 6; radius: 3; anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall } color: Theme.primary }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; leftMargin: Theme.gapLarge }
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall
            Label { id: name; objectName: "Name"; role: Theme.Strong; maxLines: 2; Layout.fillWidth: true; Layout.preferredWidth: 0 }
            Label { id: status; objectName: "Status"; role: Theme.Caption; overflow: Label.ResizeFreely; fontWeight: Font.DemiBold }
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
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.touchTarget
                Layout.maximumWidth: implicitWidth
                onClicked: item.DoGameDetailPressed()
                RowLayout {
                    id: gameRow
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gapSmall
                    Item {
                        implicitWidth: 36; implicitHeight: 36
                        Sprite { anchors.centerIn: parent; spriteName: "art_hub_games"; size: 28; active: !gameIcon.hasImage }
                        Texture { id: gameIcon; anchors.fill: parent; radius: 8; fit: Texture.Cover }
                    }
                    Label { id: gameName; objectName: "GameName"; role: Theme.Caption; muted: true; overflow: Label.Elide; Layout.fillWidth: true; Layout.maximumWidth: 220 }
                }
            }
            Item { Layout.fillWidth: true }
            // The places of the subject icon and the award; each is as large as what stands in it.
            SceneObject { id: expLeft; objectName: "ExpLeft"; implicitWidth: children.length > 0 && children[0].active ? children[0].implicitWidth : 0; implicitHeight: children.length > 0 ? children[0].implicitHeight : 0 }
            SceneObject { id: expMiddle; objectName: "ExpMiddle"; implicitWidth: children.length > 0 && children[0].active ? children[0].implicitWidth : 0; implicitHeight: children.length > 0 ? children[0].implicitHeight : 0 }
            Label { id: subjectName; objectName: "Subject"; role: Theme.Caption; muted: true; overflow: Label.Elide; Layout.maximumWidth: 160 }
            Label { id: experience; objectName: "Experience"; role: Theme.Caption; overflow: Label.ResizeFreely; active: subjectIcon.active }
            SceneObject { id: awardMiddle; objectName: "AwardMiddle"; implicitWidth: children.length > 0 && children[0].active ? children[0].implicitWidth : 0; implicitHeight: children.length > 0 ? children[0].implicitHeight : 0 }
            SceneObject { id: awardRight; objectName: "AwardRight"; implicitWidth: children.length > 0 && children[0].active ? children[0].implicitWidth : 0; implicitHeight: children.length > 0 ? children[0].implicitHeight : 0 }
        }
    }

    Sprite { id: subjectIcon; objectName: "SubjectIcon"; parent: expMiddle; size: Theme.iconSmall; active: false }
    RewardPill { id: award; objectName: "Award"; parent: awardMiddle; spriteName: "art_reward"; active: false }
}
