#pragma once

#include <QPointF>

namespace orbisk {

class SceneObject;

/// What the pointer and the keyboard tell an object and its enabled components. An object takes part once it has a
/// `hitArea`, or holds a Qt Quick item that accepts the mouse. `Notifications` says who is being notified and why.
class InputReceiver {
public:
    virtual ~InputReceiver() = default;

    virtual void OnHover(bool /*isOver*/) {}
    /// The release reaches the pressed object wherever the pointer has gone.
    virtual void OnPress(bool /*isPressed*/) {}
    /// Pressed and released over this object, without scrolling a list meanwhile. Any mouse button, or a finger.
    virtual void OnClick() {}
    /// Follows the second `OnClick`.
    virtual void OnDoubleClick() {}
    /// A press selects its object, after `OnPress`; the object selected before hears of it first.
    virtual void OnSelect(bool /*isSelected*/) {}
    /// In steps of the wheel; away from the user is positive.
    virtual void OnScroll(float /*steps*/) {}
    virtual void OnTooltip(bool /*isShown*/) {}

    virtual void OnDragStart() {}
    /// In reference units, y up.
    virtual void OnDrag(QPointF /*delta*/) {}
    virtual void OnDragEnd() {}
    /// These three go to the object under the pointer while another is dragged.
    virtual void OnDragOver(SceneObject* /*dragged*/) {}
    virtual void OnDragOut(SceneObject* /*dragged*/) {}
    virtual void OnDrop(SceneObject* /*dragged*/) {}

    /// These two go to the selected object; the arrow keys navigate.
    virtual void OnKey(Qt::Key) {}
    virtual void OnNavigate(Qt::Key) {}
};

} // namespace orbisk
