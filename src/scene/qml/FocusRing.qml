import QtQuick
import Orbisk

// Shows that the keyboard is at the control that it is written in.
Rectangle {
    property Widget control: parent as Widget
    property real innerRadius: Theme.radiusSmall
    // How many times its natural size the control is drawn.
    property real factor: 1

    anchors { fill: parent; margins: -5 * factor }
    visible: control.activeFocus
    radius: innerRadius + 5 * factor
    color: Theme.clear
    border { width: 3 * factor; color: Theme.look(control.dark).accent }
}
