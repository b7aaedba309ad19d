/*
 * Flies the controller from the view at the start to a target by a share that grows with the frame
 * time, and raises an event at the end.
 */
#include "geo_game/globe/motion/globe_animation.h"

#include "geo_game/globe/motion/globe_controller.h"

namespace orbisk {

void GlobeAnimation::PlayChangeStateAnimation(const GlobeState& state, float animationTimeSeconds)
{
    if (m_isPlaying)
        StopChangeStateAnimation();

    m_animationTimeSeconds = animationTimeSeconds;
    m_targetState = state;
    // Read after the old flight has been stopped, since a listener to its end may have moved the
    // globe.
    m_originalState = m_controller.CurrentGlobeState();
    m_interpolationCoef = 0;
    m_isPlaying = true;
    m_controller.CurrentInputController->ResetInput();
}

void GlobeAnimation::PlayZoomOutAnimation(float zoomLevel, float animationTimeSeconds)
{
    GlobeState state = m_controller.CurrentGlobeState();
    state.SetZoomLevel(zoomLevel);
    PlayChangeStateAnimation(state, animationTimeSeconds);
}

void GlobeAnimation::StopChangeStateAnimation()
{
    // Cleared before the event, so that a listener can start another flight from within it.
    m_isPlaying = false;
    m_interpolationCoef = 0;
    OnAnimationFinished.Raise();
}

void GlobeAnimation::FinishChangeStateAnimation()
{
    m_controller.ApplyGlobeState(m_targetState);
    StopChangeStateAnimation();
}

void GlobeAnimation::Update(float frameTime)
{
    if (!m_isPlaying)
        return;

    m_controller.ApplyGlobeState(GlobeState::Lerp(m_originalState, m_targetState, m_interpolationCoef));
    // The share grows after it is used: a flight of 1 second in frames of 0.25 shows 0, 0.25 and
    // 0.5, and the fourth update lands on the target. A time of 0 lands in the first.
    m_interpolationCoef = m_animationTimeSeconds > 0 ? m_interpolationCoef + frameTime / m_animationTimeSeconds : 1;
    if (m_interpolationCoef >= 1 || m_originalState == m_targetState)
        FinishChangeStateAnimation();
}

} // namespace orbisk
