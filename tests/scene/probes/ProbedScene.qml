import QtQuick
import Orbisk

SceneObject {
    SceneObject {
        objectName: "passing"
        HookProbe {}
    }
    Panel {
        objectName: "lasting"
        width: Viewport.width
        HookProbe { m_row: SceneObject { objectName: "row" } }
    }
}
