import QtQuick
import QtQuick.Layouts
import Orbisk

// The catalogue: the games or the books, in two columns in landscape and one in portrait.
HubPanel {
    objectName: "GamesViewPanel"

    GamesViewPanelUI {
        id: panel
        base_table: table; pull_parent_obj: pool; m_scroll_view: scroll; empty_list_obj: empty; loading_indicator_object: loading
        m_filter_line: filterLine; content_type_main_widget: contentType; content_type_main_label: contentType.label
        template_cell_obj: GameCell {}
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    SceneObject { id: pool; active: false }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        SceneObject {
            id: filterLine
            objectName: "FilterLine"
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight
            active: false
            SelectorButton { id: contentType; objectName: "ContentType"; width: Math.min(parent.width, 320); onClicked: panel.DoContentTypeOmniSelectorShow() }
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
                columns: Viewport.portrait ? 1 : 2
                centered: true
                spacing: Theme.gap
                sortByName: true
            }
        }
    }
    EmptyState {
        id: empty
        objectName: "Empty"
        anchors.centerIn: parent
        active: false
        titleKey: "games_list_empty"
    }
    BusyIndicator { id: loading; objectName: "Loading"; anchors.centerIn: parent; active: false }
}
