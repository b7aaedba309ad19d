import QtQuick
import QtQuick.Layouts
import Orbisk

// One screen of the sign-in module: a card in the middle, which scrolls when it is taller than the screen. Hidden
// through its canvas group until its controller enables it.
CanvasGroup {
    id: root

    default property alias content: card.content
    property alias card: card

    anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.gapHuge }
    alpha: 0
    blocksInput: false
    interactable: false

    ScrollView {
        anchors.fill: parent

        Item {
            width: parent.width
            implicitHeight: card.implicitHeight

            Card {
                id: card
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Theme.formWidth + 2 * padding)
                spacing: Theme.gap
            }
        }
    }
}
