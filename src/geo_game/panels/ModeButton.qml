import QtQuick
import QtQuick.Layouts
import Orbisk

// One mode: its picture, name and hint; a quiz also shows how many continents have their star.
CardButton {
    id: root

    property string mode
    property string spriteName
    property bool hasStars: false
    property alias clickable: clickable

    objectName: mode
    implicitHeight: Theme.rowHeight + Theme.gapSmall
    Layout.fillWidth: true
    label: name

    GameModeClickable { id: clickable; mode: root.mode; starProgressFillSprite: starFill; starTextLabel: stars }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Emblem { spriteName: root.spriteName; size: 48 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label { id: name; textKey: root.mode; role: Theme.Strong; overflow: Label.Elide; Layout.fillWidth: true }
            Label { textKey: root.mode + "_hint"; role: Theme.Caption; maxLines: 2; Layout.fillWidth: true }
        }
        RowLayout {
            visible: root.hasStars
            spacing: Theme.gapSmall / 2
            Sprite {
                spriteName: "star"; size: 32; color: Theme.look(true).line
                Sprite { id: starFill; anchors.fill: parent; spriteName: "star"; color: Theme.star; fill: Graphic.Radial; fillAmount: 0 }
            }
            Label { id: stars; objectName: "Stars"; role: Theme.Strong; overflow: Label.ResizeFreely }
        }
    }
}
