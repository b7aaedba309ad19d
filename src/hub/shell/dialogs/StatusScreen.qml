import QtQuick
import QtQuick.Layouts
import Orbisk

HubPanel {

    StatusPanelUI { id: panel; m_total_experience_label: experience }
    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gapLarge }
        width: Theme.formWidth
        padding: Theme.gap
        raised: true
        hitArea: true

        RowLayout {
            spacing: Theme.gap

            Icon { spriteName: "star"; size: Theme.iconLarge; color: Theme.star }
            Label { id: experience; role: Theme.Heading; text: "0" }
            PrimaryButton { objectName: "ReportCard"; textKey: "profile_report_card"; onClicked: panel.DoButtonShowReportCardPressed() }
        }
    }
}
