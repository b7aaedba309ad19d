import QtQuick
import QtQuick.Layouts
import Orbisk

// The published lessons, or lesson templates, of one of the pupil's schools, for the report card's subject.
HubPanel {

    ZentorContentPanelUI {
        id: panel
        scroll_view: scroll; empty_list_obj: empty; infinity_scroll_list: list; loading_indicator_object: busy
        content_type_main_widget: contentType; content_type_main_label: contentType.label
        content_source_main_widget: lessonSource; content_source_main_label: lessonSource.label
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            SelectorButton { id: contentType; objectName: "ContentType"; width: 240; onClicked: panel.DoContentTypeOmniSelectorShow() }
            SelectorButton { id: lessonSource; objectName: "LessonSource"; width: 320; onClicked: panel.DoLessonSourceOmniSelectorShow() }
        }
        ScrollView {
            id: scroll
            objectName: "Scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ZentorContentInfinityList { id: list; _itemsCount: 30; _itemHeight: 156; _scrollView: scroll; _itemsPool: LessonRow {} }
        }
    }
    EmptyState { id: empty; objectName: "Empty"; anchors.centerIn: parent; active: false; spriteName: "art_lesson"; titleKey: "lessons_empty_title"; textKey: "lessons_empty_text" }
    BusyIndicator { id: busy; objectName: "Loading"; anchors.centerIn: parent; active: false }
}
