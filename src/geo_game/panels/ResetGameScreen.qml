import QtQuick
import QtQuick.Layouts
import Orbisk

// Deletes all progress once the word of the question has been typed.
QueryDialogBase {
    id: root

    property alias manager: manager

    objectName: "ResetGamePanel"
    depth: Layer.Dialog + 4
    tone: Theme.Danger
    spriteName: "warning"

    ResetGamePanel {
        id: manager
        startsShown: false
        hidePanelOnClick: false
        titleLabel: root.titleLabel; textLabel: root.textLabel; buttonsGrid: root.buttonGrid
        okButton: root.okClickable; cancelButton: root.cancelClickable
        panelInput: word
    }
    Input { id: word; objectName: "Word"; placeholderKey: "geo_reset_word"; Layout.fillWidth: true; onSubmitted: root.ok.Click() }
}
