import QtQuick
import Orbisk

// Shows that the keyboard is at the control that it is written in.
Rectangle {
    property Widget control: parent as Widget
    property real innerRadius: Theme.radiusSmall

    anchors { fill: parent; margins: -5 }
    visible: control.activeFocus
    radius: innerRadius + 5
    color: Theme.clear
    border { width: 3; color: Theme.look(control.dark).accent }
}
