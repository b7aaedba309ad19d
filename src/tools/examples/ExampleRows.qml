import QtQuick
import QtQuick.Layouts
import Orbisk

// What an example screen drew this frame: its rows in a column, and those with a place of their own at that place.
Item {
    id: root

    required property var screen
    readonly property bool hasFixed: screen.rows.hasFixed
    // The column keeps left of the fixed places, as the screens lay them out.
    readonly property int columnWidth: hasFixed ? 300 : width

    Layout.fillWidth: true
    implicitWidth: 640
    implicitHeight: Math.max(column.implicitHeight, fixedArea.childrenRect.height + fixedArea.childrenRect.y)

    // qmllint disable unqualified
    component RowView: Loader {
        id: view
        required property int index
        required property int rowKind
        required property string rowText
        required property bool rowEnabled
        required property int rowTone
        sourceComponent: rowKind === 0 ? label : rowKind === 1 ? button : field

        Component {
            id: label
            Label {
                text: view.rowText
                verticalAlignment: Text.AlignTop
                muted: !view.rowEnabled
                color: view.rowTone === 1 ? Theme.danger : muted ? Theme.look(false).muted : Theme.look(false).ink
            }
        }
        Component {
            id: button
            SecondaryButton {
                objectName: view.rowText
                text: view.rowText
                enabled: view.rowEnabled
                onClicked: root.screen.rows.Click(view.index)
            }
        }
        Component {
            id: field
            Input {
                objectName: view.rowKind === 3 ? "Password" : "Field" + view.index
                masked: view.rowKind === 3
                enabled: view.rowEnabled
                Component.onCompleted: text = view.rowText
                onEdited: root.screen.rows.Edit(view.index, text)
            }
        }
    }
    // qmllint enable unqualified

    ColumnLayout {
        id: column
        // A screen that has drawn nothing yet is still at work.
        Label { textKey: "ExamplesWaiting"; muted: true; active: fixedRows.count === 0; Layout.fillWidth: true }
        width: root.columnWidth
        spacing: Theme.gapSmall
        Repeater {
            model: root.screen.rows
            delegate: RowView {
                required property bool rowFixed
                visible: !rowFixed
                Layout.fillWidth: true
                Layout.preferredHeight: rowFixed ? 0 : implicitHeight
            }
        }
    }
    Item {
        id: fixedArea
        anchors.fill: parent
        Repeater {
            id: fixedRows
            model: root.screen.rows
            delegate: RowView {
                required property bool rowFixed
                required property int rowX
                required property int rowY
                required property int rowWidth
                required property int rowHeight
                visible: rowFixed
                x: rowX; y: rowY; width: rowWidth; height: rowFixed ? rowHeight : 0
            }
        }
    }
}
