import QtQuick
import Orbisk

// A round button with only an icon. Give it a `textKey` too: that is its name for screen readers.
Button {
    // Without a ground of its own until the pointer is over it.
    property bool flat: false

    implicitHeight: Theme.touchTarget
    padding: 0
    radius: height / 2
    showsText: false
    normalColor: flat ? Theme.faded(Theme.look(dark).control, 0) : Theme.look(dark).control
    disabledColor: flat ? Theme.clear : Theme.look(dark).disabled
}
