import QtQuick
import QtQuick.Layouts
import Orbisk

// A question or a notice over a dimmed screen: an emblem, a title, a text, what is written inside it, and `buttons`.
// The buttons share a row if they fit, and stand one above the other if not. A long text scrolls.
Modal {
    id: root

    default property alias content: body.data
    property alias buttons: buttonGrid.data
    property alias buttonGrid: buttonGrid
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleLabel: heading
    property alias text: message.text
    property alias textKey: message.textKey
    property alias textLabel: message
    property alias spriteName: emblem.spriteName
    property alias tone: emblem.tone
    property alias card: card
    property real maxWidth: Theme.formWidth + 2 * Theme.gapHuge

    anchors.fill: parent
    color: dark ? Theme.darkScrim : Theme.scrim
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Accessible.description: text

    Rectangle { anchors.fill: parent; color: root.color }
    Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(root.maxWidth, root.width - 2 * Theme.gapLarge)
        height: Math.min(implicitHeight, root.height - 2 * Theme.gapLarge)
        // The body's padding is wide enough for its scroll bar, which would otherwise lie over the fields.
        padding: Theme.gap
        spacing: Theme.gapSmall
        radius: Theme.radiusLarge
        raised: true
        hitArea: true

        ScrollView {
            padding: Theme.gap
            spring: false
            implicitHeight: body.implicitHeight + 2 * padding

            ColumnLayout {
                id: body
                width: parent.width
                spacing: Theme.gap

                Emblem { id: emblem; active: spriteName !== ""; Layout.alignment: Qt.AlignHCenter }
                Label { id: heading; role: Theme.Heading; alignment: Label.Center; active: text !== "" }
                Label { id: message; muted: heading.active; alignment: Label.Center; active: text !== "" }
            }
        }
        Grid {
            id: buttonGrid

            readonly property var shown: Array.from(children).filter(button => button.active)

            active: shown.length > 0
            columns: shown.every(button => (button.implicitWidth + spacing) * shown.length <= width + spacing) ? 0 : 1
            spacing: Theme.gap
            stretch: true
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            Layout.topMargin: 0
        }
    }
}
