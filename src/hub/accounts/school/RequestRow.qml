import QtQuick
import QtQuick.Layouts
import Orbisk

// A membership request that still waits, with a way to withdraw it.
MembershipRow {
    RequestInfoItem {
        id: row
        school_label: school; status_label: status
        role_line: roleLine; role_label: roleLine.label
        discipline_line: subjectLine; discipline_label: subjectLine.label
        groups_line: groupsLine; groups_label: groupsLine.label
        message_1_line: messageLine; message_1_label: message; message_1_date_label: date
    }

    RowLayout {
        spacing: Theme.gap
        Emblem { spriteName: "mail"; tone: Theme.Star }
        ColumnLayout {
            spacing: 0
            Label { id: school; objectName: "School"; role: Theme.Strong; maxLines: 2 }
            Label { id: status; objectName: "Status"; role: Theme.Caption; muted: true }
        }
    }
    InfoLine { id: groupsLine; captionKey: "change_profile_groups" }
    InfoLine { id: roleLine; captionKey: "change_school_role" }
    InfoLine { id: subjectLine; captionKey: "change_school_subject" }
    SceneObject {
        id: messageLine
        Layout.fillWidth: true
        implicitHeight: messageColumn.implicitHeight

        ColumnLayout {
            id: messageColumn
            width: parent.width
            spacing: 2
            Label { id: date; role: Theme.Caption; muted: true }
            Label { id: message; maxLines: 4 }
        }
    }
    DangerButton { objectName: "Cancel"; textKey: "change_school_cancel_request"; onClicked: row.DoCanceledRequest() }
}
