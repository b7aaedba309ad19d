import QtQuick
import Orbisk

HubDialog {
    spriteName: "error"
    tone: Theme.Danger
    textKey: "change_password_failed"
    defaultButton: again
    cancelButton: close
    buttons: [
        SecondaryButton { id: close; objectName: "Close"; textKey: "Close"; onClicked: panel.DoClose() },
        PrimaryButton { id: again; objectName: "Again"; textKey: "change_password_again"; onClicked: panel.DoOpenChangePassword() }
    ]

    ChangePasswordCompleteFailedPanelUI { id: panel }
}
