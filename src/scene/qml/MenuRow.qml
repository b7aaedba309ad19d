import QtQuick
import QtQuick.Layouts
import Orbisk

// A line of a menu or of an open list: an icon, a caption, and a tick when it is the current choice.
ButtonBase {
    id: root

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias spriteName: picture.spriteName
    property alias icon: picture
    property alias tick: tick
    property bool selected: false

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchTarget
    label: caption
    normalColor: selected ? Theme.look(dark).selection : Theme.faded(Theme.look(dark).control, 0)
    hoverColor: selected ? Theme.look(dark).selection : Theme.look(dark).control
    pressedColor: Theme.look(dark).controlPressed
    disabledColor: Theme.clear
    Layout.fillWidth: true
    Keys.onDownPressed: MoveFocus(true)
    Keys.onUpPressed: MoveFocus(false)
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.onPressAction: Click()

    ButtonFace { button: root }
    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap
        opacity: root.enabled ? 1 : Theme.disabledOpacity

        Icon { id: picture; active: spriteName !== ""; color: Theme.look(dark).accent }
        Label { id: caption; role: root.selected ? Theme.Strong : Theme.Body; overflow: Label.Elide }
        Icon { id: tick; active: root.selected; spriteName: "check"; size: Theme.iconSmall; color: picture.color }
    }
}
