import QtQuick
import QtQuick.Layouts
import Orbisk

// A text of the command bar; it takes effect when the editing ends.
SceneObject {
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    CommandBarStringField { m_input: field; m_label: caption }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 4
        Label { id: caption; role: Theme.Caption; Layout.fillWidth: true }
        Input { id: field; objectName: "Field"; Layout.fillWidth: true; dark: true }
    }
}
