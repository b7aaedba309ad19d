import QtQuick
import QtQuick.Layouts
import Orbisk

// One school of the list: its name, and a lock when joining it waits for the school's approval. The list gives it
// its place and size.
ListRow {
    id: row

    color: cell.selected ? Theme.toneFills[Theme.Primary] : Theme.card

    SchoolSelectCellView { id: cell; nameText: row.label; lockImage: lock; button: element }
    ButtonViewElement { id: element }

    Icon { objectName: "Chosen"; spriteName: "check"; color: Theme.primary; active: cell.selected }
    Icon { id: lock; objectName: "Lock"; spriteName: "lock"; color: Theme.muted; active: false }
}
