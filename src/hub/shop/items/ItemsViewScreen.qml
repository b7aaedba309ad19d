import QtQuick
import QtQuick.Layouts
import Orbisk

// The island's avatar items, for the subject picked in the report card; each asks for experience in a subject.
HubPanel {
    objectName: "ItemsViewPanel"

    ItemsViewPanelUI {
        id: panel
        empty_list_obj: empty; infinity_scroll_list: list; loading_indicator_object: busy
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ScrollView {
        id: scroll
        objectName: "Scroll"
        anchors { fill: parent; margins: Theme.gap }

        ItemViewInfinityList { id: list; _itemsCount: 40; _itemHeight: 156; _scrollView: scroll; _itemsPool: ItemRow {} }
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
