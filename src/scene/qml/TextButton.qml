import QtQuick
import Orbisk

// A quiet button that looks like a link.
Button {
    implicitHeight: Theme.touchTarget
    padding: Theme.gap
    inkColor: Theme.look(dark).accent
    normalColor: Theme.faded(Theme.look(dark).control, 0)
    hoverColor: Theme.look(dark).control
    disabledColor: Theme.clear
}
