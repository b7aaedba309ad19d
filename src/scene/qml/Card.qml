import QtQuick
import QtQuick.Layouts
import Orbisk

// A surface that stacks what is written inside it in a column.
Widget {
    id: root

    default property alias content: column.data
    property real padding: Theme.gapLarge
    property real verticalPadding: padding
    // The height of what is written inside, without the padding.
    readonly property real contentHeight: column.implicitHeight
    property alias spacing: column.spacing
    property alias radius: shape.radius
    // For what floats over other content: opaque, with a deeper shadow.
    property bool raised: false

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    color: raised ? Theme.look(dark).raised : Theme.look(dark).surface
    Layout.fillWidth: true

    Shadow { visible: root.raised || !root.dark; lifted: root.raised; hollow: shape.color.a >= 1 }
    Rectangle {
        id: shape
        anchors.fill: parent
        radius: Theme.radius
        color: root.color
        border { width: 1; color: Theme.look(root.dark).edge }
    }
    ColumnLayout {
        id: column
        anchors {
            fill: parent
            leftMargin: root.padding; rightMargin: root.padding
            topMargin: root.verticalPadding; bottomMargin: root.verticalPadding
        }
        spacing: Theme.gap
    }
}
