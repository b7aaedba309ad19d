import QtQuick
import QtQuick.Layouts
import Orbisk

Box {
    implicitHeight: 1
    color: Theme.look(dark).line
    Layout.fillWidth: true
}
