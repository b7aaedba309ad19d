import QtQuick
import QtQuick.Layouts
import Orbisk

// One option: an icon and a caption, and at the right the control that is written inside it.
Widget {
    id: root

    default property alias control: slot.data
    property alias spriteName: picture.spriteName
    property alias caption: name.text
    property alias captionKey: name.textKey
    property real controlWidth: Theme.formWidth / 2

    implicitHeight: Theme.controlHeight
    Layout.fillWidth: true

    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; color: Theme.look(dark).accent }
    Label {
        id: name
        anchors { left: picture.right; right: slot.left; margins: Theme.radiusSmall; verticalCenter: parent.verticalCenter }
        maxLines: 2
    }
    Item { id: slot; anchors.right: parent.right; width: root.controlWidth; height: root.height }
}
