#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// Tells the pupil that a page could not be opened, as where the device has nothing to open it with.
class LinkNotOpenedPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DoButtonOkPressed() { Hide(); }
};

} // namespace orbisk
