import QtQuick
import QtQuick.Layouts
import Orbisk

// One ticket: who sent it (or to whom it went), the message, the status and the reward. The card opens the ticket;
// a lesson ticket has a button that offers its lesson.
CardButton {
    id: card

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    onClicked: item.DoSelectTicket()

    ZentorTicketItemBase {
        id: item
        ticketMessageLabel: message; ticketAuthorLabel: author; ticketTargetUserLabel: target
        ticketFromAuthorObj: fromAuthor; ticketTargetUserObj: toTarget; ticketStatusLabel: status
        ticketRewardDisciplineSprite: subjectIcon; ticketRewardExpCountLabel: experience
        contentTypeSprite: kind; contentTypeLessonObject: lesson
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall
            Sprite { id: kind; spriteName: "play"; size: 28 }
            SceneObject {
                id: fromAuthor
                objectName: "From"
                Layout.fillWidth: true
                implicitHeight: fromRow.implicitHeight
                RowLayout {
                    id: fromRow
                    width: parent.width
                    spacing: Theme.gapSmall / 2
                    Label { textKey: "ticket_from"; muted: true; Layout.fillWidth: false }
                    Label { id: author; objectName: "Author"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                }
            }
            SceneObject {
                id: toTarget
                objectName: "To"
                Layout.fillWidth: true
                implicitHeight: toRow.implicitHeight
                active: false
                RowLayout {
                    id: toRow
                    width: parent.width
                    spacing: Theme.gapSmall / 2
                    Label { textKey: "ticket_to"; muted: true; Layout.fillWidth: false }
                    Label { id: target; objectName: "Target"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                }
            }
            Label { id: status; objectName: "Status"; role: Theme.Strong; Layout.fillWidth: false }
        }
        Label { id: message; objectName: "Message"; width: parent.width; maxLines: 3; overflow: Label.Elide }
        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall
            Sprite { id: subjectIcon; objectName: "SubjectIcon"; spriteName: "star"; size: 28 }
            Label { id: experience; objectName: "Experience"; role: Theme.Strong; Layout.fillWidth: false }
            Item { Layout.fillWidth: true; implicitHeight: 1 }
            SecondaryButton { id: lesson; objectName: "Lesson"; textKey: "ticket_lesson_start"; spriteName: "play"; active: false; onClicked: item.DoSelectTicketLesson() }
        }
    }
}
