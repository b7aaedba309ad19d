import QtQuick
import QtQuick.Layouts
import Orbisk

// A text field, with an optional caption above it and an error line below it that shows while it has text.
InputBase {
    id: root

    property alias text: field.text
    property alias caption: captionText.text
    property alias captionKey: captionText.textKey
    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey
    property alias error: errorText.text
    property alias errorKey: errorText.textKey
    // Code that shows and hides the error by itself activates this object.
    property alias errorMarker: errorLine
    property alias spriteName: picture.spriteName
    property alias characterLimit: field.maximumLength
    property alias inputMethodHints: field.inputMethodHints
    property alias readOnly: field.readOnly
    // Buttons at the end of the field.
    property alias trailing: row.data
    readonly property bool editing: field.activeFocus

    implicitWidth: Theme.formWidth / 2
    implicitHeight: column.implicitHeight
    editor: field
    placeholderLabel: hint
    errorLabel: errorText
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        width: root.width
        spacing: 6

        Label { id: captionText; role: Theme.Caption; fontWeight: Font.DemiBold; active: text !== "" }
        Rectangle {
            readonly property Look look: Theme.look(root.dark) // qmllint disable type

            implicitHeight: Theme.controlHeight
            radius: Theme.radiusSmall
            color: root.enabled ? look.field : look.disabled
            border.width: !root.enabled ? 0 : root.editing || errorLine.active ? 2 : 1
            border.color: errorLine.active ? look.error : root.editing || hover.hovered ? look.accent : look.outline
            Layout.fillWidth: true

            HoverHandler { id: hover; cursorShape: Qt.IBeamCursor }
            MouseArea { anchors.fill: parent; onPressed: root.SetFocused(true) }
            RowLayout {
                id: row
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 2 }
                spacing: Theme.radiusSmall

                Icon { id: picture; active: spriteName !== ""; color: Theme.look(dark).muted }
                TextInput {
                    id: field
                    clip: true
                    font: hint.font
                    color: root.enabled ? Theme.look(root.dark).ink : Theme.look(root.dark).disabledInk
                    selectionColor: Theme.primary
                    selectedTextColor: Theme.white
                    selectByMouse: true
                    activeFocusOnTab: true
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: root.masked ? TextInput.Password : TextInput.Normal
                    passwordCharacter: "•"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 0
                    Layout.rightMargin: Theme.radiusSmall
                    Accessible.role: Accessible.EditableText
                    Accessible.name: root.caption || root.placeholder
                    Accessible.description: root.error
                    Accessible.passwordEdit: root.masked

                    Label {
                        id: hint
                        anchors.fill: parent
                        active: field.length === 0 && field.preeditText === ""
                        muted: true
                        overflow: Label.Elide
                    }
                }
            }
        }
        SceneObject {
            id: errorLine
            active: errorText.text !== ""
            implicitHeight: Math.max(errorText.height, Theme.iconSmall)
            Layout.fillWidth: true

            Icon { spriteName: "error"; size: Theme.iconSmall; color: errorText.color }
            Label {
                id: errorText
                x: Theme.iconSmall + 6
                width: parent.width - x
                role: Theme.Caption
                color: Theme.look(dark).error
            }
        }
    }
}
