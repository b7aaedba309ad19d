import QtQuick
import Orbisk

HubNotice {
    tone: Theme.Success
    textKey: "change_password_done"
    onAccepted: panel.DoClose()

    ChangePasswordCompleteSeccesfulPanelUI { id: panel }
}
