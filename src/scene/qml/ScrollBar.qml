import QtQuick
import Orbisk

// Every ScrollView has one of its own.
ScrollBarBase {
    id: root

    // The share of the content that is in view.
    property real share: 1
    readonly property real length: vertical ? height : width

    handleLength: Math.min(Math.max(length * share, Theme.touchTarget), length)
    color: Theme.look(dark).outline
    Accessible.role: Accessible.ScrollBar

    Rectangle {
        readonly property real along: root.value * (root.length - root.handleLength)
        readonly property real thickness: root.hovered || root.pressed ? 8 : 5

        x: root.vertical ? root.width - thickness - 2 : along
        y: root.vertical ? along : root.height - thickness - 2
        width: root.vertical ? thickness : root.handleLength
        height: root.vertical ? root.handleLength : thickness
        radius: thickness / 2
        color: root.color
        opacity: root.hovered || root.pressed ? 1 : 0.55
    }
}
