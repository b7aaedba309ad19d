import QtQuick
import Orbisk

// One key of the on-screen keyboard. A character key shows what it types large, and what Shift would give small in
// its corner; a special key shows its `text` or icon.
ButtonBase {
    id: root

    property alias keyCode: key.keyCode
    property alias key: key
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias spriteName: icon.spriteName
    // Widths are counted in keys.
    property real units: 1
    // A key that types takes its captions from the layout.
    property bool typesCharacter: true
    readonly property bool latched: key.modifierPressed

    dark: true
    implicitWidth: Theme.touchTarget * units
    implicitHeight: Theme.touchTarget
    normalColor: latched ? Theme.look(true).selection : Theme.look(true).control
    hoverColor: Theme.look(true).controlHover
    pressedColor: Theme.look(true).controlPressed
    disabledColor: Theme.look(true).disabled
    Accessible.role: Accessible.Button
    Accessible.name: caption.text !== "" ? caption.text : objectName
    Accessible.onPressAction: Click()

    ButtonFace { button: root }
    OnScreenKeyboardKey { id: key; topLeftCaption: corner; centerRightCaption: caption; allowUpdateLabel: root.typesCharacter }
    Label {
        id: corner
        anchors { left: parent.left; top: parent.top; leftMargin: 6; topMargin: 2 }
        role: Theme.Caption
        dark: true
        overflow: LabelBase.ResizeFreely
        visible: text !== "" && text.toLowerCase() !== caption.text.toLowerCase()
    }
    Label {
        id: caption
        anchors.centerIn: parent
        role: Theme.Strong
        dark: true
        overflow: LabelBase.ResizeFreely
    }
    Icon { id: icon; anchors.centerIn: parent; size: Theme.icon; color: Theme.look(true).ink; visible: spriteName !== "" }
}
