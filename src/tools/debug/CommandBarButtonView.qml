import QtQuick
import QtQuick.Layouts
import Orbisk

// A button of the command bar, in the colour that its command asks for.
SceneObject {
    Layout.fillWidth: true
    implicitHeight: Theme.controlHeight

    CommandBarButton { m_button: button; m_label: caption }

    ButtonBase {
        id: button
        anchors.fill: parent
        target: face
        label: caption
        Box { id: face; anchors.fill: parent; radius: Theme.radiusSmall }
        Label { id: caption; anchors.centerIn: parent; role: Theme.Strong }
    }
}
