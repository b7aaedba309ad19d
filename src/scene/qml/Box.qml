import QtQuick
import Orbisk

// A rounded rectangle in the widget's colour.
Widget {
    id: root

    property alias radius: shape.radius
    property alias border: shape.border
    property alias gradient: shape.gradient

    Rectangle { id: shape; anchors.fill: parent; color: root.color }
}
