import QtQuick
import Orbisk

// An icon on a disc of its tone, at the head of a dialog or a form. Colourful art keeps its colours with `tinted: false`.
Box {
    id: root

    property alias spriteName: picture.spriteName
    property int tone: Theme.Primary
    property bool tinted: !spriteName.startsWith("art_")
    property real size: 72

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: Theme.faded(Theme.toneFills[tone], dark ? 0.35 : 0.13)

    Sprite {
        id: picture
        anchors.centerIn: parent
        size: Math.round(root.width * 0.28) * 2
        color: !root.tinted || (root.dark && root.tone !== Theme.Star) ? Theme.white : Theme.toneFills[root.tone]
    }
}
