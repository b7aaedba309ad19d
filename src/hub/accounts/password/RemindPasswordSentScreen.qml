import QtQuick
import Orbisk

HubNotice {
    depth: Layer.SignIn + 1
    tone: Theme.Success
    textKey: "remind_password_sent"
    onAccepted: panel.DoClose()

    RemindPasswordCompleteSuccesfulPanelUI { id: panel }
}
