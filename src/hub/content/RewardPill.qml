import QtQuick
import QtQuick.Layouts
import Orbisk

// A reward or a figure: a picture in its own colours and a number, on a soft ground.
Box {
    id: root

    property alias icon: picture
    property alias spriteName: picture.spriteName
    property alias label: amount
    property alias text: amount.text
    property alias textKey: amount.textKey

    implicitWidth: row.implicitWidth + Theme.gap
    implicitHeight: 32
    radius: height / 2
    color: Theme.look(dark).control

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Sprite { id: picture; size: Theme.iconSmall; active: spriteName !== "" }
        Label { id: amount; role: Theme.Caption; maxLines: 1 }
    }
}
