/*
 * Works out the next view on a copy of the current one: first the drag, then the zoom, then the
 * inertia. Derived classes decide from the input when to call Grab, DragTo, Release and ZoomAt.
 * The last step of a drag is kept, and the inertia replays it with fading strength.
 */
#include "geo_game/globe/input/globe_input_controller.h"

#include "geo_game/globe/motion/globe_controller.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

void GlobeInputController::SetControllerEnabledState(bool isRotationEnabled, bool isZoomEnabled)
{
    IsRotationEnabled = isRotationEnabled;
    IsZoomEnabled = isZoomEnabled;
}

GlobeState GlobeInputController::UpdateGlobeStateFromInput(const GlobeController& controller, const InputFrame& frame)
{
    GlobeState state = controller.CurrentGlobeState();
    if (controller.Animation.IsPlaying()) {
        m_isDragging = false;
        return state;
    }

    if (IsRotationEnabled)
        ApplyRotation(state, controller.MapCamera.OrthographicSize, frame);
    else
        m_isDragging = false;
    if (IsZoomEnabled)
        ApplyZoom(state, controller, frame);
    if (AllowsInertia(frame))
        ApplyInertia(state, frame.FrameTime);
    return state;
}

void GlobeInputController::ResetInput()
{
    m_isDragging = false;
    m_dragPoint = {};
    m_prevRotationDelta = {};
    m_currentRotationInertiaTime = 0;
}

float GlobeInputController::InertiaFadeFunction(float time, float fadeDuration)
{
    // Testing for 0 first gives full strength at the start even if the duration is 0. After 0.5
    // seconds about 0.22 is left.
    if (time == 0)
        return 1;
    return time >= fadeDuration ? 0 : std::min(std::exp(-3 * time), 1.f);
}

void GlobeInputController::Grab(glm::vec2 point, const InputFrame& frame)
{
    if (frame.IsMouseOnUI)
        return;
    m_isDragging = true;
    m_dragPoint = point;
    // Or a tap that lasts a single frame would fling the globe again with the step of the drag before it.
    m_prevRotationDelta = {};
}

void GlobeInputController::DragTo(GlobeState& state, glm::vec2 point, float cameraSize)
{
    // Old point minus new, so the ground follows the pointer: 10 pixels to the right at zoom level
    // 47 and speed 0.004 give -1.88 degrees of longitude.
    m_prevRotationDelta = (m_dragPoint - point) * (RotationSpeed * cameraSize);
    m_dragPoint = point;
    state.Turn(m_prevRotationDelta.y, m_prevRotationDelta.x);
}

void GlobeInputController::Release()
{
    // Release may be called in each frame without a press. Restarting the time without this check
    // would keep the globe spinning for good.
    if (m_isDragging)
        m_currentRotationInertiaTime = 0;
    m_isDragging = false;
}

void GlobeInputController::ZoomAt(GlobeState& state, const GlobeController& controller, glm::vec2 point,
                                  float step) const
{
    state.SetZoomLevel(state.ZoomLevel() - step);
    // Past the zoom limit the sideways move is left out, or zooming on at the end of the range
    // would still shift the globe.
    if (controller.CurrentGlobeLimit.IsInZoomLimit(state))
        MoveToZoom(state, point / controller.MapCamera.ScreenSize, step);
}

void GlobeInputController::MoveToZoom(GlobeState& state, glm::vec2 screenShare, float zoomDelta) const
{
    // Maps the screen to -1 to 1 with 0 in the middle, so a step of 2 at the right edge moves 3.2
    // degrees east.
    const glm::vec2 move = (2.f * screenShare - 1.f) * (ZoomMoveFactor * zoomDelta);
    state.Turn(move.y, move.x);
}

void GlobeInputController::ApplyInertia(GlobeState& state, float frameTime)
{
    const float duration = RotationInertiaDurationSeconds;
    m_currentRotationInertiaTime = std::max(std::min(m_currentRotationInertiaTime + frameTime, duration), 0.f);
    // Scaled by the frame time to keep the speed alike at any frame rate. The first frame of 1/60
    // second after a release replays 36 / 60 * 0.95, about 0.57 of the last step.
    const float strength =
        RotationInertiaFactor * frameTime * InertiaFadeFunction(m_currentRotationInertiaTime, duration);
    state.Turn(m_prevRotationDelta.y * strength, m_prevRotationDelta.x * strength);
}

} // namespace orbisk
