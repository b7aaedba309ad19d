import QtQuick
import Orbisk

// The question mark in the top right corner, beside the pause button, which opens the tutorial.
GamePanel {
    objectName: "TutorialButtonPanel"
    depth: Layer.Bar

    TutorialButtonPanel { startsShown: true }
    IconButton {
        objectName: "Help"; spriteName: "question"; textKey: "geo_how_to_play"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap; rightMargin: Theme.gap + Theme.controlHeight + Theme.gapSmall }
        implicitHeight: Theme.controlHeight
        GenericClickable {}
    }
}
