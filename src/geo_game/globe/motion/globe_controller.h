#pragma once

#include "geo_game/globe/input/mouse_globe_input_controller.h"
#include "geo_game/globe/input/touch_globe_input_controller.h"
#include "geo_game/globe/motion/globe_animation.h"
#include "geo_game/globe/motion/globe_projection.h"
#include "geo_game/globe/motion/globe_state_limit.h"
#include "geo_game/globe/published.h"

namespace orbisk {

enum class GlobeInputMethod { Mouse, Touch };

/// The one owner of the globe's view. Each frame it takes the next view from the flight or else from the input, and
/// turns the globe and sets the camera. Main thread only.
class GlobeController : public Published<GlobeController> {
public:
    explicit GlobeController(GlobeInputMethod inputMethod = GlobeInputMethod::Mouse);

    glm::vec3 LatitudeAxis{1, 0, 0};
    glm::vec3 LongitudeAxis{0, 1, 0};
    GlobeStateLimit CurrentGlobeLimit = GlobeStateLimit::Default;
    GlobeState DefaultGlobeState;
    orbisk::MapCamera MapCamera;
    GlobeAnimation Animation{*this};

    /// The templates of `CurrentInputController`, which is a copy of one of them and never null.
    MouseGlobeInputController MouseInputController;
    TouchGlobeInputController TouchInputController;
    std::unique_ptr<GlobeInputController> CurrentInputController;

    /// For each axis, the zoom level at which one world unit fills the screen.
    glm::vec2 ZoomLevelToMaxObjectSizeRatio{};

    const GlobeState& CurrentGlobeState() const { return m_currentGlobeState; }
    /// The globe follows in the next frame, through the input and the limit.
    void SetCurrentGlobeState(const GlobeState& state) { m_currentGlobeState = state; }
    /// The globe follows at once.
    void ApplyGlobeState(const GlobeState& state);
    /// Returns to `DefaultGlobeState`: in a flight, or in the next frame if the time is 0.
    void ResetGlobeState(float animationTime);

    glm::vec3 GetCenterPoint() const { return {}; }
    GlobeProjection Projection() const { return {m_rotation, MapCamera}; }
    /// The globe on this screen, were it standing as in `state`.
    GlobeProjection ProjectionOf(const GlobeState& state) const;

    void InitializeInputMethod();
    void SetScreenSize(glm::vec2 size);
    void Update(const InputFrame& frame);

private:
    GlobeInputMethod m_inputMethod;
    GlobeState m_currentGlobeState;
    glm::mat3 m_rotation{1};
};

} // namespace orbisk
