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
    // How many times its natural size the pill is drawn, text and all.
    property real factor: 1

    implicitWidth: row.implicitWidth + Theme.gap * factor
    implicitHeight: 32 * factor
    radius: height / 2
    color: Theme.look(dark).control

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 6 * root.factor
        Sprite { id: picture; size: Theme.iconSmall * root.factor; active: spriteName !== "" }
        Label {
            id: amount
            role: Theme.Caption
            fontSize: Math.round(Theme.fontSizes[Theme.Caption] * root.factor)
            maxLines: 1
        }
    }
}
