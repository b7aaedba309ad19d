import QtQuick
import Orbisk

// A small pill with a count or a status.
Box {
    id: root

    property alias text: content.text
    property alias textKey: content.textKey
    property alias label: content.label
    property alias spriteName: content.spriteName
    property alias icon: content.icon
    property int tone: Theme.Neutral
    property color inkColor: tone === Theme.Neutral ? Theme.look(dark).ink : Theme.toneInks[tone]

    implicitWidth: Math.max(content.implicitWidth + Theme.gapLarge, implicitHeight)
    implicitHeight: Theme.gapHuge
    radius: height / 2
    color: tone === Theme.Neutral ? Theme.look(dark).control : Theme.toneFills[tone]

    ButtonContent {
        id: content
        anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        ink: root.inkColor
        iconSize: Theme.iconSmall
        fontSize: Theme.fontSizes[Theme.Caption]
    }
}
