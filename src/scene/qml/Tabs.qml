import QtQuick
import QtQuick.Layouts
import Orbisk

// A row of chips, which wraps when it is too long. Give the chips one `group` to make them tabs.
Flow {
    spacing: Theme.gapSmall
    Layout.fillWidth: true
    Accessible.role: Accessible.PageTabList
}
