import QtQuick
import QtQuick.Layouts
import Orbisk

// The module's one header: back and a title.
CanvasGroup {
    id: root

    property alias view: view
    property alias backButton: backElement

    objectName: "SignInHeader"
    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: Theme.topBarHeight
    alpha: 0
    blocksInput: false
    interactable: false

    HeaderView { id: view; headerText: title; backButton: backElement }

    Box { anchors.fill: parent; color: Theme.topBar }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: Theme.gap

        IconButton {
            objectName: "Back"; textKey: "Back"; spriteName: "back"; dark: true
            ButtonViewElement { id: backElement }
        }
        Label { id: title; objectName: "Title"; role: Theme.Heading; dark: true; overflow: Label.Elide }
    }
}
