import QtQuick
import QtQuick.Layouts
import Orbisk

// A row of a list: a picture, a title with a line of detail, and then whatever is written inside it.
CardButton {
    id: root

    default property alias trailing: row.data
    property alias text: title.text
    property alias textKey: title.textKey
    property alias detail: subtitle.text
    property alias detailKey: subtitle.textKey
    property alias detailLabel: subtitle
    property alias spriteName: picture.spriteName
    property alias icon: picture

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: Math.max(Theme.rowHeight, row.implicitHeight + Theme.gapLarge)
    label: title
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap
        opacity: root.enabled ? 1 : Theme.disabledOpacity

        Sprite { id: picture; size: Theme.iconLarge; active: spriteName !== "" }
        ColumnLayout {
            spacing: 2

            Label { id: title; role: Theme.Strong; maxLines: 2 }
            Label { id: subtitle; role: Theme.Caption; maxLines: 2; active: text !== "" }
        }
    }
}
