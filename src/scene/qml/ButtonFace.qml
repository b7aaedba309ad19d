import QtQuick
import Orbisk

// The ground of a button, in the colour of its state.
Rectangle {
    id: root
    required property ButtonBase button
    // How many times its natural size the button is drawn.
    property real factor: 1

    anchors.fill: parent
    radius: Theme.radiusSmall
    color: button.tint

    // Only under the pointer, so that a button which has just appeared has its colour at once.
    Behavior on color {
        enabled: root.button.hovered && !root.button.pressed
        ColorAnimation { duration: Theme.fast; easing.type: Easing.OutQuad }
    }

    FocusRing { control: parent.button; innerRadius: parent.radius; factor: parent.factor }
}
