import QtQuick
import QtQuick.Layouts
import Orbisk

// A picture and a number on a dark ground. It is not drawn while its number is hidden.
Box {
    property alias sprite: picture
    property alias label: amount

    implicitWidth: row.implicitWidth + Theme.gapSmall + Theme.gap
    implicitHeight: Theme.iconLarge
    radius: height / 2
    color: Theme.game.control
    opacity: amount.active ? 1 : 0

    RowLayout {
        id: row
        anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Sprite { id: picture; size: 28 }
        Label { id: amount; objectName: "Amount"; role: Theme.Strong; text: "0"; maxLines: 1 }
    }
}
