import QtQuick
import Orbisk

// The greeting after a sign-in, which goes by itself.
HubPanel {
    objectName: "LoginCompletePanel"
    depth: Layer.Toast

    LoginCompletePanelUI { id: panel; userNameLabel: toast.label }
    AlphaTween { group: 3; duration: Theme.slow / 1000 }

    Toast {
        id: toast
        objectName: "Welcome"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBarHeight + Theme.gap }
        tone: Theme.Success
        spriteName: "success"
    }
}
