import QtQuick
import Orbisk

// An empty, dark screen that fades in and out. Give it a GenericPanelManagerWithTweens, or one derived.
// A tween of group 1 that is written directly inside it plays along, on whatever `target`.
Panel {
    default property alias content: stage.data
    property alias dark: stage.dark

    anchors.fill: parent
    depth: Layer.Page

    TweenPlayer { group: 1 }
    AlphaTween { group: 1; duration: Theme.normal / 1000 }
    Widget { id: stage; anchors.fill: parent; dark: true }
}
