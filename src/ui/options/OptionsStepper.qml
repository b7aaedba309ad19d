import QtQuick
import QtQuick.Layouts
import Orbisk

// An option whose level stands between two buttons, `less` and `more`.
OptionsRow {
    property alias less: lessSlot.data
    property alias more: moreSlot.data
    property alias valueLabel: level

    RowLayout {
        anchors.fill: parent

        Item { id: lessSlot; implicitWidth: Theme.touchTarget; implicitHeight: Theme.touchTarget }
        Label { id: level; objectName: "Level"; role: Theme.Strong; alignment: LabelBase.Center; overflow: LabelBase.Elide }
        Item { id: moreSlot; implicitWidth: Theme.touchTarget; implicitHeight: Theme.touchTarget }
    }
}
