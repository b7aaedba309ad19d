import QtQuick
import QtQuick.Layouts
import Orbisk

// The module's busy indicator: a ring that empties and fills again, one way and then the other.
Sprite {
    id: ring

    property alias element: element

    spriteName: "sign_in_ring"
    size: Theme.touchTarget
    color: Theme.primary
    fill: Graphic.Radial
    Layout.alignment: Qt.AlignHCenter
    Accessible.role: Accessible.Indicator

    ProcessingElement { id: element; processingImage: ring }
}
