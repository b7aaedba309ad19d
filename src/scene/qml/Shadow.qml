import QtQuick
import Orbisk

// The soft shadow of the item that it is written in. Under an opaque surface, make it hollow: its middle is covered.
ShadowFrame {
    id: root

    property bool lifted: false
    // How many times its natural size the item is drawn: the shadow grows with it, corners and all.
    property real factor: 1
    readonly property real above: lifted ? 16 : 20
    readonly property real below: lifted ? 32 : 28

    z: -1
    x: -24 * factor
    y: -above * factor
    width: parent.width / factor + 48
    height: parent.height / factor + above + below
    scale: factor
    transformOrigin: Item.TopLeft
    source: "qrc:/sprites/shadow.png"
    border: 48
    opacity: lifted ? 0.22 : 0.09
}
