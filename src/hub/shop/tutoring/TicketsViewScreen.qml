import QtQuick
import QtQuick.Layouts
import Orbisk

// The tickets of the pupil, by the report card's subject, their status and whether they came to or went from the
// pupil; more come as the list nears its end.
HubPanel {

    ZentorTicketsPanelUI {
        id: panel
        base_table: table; scroll_view: scroll; empty_list_obj: empty; loading_indicator_object: loading
        content_type_main_widget: contentType; content_type_main_label: contentType.label
        ticket_status_main_widget: ticketStatus; ticket_status_main_label: ticketStatus.label
        ticket_assign_main_widget: ticketAssign; ticket_assign_main_label: ticketAssign.label
        ticketItem: TicketRow {}
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            SelectorButton { id: contentType; objectName: "ContentType"; width: 240; onClicked: panel.DoContentTypeOmniSelectorShow() }
            SelectorButton { id: ticketStatus; objectName: "TicketStatus"; width: 240; onClicked: panel.DoTicketStatusOmniSelectorShow() }
            SelectorButton { id: ticketAssign; objectName: "TicketAssign"; width: 240; onClicked: panel.DoTicketAssignOmniSelectorShow() }
        }
        ScrollView {
            id: scroll
            objectName: "Scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Grid {
                id: table
                objectName: "Table"
                width: parent.width
                columns: 1
                stretch: true
                spacing: Theme.gap
                sortByName: true
            }
        }
    }
    EmptyState { id: empty; objectName: "Empty"; anchors.centerIn: parent; active: false; spriteName: "art_ticket"; titleKey: "tickets_empty_title"; textKey: "tickets_empty_text" }
    BusyIndicator { id: loading; objectName: "Loading"; anchors.centerIn: parent; active: false }
}
