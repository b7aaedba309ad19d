import QtQuick
import QtQuick.Layouts
import Orbisk

// One choice of a filter's list.
ListRow {
    id: row

    implicitHeight: 50
    onClicked: item.OnSelectCallback()
    SelectorItem { id: item; label: row.label; checkSprite: check }
    Item { implicitWidth: 1; Layout.fillWidth: true }
    Icon { id: check; spriteName: "check"; color: Theme.primary; active: false }
}
