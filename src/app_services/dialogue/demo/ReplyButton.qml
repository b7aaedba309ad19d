import QtQuick
import Orbisk

// A reply of the wheel: the runner's button, left transparent, with a normal and a pressed look of four tinted shapes,
// the reply's icon and its text.
ButtonBase {
    id: root

    property alias response: response
    property alias manager: manager
    readonly property real disk: 56

    width: 230
    height: 64
    normalColor: "transparent"
    hoverColor: "transparent"
    pressedColor: "transparent"
    disabledColor: "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: text.text
    Accessible.onPressAction: Click()

    Label { id: text; visible: false }
    DialogueResponseButton { id: response; label: text }
    ButtonManagerWithIcon { id: manager; normalTree: normal.tree; pressedTree: pressed.tree }
    onClicked: response.OnClick()

    // qmllint disable unqualified
    component Look: SceneObject {
        property alias tree: tree
        property bool pressedLook: false

        anchors.fill: parent
        transformOrigin: Item.Left
        ButtonSubtree {
            id: tree
            simpleSpriteList: [bg, dark, up, dot]
            iconSprite: icon
            label: caption
        }
        Rectangle {
            anchors { left: parent.left; leftMargin: root.disk / 2; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 48
            radius: 24
            color: Theme.look(true).surface
            opacity: caption.opacity
            border.color: Theme.look(true).field
        }
        Sprite { id: bg; spriteName: "dlg_shape_circle"; size: root.disk; anchors.verticalCenter: parent.verticalCenter }
        Sprite { id: dark; spriteName: "dlg_shape_ring"; size: root.disk + 6; x: -3; anchors.verticalCenter: parent.verticalCenter }
        Sprite { id: up; spriteName: "dlg_shape_sparkle"; size: 18; x: root.disk - 16; y: 2 }
        Sprite { id: dot; spriteName: "dlg_shape_dot"; size: 10; x: 4; y: parent.height - 12 }
        Icon { id: icon; size: Theme.icon; x: (root.disk - size) / 2; anchors.verticalCenter: parent.verticalCenter; color: Theme.look(true).ink }
        Label {
            id: caption
            dark: true
            role: pressedLook ? Theme.Strong : Theme.Body
            anchors { left: parent.left; leftMargin: root.disk + Theme.gapSmall; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            maxLines: 2
            overflow: LabelBase.Elide
        }
    }
    // qmllint enable unqualified

    Look { id: normal; objectName: "Normal" }
    Look { id: pressed; objectName: "Pressed"; pressedLook: true }
}
