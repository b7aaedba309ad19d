import QtQuick
import QtQuick.Layouts
import Orbisk

// The tasks that teachers gave: a card each, filtered by subject, game and status.
HubPanel {

    TasksViewPanelUI {
        id: panel
        base_table: cards; scroll: scroll; empty_list_obj: empty; loading_indicator_object: loading
        filter_line: filterLine; content_type_main_widget: contentType; content_type_main_label: contentType.label
        task_status_main_widget: taskStatus; task_status_main_label: taskStatus.label
    }
    // Only the cards in view are made; a line is as tall as its tallest card.
    RecycledGrid {
        id: cards
        cellTemplate: TaskCard {}
        scrollView: scroll
        cellParent: table
        columns: Viewport.portrait ? 1 : 2
        spacing: Theme.gap
        estimatedHeight: 180
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            SceneObject {
                id: filterLine
                width: contentType.width; height: contentType.height
                active: false
                SelectorButton { id: contentType; objectName: "ContentType"; width: 260; onClicked: panel.DoContentTypeOmniSelectorShow() }
            }
            SelectorButton { id: taskStatus; objectName: "TaskStatus"; width: 260; onClicked: panel.DoTaskStatusOmniSelectorShow() }
        }
        ScrollView {
            id: scroll
            objectName: "Scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            SceneObject {
                id: table
                objectName: "Table"
                width: parent.width
                height: scroll.contentLength
            }
        }
    }
    EmptyState { id: empty; objectName: "Empty"; anchors.centerIn: parent; active: false; titleKey: "tasks_list_empty"; textKey: "tasks_list_empty_hint" }
    // In the middle of a page that has no cards yet; once the first cards show, at the end of the filter line, so that
    // it covers none of them while the rest come.
    BusyIndicator {
        id: loading
        objectName: "Loading"
        active: false
        readonly property bool besideFilters: table.height > 0
        x: besideFilters ? parent.width - width - Theme.gap : (parent.width - width) / 2
        y: besideFilters ? Theme.gap + (taskStatus.height - height) / 2 : (parent.height - height) / 2
    }
}
