import QtQuick
import Orbisk

// A pill that is on or off: a filter, or, in a `group`, a tab.
ToggleBase {
    id: root

    property alias text: content.text
    property alias textKey: content.textKey
    property alias spriteName: content.spriteName
    property alias icon: content.icon

    implicitWidth: content.implicitWidth + 40
    implicitHeight: Theme.touchTarget
    label: content.label
    normalColor: value ? Theme.primary : Theme.look(dark).control
    hoverColor: value ? Qt.darker(Theme.primary, 1.12) : Theme.look(dark).controlHover
    pressedColor: value ? Qt.darker(Theme.primary, 1.3) : Theme.look(dark).controlPressed
    disabledColor: Theme.look(dark).disabled
    Accessible.role: group === 0 ? Accessible.CheckBox : Accessible.PageTab
    Accessible.name: text
    Accessible.checked: value
    Accessible.onPressAction: Click()

    ButtonFace { button: root; radius: height / 2 }
    ButtonContent {
        id: content
        anchors { fill: parent; margins: Theme.gapSmall }
        ink: !root.enabled ? Theme.look(root.dark).disabledInk : root.value ? Theme.white : Theme.look(root.dark).ink
    }
}
