import QtQuick
import QtQuick.Layouts
import Orbisk

// The closed look of a drop-down.
ButtonFace {
    id: root

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias label: caption
    property alias spriteName: picture.spriteName
    property bool open: false
    readonly property Look look: Theme.look(button.dark) // qmllint disable type

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    border { width: !enabled ? 0 : open ? 2 : 1; color: open || button.hovered ? look.accent : look.outline }

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.radiusSmall

        Icon { id: picture; active: spriteName !== ""; color: root.look.muted }
        Label { id: caption; overflow: Label.Elide; color: enabled ? root.look.ink : root.look.disabledInk }
        Icon { spriteName: "chevron_down"; size: Theme.iconSmall; color: root.look.muted; flipVertically: root.open }
    }
}
