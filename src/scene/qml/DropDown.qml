import QtQuick
import QtQuick.Layouts
import Orbisk

DropDownBase {
    id: root

    property alias spriteName: face.spriteName

    implicitWidth: face.implicitWidth
    implicitHeight: Theme.controlHeight
    label: face.label
    normalColor: Theme.look(dark).field
    hoverColor: Theme.look(dark).surfaceHover
    pressedColor: Theme.look(dark).selection
    disabledColor: Theme.look(dark).disabled
    Layout.fillWidth: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: face.text
    Accessible.onPressAction: Click()
    onOpenChanged: if (open) popup.place()

    SelectorFace { id: face; button: root; open: root.open; text: root.items[root.index] ?? "" }
    Modal {
        id: popup

        // The closed field, in the overlay's coordinates.
        property rect field

        function place() {
            parent = root.Overlay()
            field = parent.mapFromItem(root, 0, 0, root.width, root.height)
        }

        anchors.fill: parent
        z: Layer.Popup
        active: root.open
        dark: root.dark
        onClicked: root.open = false
        onEscaped: root.open = false
        onWidthChanged: if (parent !== root && field.width > 0 && visible) Qt.callLater(place) // qmllint disable
        Keys.onDownPressed: MoveFocus(true)

        Card {
            readonly property real below: popup.field.bottom + Theme.gapSmall

            x: popup.field.x
            y: below + height <= popup.height ? below : Math.max(popup.field.top - height - Theme.gapSmall, 0)
            width: popup.field.width
            height: Math.min(rows.height + Theme.gap, 6.5 * Theme.touchTarget)
            padding: 0
            raised: true

            ScrollView {
                padding: Theme.gapSmall

                Table {
                    id: rows
                    width: parent.width

                    Repeater {
                        model: root.items

                        MenuRow {
                            required property int index
                            required property string modelData

                            objectName: "Item " + index
                            text: modelData
                            selected: index === root.index // qmllint disable unqualified
                            onClicked: root.Pick(index) // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
