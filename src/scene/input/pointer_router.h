#pragma once

#include "platform/runtime/clock.h"
#include "scene/objects/ref.h"

#include <QPointF>

#include <map>
#include <optional>

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

namespace orbisk {

class SceneObject;
class UiRoot;

/// Whether a press on `object` at `position` now goes nowhere: it is the second tap of a quick pair whose first was in
/// a dialog and close by, and `object` lies in a dialog that came up after that, such as the answer that replaced a
/// question. A tap further away is aimed, such as one on the dialog that comes back when the one over it closes.
/// Without a position, whether a tap anywhere could go nowhere.
bool IsMeantForWhatWentBefore(const SceneObject* object, std::optional<QPointF> position = std::nullopt);

/// Turns the window's mouse, wheel and touch events into polled state and notifications.
///
/// It follows each press by itself, beside Qt's grabs, so a row still gets its drag and its release after a list has
/// taken the pointer away from it. Presses are told before Qt delivers them, moves and releases afterwards.
class PointerRouter {
public:
    explicit PointerRouter(UiRoot& root);

    void BeforeDelivery(const QEvent& event);
    void AfterDelivery(const QEvent& event);

private:
    /// One button or finger, from press to release.
    struct Gesture {
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggedOver;
        QPointF origin;
        QPointF position;
        bool isDragging = false;
        bool canClick = true;
    };

    void OnMouse(const QMouseEvent& event);
    void OnTouch(const QTouchEvent& event, bool isDelivered);
    void OnWheel(const QWheelEvent& event);

    void Press(int id, QPointF position);
    void Move(int id, QPointF position);
    void Release(int id, bool isCancelled);
    void CancelAll();
    void Click(SceneObject& object);
    void NotePosition(int id, QPointF position);
    /// The mouse button that `id` is, or acts as.
    Qt::MouseButton ButtonOf(int id) const;

    UiRoot& m_root;
    std::map<int, Gesture> m_gestures;
    std::optional<int> m_firstFinger;
    Ref<SceneObject> m_lastClicked;
    Seconds m_lastClickTime{};
};

} // namespace orbisk
