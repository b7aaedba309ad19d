import QtQuick
import Orbisk

HubNotice {
    objectName: "ChangePasswordCompleteSeccesfulPanel"
    tone: Theme.Success
    textKey: "change_password_done"
    onAccepted: panel.DoClose()

    ChangePasswordCompleteSeccesfulPanelUI { id: panel }
}
