import QtQuick
import Orbisk

// An empty screen of the hub that fades in and out. Give it an objectName and a HUDAnimationPanel, or one derived.
Panel {
    anchors.fill: parent
    depth: Layer.Page

    AlphaTween { group: 3; duration: Theme.slow / 1000 }
}
