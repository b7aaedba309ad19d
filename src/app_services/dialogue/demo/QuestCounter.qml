import QtQuick
import QtQuick.Layouts
import Orbisk

// One counter of the quest details: an icon and a text that follows dialogue variables.
SceneObject {
    property alias counter: counter

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.touchTarget
    Layout.fillWidth: true

    QuestDescriptionIconManager { id: counter; icon: picture; textLabel: text }
    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap
        SceneObject { implicitWidth: Theme.iconLarge; implicitHeight: Theme.iconLarge; Sprite { id: picture; anchors.fill: parent } }
        SceneObject { Layout.fillWidth: true; implicitHeight: text.implicitHeight; Label { id: text; dark: true; role: Theme.Heading; anchors.fill: parent } }
    }
}
