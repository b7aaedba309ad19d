import QtQuick
import QtQuick.Layouts
import Orbisk

// Turns while it shows, and costs nothing while it does not.
Widget {
    id: root

    property real size: Theme.touchTarget

    implicitWidth: size
    implicitHeight: size
    color: dark ? Theme.game.accent : Theme.primary
    Layout.alignment: Qt.AlignCenter
    Accessible.role: Accessible.Indicator

    Sprite {
        anchors.fill: parent
        spriteName: "spinner"
        color: root.color

        NumberAnimation on rotation {
            objectName: "Turn"
            from: 0
            to: 360
            duration: Theme.spin
            loops: Animation.Infinite
            running: root.visible && root.opacity > 0
        }
    }
}
