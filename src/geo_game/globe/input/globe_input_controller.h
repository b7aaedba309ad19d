#pragma once

#include "geo_game/globe/input/input_frame.h"
#include "geo_game/globe/motion/globe_state.h"

namespace orbisk {

class GlobeController;

/// Turns input into the globe's next view: a drag turns it and leaves it spinning, and a zoom pulls it towards the
/// pointer.
class GlobeInputController {
public:
    virtual ~GlobeInputController() = default;

    bool IsRotationEnabled = true;
    bool IsZoomEnabled = true;
    /// Degrees for each pixel and each unit of zoom level. This value keeps the ground under the finger.
    float RotationSpeed = 0.004f;
    float ZoomSpeed = 0;
    /// Degrees that a zoom step of one unit at the edge of the screen moves the globe.
    float ZoomMoveFactor = 1.6f;
    float RotationInertiaDurationSeconds = 1.5f;
    float RotationInertiaFactor = 36;

    void SetControllerEnabledState(bool isRotationEnabled, bool isZoomEnabled);

    virtual void Initialize() {}
    virtual GlobeState UpdateGlobeStateFromInput(const GlobeController& controller, const InputFrame& frame);
    /// Drops the drag, the zoom gesture and the inertia.
    virtual void ResetInput();

    static float InertiaFadeFunction(float time, float fadeDuration);

protected:
    virtual void ApplyRotation(GlobeState& state, float cameraSize, const InputFrame& frame) = 0;
    virtual void ApplyZoom(GlobeState& state, const GlobeController& controller, const InputFrame& frame) = 0;
    virtual bool AllowsInertia(const InputFrame&) const { return true; }

    bool IsDragging() const { return m_isDragging; }
    glm::vec2 DragPoint() const { return m_dragPoint; }
    /// Takes hold of the globe without moving it, unless the pointer is over a widget.
    void Grab(glm::vec2 point, const InputFrame& frame);
    void DragTo(GlobeState& state, glm::vec2 point, float cameraSize);
    /// Ends a drag, if there is one, and lets its inertia begin.
    void Release();

    void ZoomAt(GlobeState& state, const GlobeController& controller, glm::vec2 point, float step) const;

private:
    void MoveToZoom(GlobeState& state, glm::vec2 screenShare, float zoomDelta) const;
    void ApplyInertia(GlobeState& state, float frameTime);

    bool m_isDragging = false;
    glm::vec2 m_dragPoint{};
    /// The last step of the drag, in degrees east and north.
    glm::vec2 m_prevRotationDelta{};
    float m_currentRotationInertiaTime = 0;
};

} // namespace orbisk
