import QtQuick
import Orbisk

// The module's messages slide in from above, one after another.
SceneObject {
    id: root

    property alias view: view

    objectName: "SignInMessage"
    anchors.fill: parent

    MessageView { id: view; messageText: toast.label }

    Toast {
        id: toast
        objectName: "Toast"
        anchors.horizontalCenter: parent.horizontalCenter
        maxWidth: Math.min(parent.width - 2 * Theme.gap, Theme.formWidth + 2 * Theme.gapHuge)
        y: Theme.topBarHeight + Theme.gap - (view.position - 440) / 260 * (height + Theme.topBarHeight + 2 * Theme.gap)
        tone: view.type === 0 ? Theme.Primary : view.type === 1 ? Theme.Star : Theme.Danger
        spriteName: view.icon
        active: view.position < 700
    }
}
