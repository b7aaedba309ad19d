import QtQuick
import Orbisk

// The soft shadow of the item that it is written in.
BorderImage {
    property bool lifted: false

    z: -1
    anchors { fill: parent; margins: -24; topMargin: lifted ? -16 : -20; bottomMargin: lifted ? -32 : -28 }
    source: "qrc:/sprites/shadow.png"
    border { left: 48; right: 48; top: 48; bottom: 48 }
    opacity: lifted ? 0.22 : 0.09
}
