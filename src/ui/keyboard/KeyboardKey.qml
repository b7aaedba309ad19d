import QtQuick
import Orbisk

// One key of the on-screen keyboard. A character key shows what it types large, and what Shift would give small in
// its top left corner, with the large one moved towards the bottom right to keep them apart; a special key shows its
// `text` or icon.
ButtonBase {
    id: root

    property alias keyCode: key.keyCode
    property alias key: key
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias spriteName: icon.spriteName
    // What a screen reader calls a key whose face is an icon, a blank or a name that changes.
    property alias nameKey: spoken.textKey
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
    Accessible.name: spoken.text !== "" ? spoken.text : caption.text
    Accessible.description: spoken.text !== "" ? caption.text : ""
    Accessible.onPressAction: Click()

    ButtonFace { button: root }
    OnScreenKeyboardKey { id: key; topLeftCaption: corner; centerRightCaption: caption; allowUpdateLabel: root.typesCharacter }
    Label {
        id: corner
        anchors { left: parent.left; top: parent.top; leftMargin: 6; topMargin: 3 }
        role: Theme.Caption
        dark: true
        overflow: LabelBase.ResizeFreely
        visible: text !== "" && text.toLowerCase() !== caption.text.toLowerCase()
    }
    Label {
        id: caption
        anchors {
            horizontalCenter: parent.horizontalCenter
            horizontalCenterOffset: corner.visible ? parent.width / 6 : 0
            verticalCenter: parent.verticalCenter
            verticalCenterOffset: corner.visible ? parent.height / 8 : 0
        }
        role: Theme.Strong
        dark: true
        overflow: LabelBase.ResizeFreely
    }
    Label { id: spoken; visible: false }
    Icon { id: icon; anchors.centerIn: parent; size: Theme.icon; color: Theme.look(true).ink; visible: spriteName !== "" }
}
