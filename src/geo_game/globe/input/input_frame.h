#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace orbisk {

struct GlobeTouch {
    int FingerId = 0;
    glm::vec2 Position{};
};

/// What the player does to the globe in one frame. Positions are in reference units from the bottom left corner.
struct InputFrame {
    /// Seconds of game time since the last frame.
    float FrameTime = 0;
    glm::vec2 PointerPosition{};
    bool IsPrimaryHeld = false;
    bool IsMouseOnUI = false;
    /// Forward is positive.
    float WheelSteps = 0;
    std::vector<GlobeTouch> Touches;
};

} // namespace orbisk
