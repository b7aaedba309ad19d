import QtQuick
import QtQuick.Layouts
import Orbisk

// One ticket in full: its status, message, who sent it to whom, its reward, and the lesson of a lesson ticket.
HubPanel {

    DetailZentorTicketPanelUI {
        id: panel
        ticketMessageLabel: message; ticketAuthorLabel: author; ticketTargetUserLabel: target
        ticketStatusLabel: status; ticketRewardDisciplineLabel: subject; ticketRewardDisciplineSprite: subjectIcon
        ticketRewardExpCountLabel: experience; _contentObj: lesson.content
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
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Emblem { spriteName: "art_ticket"; size: 48 }
                    Label { id: status; objectName: "Status"; role: Theme.Heading; maxLines: 1; overflow: Label.Elide }
                }
                Label { id: message; objectName: "Message"; role: Theme.Title }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gapSmall
                    Label { textKey: "ticket_from"; muted: true; Layout.fillWidth: false }
                    Label { id: author; objectName: "Author"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                    Label { textKey: "ticket_to"; muted: true; Layout.fillWidth: false }
                    Label { id: target; objectName: "Target"; role: Theme.Strong; maxLines: 1; overflow: Label.Elide }
                }
            }
            Card {
                Layout.fillWidth: true
                Label { textKey: "ticket_detail_reward"; role: Theme.Heading }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Sprite { id: subjectIcon; objectName: "SubjectIcon"; spriteName: "star"; size: 32 }
                    Label { id: subject; objectName: "Subject"; maxLines: 1; overflow: Label.Elide }
                    Label { id: experience; objectName: "Experience"; role: Theme.Heading; Layout.fillWidth: false }
                }
            }
            LessonRow { id: lesson; objectName: "Lesson"; Layout.fillWidth: true; Layout.preferredHeight: 156; active: false }
        }
    }
}
