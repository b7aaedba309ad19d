import QtQuick
import Orbisk

Panel {
    objectName: "FaderPanel"
    anchors.fill: parent

    FaderPanelUI {}
    AlphaTween { group: 3; duration: 0.3; easing.type: Easing.InOutQuad }
    Rectangle { anchors.fill: parent; color: Theme.skyTop }
}
