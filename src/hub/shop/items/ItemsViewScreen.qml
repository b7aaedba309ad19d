import QtQuick
import QtQuick.Layouts
import Orbisk

// The island's avatar items, for the subject picked in the report card; each asks for experience in a subject.
HubPanel {

    ItemsViewPanelUI {
        id: panel
        empty_list_obj: empty; infinity_scroll_list: list; loading_indicator_object: busy
        content_type_main_widget: contentType; content_type_main_label: contentType.label
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    // Anchored rather than laid out, so that the list knows its height when it builds its rows.
    SelectorButton {
        id: contentType
        objectName: "ContentType"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, 320)
        onClicked: panel.DoContentTypeOmniSelectorShow()
    }
    ScrollView {
        id: scroll
        objectName: "Scroll"
        anchors { fill: parent; margins: Theme.gap; topMargin: contentType.y + contentType.height + Theme.gap }

        // The rows in view are made at once, the rest of the pool two a frame.
        ItemViewInfinityList { id: list; _itemsCount: 40; _itemHeight: 156; _rowsPerFrame: 2; _scrollView: scroll; _itemsPool: ItemRow {} }
    }
    EmptyState {
        id: empty
        objectName: "Empty"
        anchors.centerIn: parent
        active: false
        spriteName: "art_shop_items"
        titleKey: "items_empty_title"
        textKey: "items_empty_text"
    }
    BusyIndicator { id: busy; objectName: "Loading"; anchors.centerIn: parent; active: false }
}
