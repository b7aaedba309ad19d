import QtQuick
import QtQuick.Layouts
import Orbisk

// The school servers to choose from, each with whether it answers.
HubDialog {
    depth: Layer.SignIn + 1
    spriteName: "home"
    titleKey: "school_selector_title"
    cancelButton: close
    buttons: [SecondaryButton { id: close; objectName: "Close"; textKey: "Close"; onClicked: panel.DoMissClickPressed() }]

    SchoolSelectorPanelUI {
        id: panel
        no_servers_found_msg_obj: empty; pull_parent_obj: pool; parent_obj: rows
        school_item_template: SchoolSelectorRow {}
    }

    Item { id: pool; width: 0; height: 0; visible: false }
    ColumnLayout { id: rows; spacing: Theme.gapSmall; Layout.fillWidth: true }
    EmptyState {
        id: empty
        objectName: "NoServers"
        active: false
        spriteName: "art_empty"
        textKey: "school_selector_none"
        Layout.alignment: Qt.AlignHCenter
    }
}
