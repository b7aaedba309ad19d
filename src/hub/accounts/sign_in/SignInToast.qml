import QtQuick
import Orbisk

// The module's messages rise from the bottom edge, one after another, clear of the host's own notices at the top.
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
        readonly property real shownY: parent.height - height - 2 * Theme.gapHuge
        y: shownY + (view.position - 440) / 260 * (parent.height + Theme.gap - shownY)
        // The message's own accent marks it, on the dark toast that every kind shares; the icon tells the kinds apart.
        tone: Theme.Neutral
        spriteName: view.icon
        iconColor: view.accent
        active: view.position < 700

        Box { objectName: "Dash"; width: 6; radius: 3; color: view.accent; anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapSmall } }
    }
}
