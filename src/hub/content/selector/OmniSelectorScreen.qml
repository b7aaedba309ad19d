import QtQuick
import Orbisk

// The hub's one drop-down list, over everything but the dialogs. A tap beside it closes it.
Panel {
    anchors.fill: parent
    active: false

    OmniSelector { id: selector; selectorScrollPanel: list; selectorScrollView: scroll; selectorGrid: rows; upperScrollArrow: upper; lowerScrollArrow: lower; rowTemplate: SelectorRow {} }
    FilterForOmniSelectorManager {}

    // The list lies within the modal, so that Tab goes through its rows.
    Modal {
        objectName: "Outside"
        anchors.fill: parent
        onClicked: selector.OnMissclickCallback()
        onEscaped: selector.OnMissclickCallback()

        Box {
            id: list
            objectName: "List"
            color: Theme.card
            radius: Theme.radiusSmall
            hitArea: true
            Shadow {}
            // The list is 50 units a row, so the rows take all of it.
            ScrollView {
                id: scroll
                anchors.fill: parent
                padding: 0
                clip: true
                Table { id: rows; width: parent.width }
            }
            // Hints that more rows lie beyond the list's edges.
            Icon { id: upper; objectName: "UpperArrow"; spriteName: "chevron_up"; size: 16; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter } }
            Icon { id: lower; objectName: "LowerArrow"; spriteName: "chevron_down"; size: 16; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        }
    }
}
