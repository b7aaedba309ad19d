import QtQuick
import QtQuick.Layouts
import Orbisk

// The pupil's progress per subject, for the current period or for all; a subject filters the page beside it.
HubPanel {

    ReportCardPanelUI {
        id: panel
        filter_obj: filters; m_table: rows; m_scroll_view: scroll; empty_list_obj: empty; bar_legend_obj: legend
        period_type_main_widget: period; period_type_main_label: period.label
        selected_subject_main_widget: subject; selected_subject_main_label: subject.label
    }

    Rectangle { anchors.fill: parent; color: Theme.page }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        SceneObject {
            id: filters
            objectName: "Filters"
            Layout.fillWidth: true
            implicitHeight: filterFlow.implicitHeight
            Flow {
                id: filterFlow
                width: parent.width
                spacing: Theme.gapSmall
                SelectorButton { id: period; objectName: "Period"; width: Math.min(260, filters.width); onClicked: panel.DoPeriodTypeOmniSelectorShow() }
                SelectorButton { id: subject; objectName: "Subject"; width: Math.min(260, filters.width); onClicked: panel.DoSelectedSubjectOmniSelectorShow() }
            }
        }
        Label { id: legend; objectName: "BarLegend"; active: false; role: Theme.Caption; textKey: "report_card_bar_legend"; overflow: Label.ResizeHeight; Layout.fillWidth: true }
        ScrollView {
            id: scroll
            objectName: "Rows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            ReportCardRowList { id: rows; _itemsCount: 24; _itemHeight: 80; _rowsPerFrame: 2; _scrollView: scroll; _itemsPool: ReportCardRow {} }
        }
    }
    EmptyState { id: empty; objectName: "Empty"; anchors.centerIn: parent; active: false; titleKey: "report_card_empty"; textKey: "report_card_empty_hint" }
}
