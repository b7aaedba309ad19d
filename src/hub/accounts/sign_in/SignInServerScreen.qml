import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInServer"
    ServerView {
        id: view
        layoutElements: [waiting, waitingText, message, confirm]
        warningConfirmButton: confirmElement; processingElement: busyRing.element; maintenanceMessageText: text
    }

    SignInBusy {
        id: busyRing
        GroupLayoutElement { id: waiting; groupId: 0 }
    }
    Label {
        role: Theme.Caption; alignment: Label.Center
        LocaleKey { key: "auth_server_checking" }
        GroupLayoutElement { id: waitingText; groupId: 0 }
    }
    Label {
        id: text
        objectName: "Message"; rich: true
        GroupLayoutElement { id: message; groupId: 1 }
    }
    PrimaryButton {
        objectName: "Confirm"; spriteName: "check"; Layout.alignment: Qt.AlignHCenter
        LocaleKey { key: "auth_ok" }
        ButtonViewElement { id: confirmElement }
        GroupLayoutElement { id: confirm; groupId: 1 }
    }
}
