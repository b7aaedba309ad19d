import QtQuick
import Orbisk

// The question that the menus ask before they act.
QueryDialogBase {
    id: root

    property alias manager: manager

    objectName: "QueryPanel"

    GenericQueryEscapePanelManager {
        id: manager
        startsShown: false
        titleLabel: root.titleLabel
        textLabel: root.textLabel
        buttonsGrid: root.buttonGrid
        okButton: root.okClickable
        cancelButton: root.cancelClickable
    }
}
