import QtQuick
import Orbisk

// A field that shows the current choice and opens a list of the others. DropDown brings its list with it; this is for
// screens that open their own.
ButtonBase {
    id: root

    property alias text: face.text
    property alias textKey: face.textKey
    property alias spriteName: face.spriteName
    property alias open: face.open

    implicitWidth: face.implicitWidth
    implicitHeight: Theme.controlHeight
    label: face.label
    normalColor: Theme.look(dark).field
    hoverColor: Theme.look(dark).surfaceHover
    pressedColor: Theme.look(dark).selection
    disabledColor: Theme.look(dark).disabled
    Accessible.role: Accessible.ComboBox
    Accessible.name: text
    Accessible.onPressAction: Click()

    SelectorFace { id: face; button: root }
}
