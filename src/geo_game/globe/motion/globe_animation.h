#pragma once

#include "geo_game/globe/motion/globe_state.h"
#include "platform/runtime/event.h"

namespace orbisk {

class GlobeController;

/// Flies the globe to a view, at constant speed and past any limit. Input is ignored meanwhile.
class GlobeAnimation {
public:
    explicit GlobeAnimation(GlobeController& controller) : m_controller(controller) {}

    /// Raised when a flight ends or is cut off.
    Event<> OnAnimationFinished;

    bool IsPlaying() const { return m_isPlaying; }

    /// Cuts off a running flight, and starts from wherever the globe stands.
    void PlayChangeStateAnimation(const GlobeState& state, float animationTimeSeconds);
    void PlayZoomOutAnimation(float zoomLevel, float animationTimeSeconds);
    /// Ends the flight where it is.
    void StopChangeStateAnimation();
    /// Ends the flight at its target.
    void FinishChangeStateAnimation();

    void Update(float frameTime);

private:
    GlobeController& m_controller;
    bool m_isPlaying = false;
    float m_animationTimeSeconds = 0;
    float m_interpolationCoef = 0;
    GlobeState m_originalState;
    GlobeState m_targetState;
};

} // namespace orbisk
