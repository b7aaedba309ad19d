import QtQuick
import Orbisk

// A screen with a file of its own, for the stand-ins that name it by its type.
SceneObject {
    property string note: "unset"

    objectName: "later"
    HookProbe {}
}
