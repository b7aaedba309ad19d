/*
 * Turns the held button into a grab, then drags, then a release, and the wheel into a zoom at the
 * pointer.
 */
#include "geo_game/globe/input/mouse_globe_input_controller.h"

#include "geo_game/globe/motion/globe_controller.h"

#include <cmath>

namespace orbisk {

void MouseGlobeInputController::ApplyRotation(GlobeState& state, float cameraSize, const InputFrame& frame)
{
    if (!frame.IsPrimaryHeld)
        Release();
    else if (IsDragging())
        DragTo(state, frame.PointerPosition, cameraSize);
    else
        Grab(frame.PointerPosition, frame);
}

void MouseGlobeInputController::ApplyZoom(GlobeState& state, const GlobeController& controller, const InputFrame& frame)
{
    if (frame.IsMouseOnUI)
        return;
    // One step forward at level 25 gives 0.6 * 5 = 3, which brings the level to 22.
    const float step = frame.WheelSteps * ZoomSpeed * std::sqrt(controller.MapCamera.OrthographicSize);
    ZoomAt(state, controller, frame.PointerPosition, step);
}

} // namespace orbisk
