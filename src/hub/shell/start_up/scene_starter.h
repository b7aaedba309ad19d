#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Uncovers the screen and, a little later, opens the catalogue.
/// It has to start after the fader, and before the controller, which then restores the session behind its blocker.
class start_KARDUN_206 : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneStarter)

public:
    /// The setting for the seconds between the start of the uncovering and the catalogue.
    static constexpr char OPEN_DELAY_SETTING[] = "hub.open_delay";

private:
    void Start() override;
    Task OpenHub();
};

} // namespace orbisk
