import QtQuick
import Orbisk

// A card that can be pressed, such as a cell of a grid. It is empty: give it a size, and lay out what it shows.
ButtonBase {
    id: root

    property bool selected: false
    property alias radius: face.radius

    normalColor: selected ? Theme.look(dark).selection : Theme.look(dark).surface
    hoverColor: selected ? Theme.look(dark).selection : Theme.look(dark).surfaceHover
    pressedColor: Theme.look(dark).selection
    disabledColor: Theme.look(dark).surface
    Accessible.role: Accessible.Button
    Accessible.name: label ? label.text : ""
    Accessible.onPressAction: Click()

    Shadow { visible: !root.dark; lifted: root.hovered && !root.pressed }
    ButtonFace {
        id: face
        button: root
        radius: Theme.radius
        border.width: root.selected ? 2 : 1
        border.color: root.selected ? Theme.look(root.dark).accent : Theme.look(root.dark).edge
    }
}
