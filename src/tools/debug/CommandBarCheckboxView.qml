import QtQuick
import QtQuick.Layouts
import Orbisk

// A switch of the command bar.
SceneObject {
    Layout.fillWidth: true
    implicitHeight: toggle.implicitHeight

    CommandBarCheckbox { m_toggle: toggle; m_label: toggle.label }

    CheckBox { id: toggle; width: parent.width; dark: true }
}
