import QtQuick
import Orbisk

// Everything that the application shows. Each feature is one panel that fills the screen and holds its own screens;
// `Layer` orders them.
SceneObject {
    // Hands out the bundled assets, such as the hub's icons; the hub does not start without it.
    AssetsProvider {}
    Rectangle { anchors.fill: parent; color: Theme.skyTop }
    GeoGame { enabled: !hub.coversTheGame; visible: !hub.hidesTheGame }
    Hub { id: hub }
    Analytics {}
    // Only a development build can open them, so only there are they built.
    Deferred { name: "DebugTools"; screen: "DebugTools" }
}
