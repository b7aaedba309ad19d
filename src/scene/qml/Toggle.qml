import QtQuick
import Orbisk

// A switch, for a setting that is on or off.
LabelledToggle {
    id: root

    indicatorFirst: false
    indicator: Item {
        width: 56
        height: 32

        ButtonFace { button: root; radius: height / 2 }
        Rectangle {
            x: root.value ? 28 : 4
            y: 4
            width: 24
            height: 24
            radius: 12
            color: Theme.white

            Behavior on x {
                enabled: root.animated
                NumberAnimation { duration: Theme.fast; easing.type: Easing.OutCubic }
            }

            Sprite { anchors.centerIn: parent; size: 14; spriteName: "check"; color: root.tint; active: root.value }
        }
    }
}
