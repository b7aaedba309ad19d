import QtQuick
import Orbisk

// A box to tick. In a `group` it is round, since only one can be chosen.
LabelledToggle {
    id: root

    indicator: Rectangle {
        width: 28
        height: 28
        radius: root.group === 0 ? 8 : 14
        color: root.value ? root.tint : Theme.look(root.dark).field
        border { width: root.value ? 0 : 2; color: root.hovered ? Theme.look(root.dark).accent : root.tint }

        Sprite { anchors.centerIn: parent; size: 18; spriteName: "check"; active: root.value }
        FocusRing { control: root; innerRadius: parent.radius }
    }
}
