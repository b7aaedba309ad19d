#pragma once

#include "geo_game/globe/input/globe_input_controller.h"

namespace orbisk {

/// The primary button drags. A wheel step zooms by `ZoomSpeed` times the square root of the zoom level.
class MouseGlobeInputController final : public GlobeInputController {
public:
    MouseGlobeInputController() { ZoomSpeed = 0.6f; }

private:
    void ApplyRotation(GlobeState& state, float cameraSize, const InputFrame& frame) override;
    void ApplyZoom(GlobeState& state, const GlobeController& controller, const InputFrame& frame) override;
};

} // namespace orbisk
