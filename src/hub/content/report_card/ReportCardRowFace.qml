import QtQuick
import QtQuick.Layouts
import Orbisk

// The look of a subject on the report card: its icon, name, figure and bar, a part set in below its root. A root row
// can fold its parts away. Every row stands at the same pitch, the gap below it included.
ButtonBase {
    id: row

    property bool isSub: false
    property alias item: item

    implicitHeight: Theme.rowHeight + Theme.gapSmall
    onClicked: item.DoClick()

    ReportCardCategoryItemBase {
        id: item
        m_selectSprite: selected; m_back_Sprite: back; m_categorySprite: icon; m_categoryBackSprite: iconBack
        m_categoryNameLabel: name; m_expLabel: figure; m_expProgressBar: bar; m_progressBackSprite: bar.track; m_progresSprite: bar.bar
        m_foldButton: fold; m_foldButtonSprite: fold.icon; m_limitBack: limit; m_limitBackSprite: limit; m_limitLabel: limit.label
        m_mainButton: row
    }

    Box { anchors { fill: back } radius: Theme.radiusSmall; color: Theme.card }
    // The theme's colour, softened so that dark text stays readable on every subject.
    Box { id: back; anchors { fill: parent; leftMargin: row.isSub ? Theme.gapLarge : 0; bottomMargin: Theme.gapSmall } radius: Theme.radiusSmall; color: Theme.card; opacity: row.isSub ? 0.35 : 0.6 }
    // Hover and press show the theme's own colour over the row.
    Box { anchors.fill: back; radius: Theme.radiusSmall; color: row.tint; opacity: row.pressed ? 0.45 : row.hovered ? 0.25 : 0 }
    Box { id: selected; anchors.fill: back; radius: Theme.radiusSmall; color: "transparent"; border.width: 3; border.color: Theme.primary; active: false }

    RowLayout {
        anchors { fill: back; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Box {
            id: iconBack
            implicitWidth: row.isSub ? 40 : 48; implicitHeight: implicitWidth; radius: width / 2
            Sprite { id: icon; anchors.centerIn: parent; width: parent.width * 0.7; height: width; spriteName: "000_default" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Label { id: name; objectName: "Name"; role: row.isSub ? Theme.Body : Theme.Strong; overflow: Label.Elide; Layout.fillWidth: true }
                Badge { id: limit; objectName: "Period"; active: false }
                // The figure of a root subject is light: a shaded ground keeps it readable on the pale subjects too.
                Box {
                    implicitWidth: figure.implicitWidth + (row.isSub ? 0 : Theme.gapSmall * 2)
                    implicitHeight: figure.implicitHeight + (row.isSub ? 0 : 4)
                    radius: height / 2
                    color: row.isSub ? "transparent" : Qt.rgba(0, 0, 0, 0.3)
                    Label { id: figure; objectName: "Figure"; anchors.centerIn: parent; role: Theme.Caption }
                }
            }
            ProgressBar { id: bar; Layout.fillWidth: true; implicitHeight: 8 }
        }
        // A shaded ground, so that the arrow in the theme's light button colour stands out on every subject.
        IconButton { id: fold; objectName: "Fold"; spriteName: "chevron_down"; textKey: "report_card_fold"; active: false; normalColor: Qt.rgba(0, 0, 0, 0.22); hoverColor: Qt.rgba(0, 0, 0, 0.32); pressedColor: Qt.rgba(0, 0, 0, 0.42); onClicked: item.DoFoldClick() }
    }
}
