/*
 * Keeps the view, the rotation and the camera in step: a view from the flight or from the input
 * goes through ApplyGlobeState, which sets all three. Only views from the input pass the limit.
 */
#include "geo_game/globe/motion/globe_controller.h"

#include "geo_game/globe/motion/continent_view.h"

#include <glm/gtc/quaternion.hpp>

namespace orbisk {

GlobeController::GlobeController(GlobeInputMethod inputMethod)
    : DefaultGlobeState(ContinentView::Of(ContinentType::AllWorld).State), m_inputMethod(inputMethod)
{
    // The camera needs its zoom level from the view, and Update needs the input controller that
    // the last call makes.
    ApplyGlobeState(DefaultGlobeState);
    SetScreenSize(MapCamera.ScreenSize);
    InitializeInputMethod();
}

void GlobeController::ApplyGlobeState(const GlobeState& state)
{
    const GlobeProjection projection = ProjectionOf(state);
    m_rotation = projection.Rotation;
    MapCamera = projection.Camera;
    m_currentGlobeState = state;
}

GlobeProjection GlobeController::ProjectionOf(const GlobeState& state) const
{
    // The right factor acts first: the globe spins about its own axis and is then tipped towards
    // the viewer. The other way round, the pole would lean sideways.
    const glm::quat tip = glm::angleAxis(glm::radians(state.Latitude()), LatitudeAxis);
    const glm::quat spin = glm::angleAxis(glm::radians(state.Longitude()), LongitudeAxis);
    GlobeProjection projection{glm::mat3_cast(tip * spin), MapCamera};
    projection.Camera.OrthographicSize = state.ZoomLevel();
    return projection;
}

void GlobeController::ResetGlobeState(float animationTime)
{
    if (animationTime > 0)
        Animation.PlayChangeStateAnimation(DefaultGlobeState, animationTime);
    else
        SetCurrentGlobeState(DefaultGlobeState);
}

void GlobeController::InitializeInputMethod()
{
    // Being a copy, the controller sees later changes to its template only after another call of
    // this method, which also drops a drag under way.
    if (m_inputMethod == GlobeInputMethod::Touch)
        CurrentInputController = std::make_unique<TouchGlobeInputController>(TouchInputController);
    else
        CurrentInputController = std::make_unique<MouseGlobeInputController>(MouseInputController);
    CurrentInputController->Initialize();
}

void GlobeController::SetScreenSize(glm::vec2 size)
{
    // At least 1 pixel each way, because the size is a divisor here and in the zoom towards the
    // pointer.
    MapCamera.ScreenSize = glm::max(size, 1.f);
    const orbisk::MapCamera atUnitZoom{1, MapCamera.ScreenSize};
    ZoomLevelToMaxObjectSizeRatio = atUnitZoom.PixelsPerUnit() / atUnitZoom.ScreenSize;
}

void GlobeController::Update(const InputFrame& frame)
{
    // The view is applied even in a frame without input, which is how one from
    // SetCurrentGlobeState reaches the rotation and the camera.
    if (Animation.IsPlaying())
        Animation.Update(frame.FrameTime);
    else
        ApplyGlobeState(CurrentGlobeLimit.ApplyLimit(CurrentInputController->UpdateGlobeStateFromInput(*this, frame)));
}

} // namespace orbisk
