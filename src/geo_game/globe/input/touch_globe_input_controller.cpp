/*
 * Steers the globe with the two fingers that the slots follow. The slots are updated first, then
 * the base class calls the rotation and the zoom, which both read them through the same grip.
 */
#include "geo_game/globe/input/touch_globe_input_controller.h"

#include "geo_game/globe/motion/globe_controller.h"

#include <glm/geometric.hpp>

namespace orbisk {

void TouchGlobeInputController::Initialize()
{
    // Until this runs there are no slots, and reading one throws, so it must come before the first
    // update.
    m_mainTouches = StaticTouchCollection(2);
}

GlobeState TouchGlobeInputController::UpdateGlobeStateFromInput(const GlobeController& controller,
                                                                const InputFrame& frame)
{
    m_mainTouches.UpdateTouches(frame.Touches);
    return GlobeInputController::UpdateGlobeStateFromInput(controller, frame);
}

void TouchGlobeInputController::ResetInput()
{
    // The slots keep their fingers. One that is still down is not new, but it is grabbed afresh
    // because the drag is gone.
    GlobeInputController::ResetInput();
    m_prevZoomDistance.reset();
    m_prevTouchCount = 0;
}

TouchGlobeInputController::Grip TouchGlobeInputController::GripOf(std::size_t touchCount) const
{
    const auto& [first, isFirstNew] = m_mainTouches[0];
    const auto& [second, isSecondNew] = m_mainTouches[1];
    if (touchCount == 1 && first)
        return {first->Position, isFirstNew};
    if (touchCount > 1 && first && second)
        return {(first->Position + second->Position) / 2.f, isFirstNew || isSecondNew};
    // A drag to the point where it already is moves nothing.
    return {DragPoint(), false};
}

void TouchGlobeInputController::ApplyRotation(GlobeState& state, float cameraSize, const InputFrame& frame)
{
    const std::size_t count = frame.Touches.size();
    const Grip grip = GripOf(count);
    // A change of fingers makes the grip leap, say from (100, 100) to the midpoint (200, 100), so
    // the globe is grabbed again there instead of being dragged along.
    if (count == 0)
        Release();
    else if (grip.hasNewFinger || !IsDragging() || count != m_prevTouchCount)
        Grab(grip.point, frame);
    else
        DragTo(state, grip.point, cameraSize);
    m_prevTouchCount = count;
}

void TouchGlobeInputController::ApplyZoom(GlobeState& state, const GlobeController& controller, const InputFrame& frame)
{
    const auto& first = m_mainTouches[0].CurrentTouch;
    const auto& second = m_mainTouches[1].CurrentTouch;
    if (!first || !second) {
        m_prevZoomDistance.reset();
        return;
    }

    const float distance = glm::distance(first->Position, second->Position);
    if (distance < ZoomDeadZone)
        return;

    const Grip grip = GripOf(frame.Touches.size());
    // The first frame of a pinch and a changed finger have no distance to compare with, so they
    // zoom by 0. From 100 to 110 pixels at level 47, the step is 10 * 0.004 * 47 = 1.88.
    const float spread = grip.hasNewFinger ? 0 : distance - m_prevZoomDistance.value_or(distance);
    m_prevZoomDistance = distance;
    ZoomAt(state, controller, grip.point, spread * ZoomSpeed * controller.MapCamera.OrthographicSize);
}

} // namespace orbisk
