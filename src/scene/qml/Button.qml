import QtQuick
import Orbisk

// A button with a caption, an icon or both, in the neutral look. The other buttons only change its colours.
ButtonBase {
    id: root

    property alias text: content.text
    property alias textKey: content.textKey
    property alias spriteName: content.spriteName
    property alias icon: content.icon
    property alias showsText: content.showsText
    property alias radius: face.radius
    property color inkColor: Theme.look(dark).ink
    property real padding: Theme.gapLarge

    implicitWidth: Math.max(content.implicitWidth + 2 * padding, implicitHeight)
    implicitHeight: Theme.controlHeight
    label: content.label
    normalColor: Theme.look(dark).control
    hoverColor: Theme.look(dark).controlHover
    pressedColor: Theme.look(dark).controlPressed
    disabledColor: Theme.look(dark).disabled
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: Click()

    ButtonFace { id: face; button: root }
    ButtonContent {
        id: content
        anchors { fill: parent; margins: Math.min(root.padding, Theme.gapSmall) }
        ink: root.enabled ? root.inkColor : Theme.look(root.dark).disabledInk
    }
}
