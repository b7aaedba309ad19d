import QtQuick
import QtQuick.Layouts
import Orbisk

// One server in the list.
CardButton {
    id: root
    objectName: "Server"
    Layout.fillWidth: true
    implicitHeight: Theme.touchTarget + Theme.gap
    label: name
    onClicked: row.DoSelectPressed()

    SchoolItemBase {
        id: row
        m_school_name_Label: name; m_school_selector_sprite: chosen
        m_indicator_red_out_of_server_selector: gone; m_indicator_red_world: offWorld; m_indicator_red_tessek: offLocal
        m_indicator_yellow: waiting; m_indicator_green_tessek: onLocal; m_indicator_green_world: onWorld
    }

    component Dot: Box { implicitWidth: 14; implicitHeight: 14; radius: 7; active: false }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        Dot { id: gone; color: Theme.muted }
        Dot { id: offWorld; color: Theme.danger }
        Dot { id: offLocal; color: Theme.danger }
        Dot { id: waiting; color: Theme.star }
        Dot { id: onLocal; color: Theme.success }
        Dot { id: onWorld; color: Theme.success }
        Label { id: name; role: Theme.Strong; overflow: Label.Elide }
        Icon { id: chosen; spriteName: "check"; color: Theme.primary; active: false }
    }
}
