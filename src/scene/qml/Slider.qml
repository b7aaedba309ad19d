import QtQuick
import QtQuick.Layouts
import Orbisk

// Give it an `Accessible.name`, since its caption stands apart from it.
SliderBase {
    id: root

    implicitWidth: Theme.formWidth / 2
    implicitHeight: Theme.touchTarget
    handleLength: 28
    activeFocusOnTab: true
    color: !enabled ? Theme.look(dark).disabledInk : dark ? Theme.game.accent : Theme.primary
    Layout.fillWidth: true
    Accessible.role: Accessible.Slider
    Accessible.description: Math.round(value * 100) + "%"

    Rectangle {
        width: root.width
        height: 8
        anchors.verticalCenter: parent.verticalCenter
        radius: 4
        color: Theme.look(root.dark).line

        Rectangle { width: handle.x + handle.width / 2; height: 8; radius: 4; color: root.color }
    }
    Rectangle {
        anchors.centerIn: handle
        width: root.pressed ? Theme.touchTarget : 40
        height: width
        radius: width / 2
        visible: root.hovered || root.pressed
        color: Theme.faded(root.color, 0.18)
    }
    Rectangle {
        id: handle
        x: root.value * (root.width - width)
        width: root.handleLength
        height: width
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        color: Theme.white
        border { width: 4; color: root.color }

        FocusRing { control: root; innerRadius: parent.radius }
    }
}
