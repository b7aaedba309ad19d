import QtQuick
import Orbisk

// The one thing that a screen invites to do.
Button {
    property int tone: Theme.Primary

    inkColor: Theme.toneInks[tone]
    normalColor: Theme.toneFills[tone]
    hoverColor: Qt.darker(Theme.toneFills[tone], 1.12)
    pressedColor: Qt.darker(Theme.toneFills[tone], 1.3)
}
