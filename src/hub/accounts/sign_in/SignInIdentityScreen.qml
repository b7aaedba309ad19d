import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInIdentity"
    ModuleView { id: view; layoutElements: [waiting, waitingText, message] }

    Icon { spriteName: "hub_key"; size: Theme.touchTarget; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
    SignInBusy {
        GroupLayoutElement { id: waiting; groupId: 0 }
    }
    Label {
        alignment: Label.Center
        LocaleKey { key: "auth_zupo_waiting" }
        GroupLayoutElement { id: waitingText; groupId: 0 }
    }
    Label {
        rich: true; active: false
        GroupLayoutElement { id: message; groupId: 1 }
    }
}
