import QtQuick
import Orbisk

// The greeting after a sign-in, which goes by itself. It rises at the bottom, clear of the filters at the top of a page.
// Over a dialog it dims the dialog, as a dialog over a dialog does, and leaves its buttons working.
HubPanel {
    objectName: "LoginCompletePanel"
    depth: Layer.Toast

    LoginCompletePanelUI { id: panel; userNameLabel: toast.label; dim: dim }
    AlphaTween { group: 3; duration: Theme.slow / 1000 }

    SceneObject {
        id: dim
        objectName: "Dim"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim }
    }
    Toast {
        id: toast
        objectName: "Welcome"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Theme.gapHuge }
        tone: Theme.Success
        spriteName: "success"
    }
}
