import QtQuick
import QtQuick.Layouts
import Orbisk

// A surface that stacks what is written inside it in a column.
Widget {
    id: root

    default property alias content: column.data
    property real padding: Theme.gapLarge
    property alias spacing: column.spacing
    property alias radius: shape.radius
    // For what floats over other content: opaque, with a deeper shadow.
    property bool raised: false

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    color: raised ? Theme.look(dark).raised : Theme.look(dark).surface
    Layout.fillWidth: true

    Shadow { visible: root.raised || !root.dark; lifted: root.raised }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: Theme.radius
        color: root.color
        border { width: 1; color: Theme.look(root.dark).edge }
    }
    ColumnLayout {
        id: column
        anchors { fill: parent; margins: root.padding }
        spacing: Theme.gap
    }
}
