import QtQuick
import Orbisk

// Holds the hub's panels, which are its children, and their manager.
Panel {
    anchors.fill: parent
    depth: Layer.Hub

    PanelManager { base_ui_root: Viewport; m_root_transform: Viewport }
}
