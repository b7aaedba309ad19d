import QtQuick
import QtQuick.Layouts
import Orbisk

SignInScreen {
    property alias view: view

    objectName: "SignInVersion"
    VersionCheckView {
        id: view
        keepsGroups: true
        layoutElements: [waiting, caption, message, update]
        updateButton: updateElement; processingElement: busyRing.element; messageText: text
    }

    SignInBusy {
        id: busyRing
        GroupLayoutElement { id: waiting; groupId: 0 }
    }
    Label {
        role: Theme.Caption; alignment: Label.Center
        LocaleKey { key: "auth_version_checking" }
        GroupLayoutElement { id: caption; groupId: 0 }
    }
    Label {
        id: text
        objectName: "Message"; rich: true; active: false
        GroupLayoutElement { id: message; groupId: 1 }
    }
    PrimaryButton {
        objectName: "Update"; spriteName: "refresh"; Layout.alignment: Qt.AlignHCenter; active: false
        LocaleKey { key: "auth_version_update" }
        ButtonViewElement { id: updateElement }
        GroupLayoutElement { id: update; groupId: 1 }
    }
}
