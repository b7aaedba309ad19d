import QtQuick
import QtQuick.Layouts
import Orbisk

// The profile's school page: the pupil's school, and the requests that still wait.
HubPanel {

    ChangeSchoolInfoPanelUI {
        id: panel
        scroll_view: scroll; parent_for_school_item_info: rows; empty_requests_obj: empty
        school_item_template: SchoolRow {}
        request_item_template: RequestRow {}
    }
    AlphaTween { group: 3; duration: Theme.fast / 1000 }

    Page {
        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.gap

                ColumnLayout {
                    id: rows
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.maximumWidth: Theme.formWidth
                    Layout.alignment: Qt.AlignHCenter
                }
                EmptyState {
                    id: empty
                    objectName: "NoRequests"
                    active: false
                    spriteName: "art_empty"
                    textKey: "change_school_no_requests"
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}
