import QtQuick
import QtQuick.Layouts
import Orbisk

// The pupil's school on the school page.
MembershipRow {
    SchoolInfoItem {
        school_label: school
        role_line: roleLine; role_label: roleLine.label
        disciplines_line: subjectsLine; disciplines_label: subjectsLine.label
        groups_line: groupsLine; groups_label: groupsLine.label
        dutes_line: dutiesLine; dutes_label: dutiesLine.label
    }

    RowLayout {
        spacing: Theme.gap
        Emblem { spriteName: "home"; tone: Theme.Primary }
        Label { id: school; objectName: "School"; role: Theme.Heading; maxLines: 2 }
    }
    InfoLine { id: groupsLine; captionKey: "change_profile_groups" }
    InfoLine { id: roleLine; captionKey: "change_school_role" }
    InfoLine { id: subjectsLine; captionKey: "change_school_subjects" }
    InfoLine { id: dutiesLine; captionKey: "change_school_rights" }
}
