import QtQuick
import QtQuick.Layouts
import Orbisk

// A caption over a value, on a row of the school page.
SceneObject {
    property alias captionKey: caption.textKey
    property alias label: value

    Layout.fillWidth: true
    implicitHeight: lineColumn.implicitHeight

    ColumnLayout {
        id: lineColumn
        width: parent.width
        spacing: 2

        Label { id: caption; role: Theme.Caption; muted: true }
        Label { id: value; maxLines: 4 }
    }
}
