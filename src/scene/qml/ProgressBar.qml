import QtQuick
import QtQuick.Layouts
import Orbisk

ProgressBarBase {
    id: root

    // The two parts, for code that colours them.
    property alias track: track
    property alias bar: bar

    implicitWidth: Theme.formWidth / 4
    implicitHeight: 12
    color: dark ? Theme.game.accent : Theme.primary
    Layout.fillWidth: true
    Accessible.role: Accessible.ProgressBar
    Accessible.description: Math.round(value * 100) + "%"

    Box { id: track; anchors.fill: parent; radius: height / 2; color: Theme.look(dark).line }
    Box {
        id: bar
        width: Math.max(root.width * root.value, height)
        height: root.height
        radius: height / 2
        color: root.color
        active: root.value > 0
    }
}
