import QtQuick
import Orbisk

// A card that can be pressed, such as a cell of a grid. It is empty: give it a size, and lay out what it shows.
ButtonBase {
    id: root

    property bool selected: false
    // How many times its natural size the card is drawn: its edge, shadow and focus ring grow with it.
    property real factor: 1
    property alias radius: face.radius

    normalColor: selected ? Theme.look(dark).selection : Theme.look(dark).surface
    hoverColor: selected ? Theme.look(dark).selection : Theme.look(dark).surfaceHover
    pressedColor: Theme.look(dark).selection
    disabledColor: Theme.look(dark).surface
    Accessible.role: Accessible.Button
    Accessible.name: label ? label.text : ""
    Accessible.onPressAction: Click()

    Shadow { visible: !root.dark; lifted: root.hovered && !root.pressed; factor: root.factor; hollow: face.color.a >= 1 }
    ButtonFace {
        id: face
        button: root
        factor: root.factor
        radius: Theme.radius
        border.width: (root.selected ? 2 : 1) * root.factor
        border.color: root.selected ? Theme.look(root.dark).accent : Theme.look(root.dark).edge
    }
}
