import QtQuick
import QtQuick.Layouts
import Orbisk

// One line of the country card: a small picture, a caption and the fact, which a localizer fills.
RowLayout {
    property alias captionKey: caption.textKey
    property alias spriteName: picture.spriteName
    property alias label: fact

    spacing: Theme.gap
    Layout.fillWidth: true

    Icon { id: picture; color: Theme.look(true).accent; Layout.alignment: Qt.AlignTop; Layout.topMargin: 2 }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true
        Label { id: caption; role: Theme.Caption; Layout.fillWidth: true }
        Label { id: fact; role: Theme.Body; Layout.fillWidth: true }
    }
}
