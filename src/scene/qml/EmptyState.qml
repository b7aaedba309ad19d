import QtQuick
import QtQuick.Layouts
import Orbisk

// What a list shows in place of rows: a picture, a title, an explanation, and any button written inside it.
Widget {
    id: root

    default property alias content: column.data
    property alias spriteName: emblem.spriteName
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleLabel: heading
    property alias text: message.text
    property alias textKey: message.textKey
    property alias textLabel: message

    implicitWidth: Theme.formWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width, Theme.formWidth)
        spacing: Theme.gapSmall

        Emblem {
            id: emblem
            spriteName: "art_empty"
            size: 128
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gapSmall
        }
        Label { id: heading; role: Theme.Heading; alignment: Label.Center; active: text !== "" }
        Label { id: message; muted: true; alignment: Label.Center; active: text !== "" }
    }
}
