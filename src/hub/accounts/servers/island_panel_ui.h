#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The island's page of the hub. The hub hides it with its other pages; a host that has an island shows it.
class IslandPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace orbisk
