import QtQuick
import QtQuick.Layouts
import Orbisk

// A notice with one button, over the screens.
CanvasGroup {
    id: root

    property alias view: view

    objectName: "SignInModal"
    anchors.fill: parent
    alpha: 0
    blocksInput: false
    interactable: false

    ModalView { id: view; titleText: title; messageText: message; confirmButton: confirmElement }

    Box { anchors.fill: parent; color: Theme.scrim }
    Card {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, Theme.formWidth)
        raised: true

        Icon { spriteName: "info"; size: Theme.touchTarget; color: Theme.primary; Layout.alignment: Qt.AlignHCenter }
        Label { id: title; role: Theme.Heading; alignment: Label.Center }
        Label { id: message; alignment: Label.Center }
        PrimaryButton {
            objectName: "Confirm"; Layout.alignment: Qt.AlignHCenter
            ButtonViewElement { id: confirmElement }
        }
    }
}
