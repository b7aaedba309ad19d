import QtQuick
import Orbisk

// A switch that only shows a state: the setter written inside it plays its tween.
ButtonBase {
    id: root

    property real progress: 0

    objectName: "Switch"
    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    implicitWidth: 56
    implicitHeight: Theme.touchTarget
    normalColor: progress > 0.5 ? Theme.primary : Theme.look(dark).outline
    Accessible.role: Accessible.CheckBox
    Accessible.checked: progress > 0.5
    Accessible.onToggleAction: Click()

    NumberTween { property: "progress"; duration: Theme.fast / 1000 }
    Item {
        anchors { fill: parent; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }

        ButtonFace { button: root; radius: height / 2 }
        Rectangle {
            x: 4 + root.progress * width
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.icon
            height: width
            radius: width / 2
            color: Theme.white

            Sprite { anchors.centerIn: parent; size: 14; spriteName: "check"; color: root.tint; opacity: root.progress }
        }
    }
}
