import QtQuick
import Orbisk

// A hub panel that is a Dialog, over the dimmed screen.
HubPanel {
    default property alias content: dialog.content
    property alias dialog: dialog
    property alias buttons: dialog.buttons
    property alias buttonGrid: dialog.buttonGrid
    property alias title: dialog.title
    property alias titleKey: dialog.titleKey
    property alias titleLabel: dialog.titleLabel
    property alias text: dialog.text
    property alias textKey: dialog.textKey
    property alias textLabel: dialog.textLabel
    property alias spriteName: dialog.spriteName
    property alias tone: dialog.tone
    property alias maxWidth: dialog.maxWidth
    property alias defaultButton: dialog.defaultButton
    property alias cancelButton: dialog.cancelButton

    depth: Layer.Dialog

    Dialog { id: dialog }
    ScaleTween { group: 3; target: dialog.card; from: 0.92; duration: Theme.slow / 1000 }
}
