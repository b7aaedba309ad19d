#pragma once

#include "scene/objects/component.h"

namespace orbisk {

/// Keeps the game in front of the hub, except while the pupil is in the hub's games list, which the main menu opens.
/// It sits on the game's root panel.
class GeoGameStage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(GeoGameStage)

    AUTHORED(int, FrontDepth)
    AUTHORED(int, BackDepth)

    void SendBehindHub();
    void BringToFront();

private:
    void OnCreate() override;
};

} // namespace orbisk
