import QtQuick
import Orbisk

// The greeting after a sign-in, which goes by itself. It rises at the bottom, clear of the filters at the top of a page.
HubPanel {
    depth: Layer.Toast

    LoginCompletePanelUI { id: panel; userNameLabel: toast.label }
    AlphaTween { group: 3; duration: Theme.slow / 1000 }

    Toast {
        id: toast
        objectName: "Welcome"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Theme.gapHuge }
        tone: Theme.Success
        spriteName: "success"
    }
}
