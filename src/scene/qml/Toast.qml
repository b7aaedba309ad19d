import QtQuick
import QtQuick.Layouts
import Orbisk

// A short message that floats over the screen. Its owner places it, shows it and takes it away.
Box {
    id: root

    property alias text: message.text
    property alias textKey: message.textKey
    property alias label: message
    property alias spriteName: picture.spriteName
    property alias iconColor: picture.color
    property int tone: Theme.Neutral
    property real maxWidth: Theme.formWidth + 2 * Theme.gapHuge

    implicitWidth: Math.min(row.implicitWidth + 2 * Theme.gapLarge, maxWidth)
    implicitHeight: row.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.toneFills[tone]
    border { width: dark ? 1 : 0; color: Theme.game.line }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Shadow { lifted: true }
    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: Theme.gap

        Icon { id: picture; spriteName: Theme.toneSprites[root.tone]; color: message.color }
        Label { id: message; role: Theme.Strong; color: Theme.toneInks[root.tone] }
    }
}
