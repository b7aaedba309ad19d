import QtQuick
import QtQuick.Layouts
import Orbisk

// The catalogue: the games or the books, in two columns in landscape and one in portrait.
HubPanel {

    GamesViewPanelUI {
        id: panel
        m_grid: grid; m_scroll_view: scroll; empty_list_obj: empty; loading_indicator_object: loading
        m_filter_line: filterLine; content_type_main_widget: contentType; content_type_main_label: contentType.label
    }
    RecycledGrid {
        id: grid
        scrollView: scroll
        cellParent: table
        columns: Viewport.portrait ? 1 : 2
        spacing: Theme.gap
        estimatedHeight: 132
        // The cell keeps its proportions, text and all, at its share of the view's width.
        cellTemplate: SceneObject {
            id: slot
            implicitHeight: card.implicitHeight
            GameCell { id: card; objectName: "Card"; factor: slot.width > 0 ? slot.width / card.naturalWidth : 1 }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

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

            SceneObject {
                id: table
                objectName: "Table"
                width: parent.width
                height: scroll.contentLength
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
