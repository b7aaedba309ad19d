import QtQuick
import QtQuick.Layouts
import Orbisk

// The look of a continent's button. With `locks`, it shows whether it is open, its progress and its star. Write its
// clickable inside it.
CardButton {
    id: root

    property string continent
    property bool locks: false
    property alias progressLabel: progress
    property alias lockedSprite: lock
    property alias star: star
    property alias pinActive: pinOpen
    property alias pinInactive: pinShut

    objectName: continent
    implicitHeight: Theme.rowHeight
    Layout.fillWidth: true
    label: name

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        Item {
            implicitWidth: 28; implicitHeight: 28
            SceneObject { id: pinOpen; anchors.fill: parent; Icon { anchors.centerIn: parent; spriteName: "geo_world"; color: Theme.look(true).accent } }
            SceneObject { id: pinShut; anchors.fill: parent; active: false; Icon { anchors.centerIn: parent; spriteName: "geo_world"; color: Theme.look(true).muted } }
        }
        Label { id: name; textKey: root.continent; role: Theme.Strong; maxLines: 2; Layout.fillWidth: true }
        Item {
            visible: root.locks
            implicitWidth: 64; implicitHeight: 32
            Label { id: progress; objectName: "Progress"; anchors.centerIn: parent; role: Theme.Strong; overflow: Label.ResizeFreely; color: Theme.look(true).accent }
            Sprite { id: star; anchors.centerIn: parent; spriteName: "star"; size: 32; color: Theme.star; opacity: 0 }
            Sprite { id: lock; anchors.centerIn: parent; spriteName: "geo_lock"; size: 28; color: Theme.look(true).muted; opacity: 0 }
        }
    }
}
