#pragma once

#include <QPointF>

#include <vector>

namespace orbisk {

class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// Stays the same for as long as the finger is down.
    int fingerId = 0;
    QPointF position;
    TouchPhase phase = TouchPhase::Began;
};

/// The mouse and the fingers as they were at the start of this frame. The first finger also acts as the left button.
/// Places are in the world: reference units, y up, from the bottom left corner of the screen.
namespace Pointer {

QPointF Position();

/// Also in the frame of a click that was over before the frame began.
bool IsHeld(Qt::MouseButton button = Qt::LeftButton);
bool WentDown(Qt::MouseButton button = Qt::LeftButton);
bool WentUp(Qt::MouseButton button = Qt::LeftButton);

/// Since the previous frame; away from the user is positive.
float WheelSteps();

/// In the order in which they came down. A finger is listed once more, as `Ended`, after it has lifted.
const std::vector<Touch>& Touches();

/// The object that a press at `position` would reach, or null.
SceneObject* ObjectAt(QPointF position);
bool IsOverWidget();

} // namespace Pointer
} // namespace orbisk
