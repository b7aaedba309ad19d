import QtQuick
import Orbisk

// The night sky and the globe, with its countries and controllers. Put it behind everything else of the game.
GlobeItem {
    objectName: "Globe"
    anchors.fill: parent
    hitArea: true
    colors: Theme.globe

    SceneObject {
        objectName: "MapPanel"
        MapPanel { startsShown: false; controlGameObjectState: false }
    }
}
