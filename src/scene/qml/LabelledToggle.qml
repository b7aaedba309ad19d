import QtQuick
import QtQuick.Layouts
import Orbisk

// What a switch and a check box share: a caption beside an `indicator`, all of it one target.
ToggleBase {
    id: root

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias indicator: holder.data
    property bool indicatorFirst: true
    readonly property bool animated: visible && !instant

    implicitWidth: holder.width + (text === "" ? 0 : Theme.gap + caption.implicitWidth)
    implicitHeight: Math.max(Theme.touchTarget, caption.height + Theme.gapSmall)
    label: caption
    normalColor: value ? Theme.primary : Theme.look(dark).outline
    disabledColor: Theme.faded(value ? Theme.primary : Theme.look(dark).outline, Theme.disabledOpacity)
    Layout.fillWidth: text !== ""
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: value
    Accessible.onToggleAction: Click()

    Item {
        id: holder
        x: root.indicatorFirst ? 0 : root.width - width
        width: childrenRect.width
        height: childrenRect.height
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: caption
        x: root.indicatorFirst ? holder.width + Theme.gap : 0
        width: root.width - holder.width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        color: root.enabled ? Theme.look(dark).ink : Theme.look(dark).disabledInk
    }
}
