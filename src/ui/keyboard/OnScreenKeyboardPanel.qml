import QtQuick
import QtQuick.Layouts
import Orbisk

// The keyboard of touch screens, along the bottom of the screen, with the field that shows what is typed.
// Show it with `keyboard.ShowPanel()`; Return or the tick submits the field.
CanvasGroup {
    id: root

    property alias keyboard: manager
    property alias input: field
    property alias placeholderKey: field.placeholderKey

    objectName: "OnScreenKeyboard"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: board.implicitHeight + 2 * board.anchors.margins
    z: Layer.Keyboard
    keepsInputFocus: true

    OnScreenKeyboard {
        id: manager
        startsShown: false
        changeLayoutKey: layoutKey.key
        fadeKey: fadeKey.key
        closeKey: closeKey.key
    }
    // Opaque, so that nothing behind it shows through between the keys.
    Rectangle { anchors.fill: parent; color: Theme.skyTop; radius: Theme.radius }
    Rectangle { anchors.fill: parent; color: Theme.look(true).surface; radius: Theme.radius }

    Widget { anchors.fill: parent; dark: true

    ColumnLayout {
        id: board

        // Where fifteen keys in a row would be narrower than a finger, as in portrait, the keyboard packs its rows
        // to thirteen keys: Backspace moves down beside Shift and the space bar shrinks.
        readonly property bool compact: root.width - 2 * Theme.gap < 15 * Theme.touchTarget + 14 * Theme.gapSmall
        readonly property int keysInWidestRow: compact ? 13 : 15
        // Each key is as wide as the widest row allows, and no wider than a comfortable key.
        readonly property real keyWidth: Math.min((width - (keysInWidestRow - 1) * spacing) / keysInWidestRow,
                                                  Theme.touchTarget * 1.6)

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: compact ? Theme.gapSmall : Theme.gap }
        spacing: compact ? Theme.gapSmall / 2 : Theme.gapSmall

        Input { id: field; objectName: "KeyboardInput"; Layout.maximumWidth: Theme.formWidth; Layout.alignment: Qt.AlignHCenter }

        // qmllint disable unqualified
        Repeater {
            model: manager.characterRows

            RowLayout {
                id: row

                required property int index
                required property var modelData

                spacing: board.spacing
                Layout.alignment: Qt.AlignHCenter

                KeyboardKey {
                    visible: row.index === 3
                    objectName: "Shift"; nameKey: "KeyboardShift"; typesCharacter: false; keyCode: 0x10; spriteName: "keyboard_shift"
                    units: 1.5; implicitWidth: board.keyWidth * units
                }
                Repeater {
                    model: row.modelData

                    KeyboardKey {
                        required property int modelData
                        objectName: "Key " + modelData
                        keyCode: modelData
                        implicitWidth: board.keyWidth
                    }
                }
                KeyboardKey {
                    visible: row.index === (board.compact ? 3 : 0)
                    objectName: "Backspace"; nameKey: "KeyboardBackspace"; typesCharacter: false; keyCode: 0x08; spriteName: "keyboard_backspace"
                    units: 1.5; implicitWidth: board.keyWidth * units
                }
                KeyboardKey {
                    visible: row.index === 2
                    objectName: "Return"; nameKey: "KeyboardReturn"; typesCharacter: false; keyCode: 0x0D; spriteName: "keyboard_return"
                    units: 2; implicitWidth: board.keyWidth * units
                }
            }
        }
        // qmllint enable unqualified
        RowLayout {
            spacing: board.spacing
            Layout.alignment: Qt.AlignHCenter

            KeyboardKey { objectName: "Ctrl"; typesCharacter: false; keyCode: 0x11; textKey: "KeyboardCtrl"; units: 1.5; implicitWidth: board.keyWidth * units }
            KeyboardKey { objectName: "Alt"; typesCharacter: false; keyCode: 0x12; textKey: "KeyboardAlt"; units: 1.5; implicitWidth: board.keyWidth * units }
            KeyboardKey {
                id: layoutKey
                objectName: "Layout"; nameKey: "KeyboardLayout"; typesCharacter: false; text: manager.layoutName; units: 1.5; implicitWidth: board.keyWidth * units
            }
            KeyboardKey { objectName: "Space"; nameKey: "KeyboardSpace"; keyCode: 0x20; units: board.compact ? 5 : 6; implicitWidth: board.keyWidth * units }
            KeyboardKey { id: fadeKey; objectName: "Fade"; nameKey: "KeyboardFade"; typesCharacter: false; spriteName: "keyboard_fade"; units: 1.5; implicitWidth: board.keyWidth * units }
            KeyboardKey { id: closeKey; objectName: "Submit"; nameKey: "KeyboardDone"; typesCharacter: false; spriteName: "keyboard_submit"; units: 2; implicitWidth: board.keyWidth * units }
        }
    }
    }
}
