#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The tutoring family's own page of the hub. It has nothing of its own to show: the hub hides it with the other
/// content pages and asks whether it is visible.
class ZentorPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace orbisk
