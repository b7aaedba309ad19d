import QtQuick
import Orbisk

// A hub dialog with one button, "Ok", which Return and Escape press too.
HubDialog {
    id: root

    property alias button: ok
    property alias buttonKey: ok.textKey

    signal accepted

    spriteName: Theme.toneSprites[tone]
    defaultButton: ok
    cancelButton: ok
    buttons: PrimaryButton { id: ok; objectName: "Ok"; textKey: "OK"; onClicked: root.accepted() }
}
