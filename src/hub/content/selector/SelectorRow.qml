import QtQuick
import Orbisk

// One choice of a filter's list.
ListRow {
    implicitHeight: 50
    onClicked: item.OnSelectCallback()
    SelectorItem { id: item; label: rowLabel; checkSprite: check }
    Label { id: rowLabel; anchors { left: parent.left; leftMargin: Theme.gap; right: check.left; verticalCenter: parent.verticalCenter } overflow: Label.Elide }
    Icon { id: check; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } spriteName: "check"; active: false }
}
