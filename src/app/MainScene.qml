import QtQuick
import Orbisk

// Everything that the application shows. Each feature is one panel that fills the screen and holds its own screens;
// `Layer` orders them.
SceneObject {
    Rectangle { anchors.fill: parent; color: Theme.skyTop }
    GeoGame {}
    Hub {}
    Analytics {}
    DebugTools {}
}
