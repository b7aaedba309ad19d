#pragma once

#include "geo_game/globe/input/globe_input_controller.h"
#include "geo_game/globe/input/static_touch_collection.h"

namespace orbisk {

/// One finger, or the midpoint of two, drags. Each pixel of a pinch zooms by `ZoomSpeed` times the zoom level.
class TouchGlobeInputController final : public GlobeInputController {
public:
    TouchGlobeInputController() { ZoomSpeed = 0.004f; }

    /// Two fingers closer than so many pixels do not zoom.
    float ZoomDeadZone = 40;

    void Initialize() override;
    GlobeState UpdateGlobeStateFromInput(const GlobeController& controller, const InputFrame& frame) override;
    void ResetInput() override;

private:
    struct Grip {
        glm::vec2 point;
        bool hasNewFinger;
    };

    void ApplyRotation(GlobeState& state, float cameraSize, const InputFrame& frame) override;
    void ApplyZoom(GlobeState& state, const GlobeController& controller, const InputFrame& frame) override;
    bool AllowsInertia(const InputFrame& frame) const override { return frame.Touches.empty(); }

    Grip GripOf(std::size_t touchCount) const;

    StaticTouchCollection m_mainTouches;
    /// Set while a pinch is in progress.
    std::optional<float> m_prevZoomDistance;
    std::size_t m_prevTouchCount = 0;
};

} // namespace orbisk
