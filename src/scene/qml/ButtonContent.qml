import QtQuick
import Orbisk

// The icon and the caption of a button or a chip, side by side in its middle.
Item {
    id: root

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias spriteName: picture.spriteName
    property alias label: caption
    property alias icon: picture
    property alias iconSize: picture.size
    property alias fontSize: caption.fontSize
    property color ink
    property bool showsText: true
    readonly property real iconRoom: picture.active ? picture.width + (caption.active ? Theme.gapSmall : 0) : 0

    implicitWidth: iconRoom + (caption.active ? caption.implicitWidth : 0)

    Icon {
        id: picture
        x: Math.round(caption.x - root.iconRoom)
        anchors.verticalCenter: parent.verticalCenter
        active: spriteName !== ""
        color: root.ink
    }
    Label {
        id: caption
        x: Math.round((root.width - (active ? width : 0) + root.iconRoom) / 2)
        width: Math.min(implicitWidth, root.width - root.iconRoom)
        anchors.verticalCenter: parent.verticalCenter
        active: root.showsText && text !== ""
        role: Theme.Strong
        overflow: Label.Elide
        color: root.ink
    }
}
