import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInSession"
    SessionRestoreView {
        id: view
        keepsGroups: true
        layoutElements: [waiting, message, proceed]
        continueButton: continueElement; processingElement: busyRing.element; messageText: text
    }

    SignInBusy {
        id: busyRing
        GroupLayoutElement { id: waiting; groupId: 0 }
    }
    Label {
        id: text
        objectName: "Message"; rich: true; alignment: Label.Center; active: false
        GroupLayoutElement { id: message; groupId: 1 }
    }
    PrimaryButton {
        objectName: "Continue"; spriteName: "forward"; Layout.alignment: Qt.AlignHCenter; active: false
        LocaleKey { key: "auth_continue" }
        ButtonViewElement { id: continueElement }
        GroupLayoutElement { id: proceed; groupId: 1 }
    }
}
