/*
 * Follows each mouse button and finger from press to release, and turns it into polled input for
 * the next frame and into notifications for scene objects. `BeforeDelivery` opens a gesture in
 * `m_gestures`, keyed by button or finger id; `AfterDelivery` moves it and finally takes it out
 * again. Hit tests pick the object pressed, the one dragged over and the one released on, and
 * `Release` decides from them between a drop, a click and neither. While a gesture's notifications
 * go out, `CurrentTouchId` names its button or finger.
 */
#include "scene/input/pointer_router.h"

#include "scene/input/hit_test.h"
#include "scene/input/input_state.h"
#include "scene/input/notifications.h"
#include "scene/stage/ui_root.h"
#include "scene/widgets/modal.h"

#include <QLineF>
#include <QQuickWindow>
#include <QScopedValueRollback>

namespace orbisk {
namespace {

constexpr qreal DRAG_THRESHOLD = 8;
constexpr Seconds DOUBLE_CLICK_TIME = 350ms;
// A finger's second tap of a pair wanders a little further than the drag threshold.
constexpr qreal DOUBLE_TAP_DISTANCE = 32;
constexpr float ANGLE_PER_WHEEL_STEP = 120;

/// Left, right and middle are the bits 0, 1 and 2, and the ids -1, -2 and -3.
int IdOf(Qt::MouseButton button)
{
    return -1 - std::countr_zero(static_cast<unsigned>(button));
}

/// Null too for the mouse events that Qt makes up from touches, which are followed as touches.
const QMouseEvent* AsRealMouse(const QEvent& event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    return mouse && mouse->deviceType() != QInputDevice::DeviceType::TouchScreen ? mouse : nullptr;
}

const QTouchEvent* AsScreenTouch(const QEvent& event)
{
    // Touchpads can send touch events as well; only those of a screen count here.
    const auto* touch = dynamic_cast<const QTouchEvent*>(&event);
    return touch && touch->deviceType() == QInputDevice::DeviceType::TouchScreen ? touch : nullptr;
}

bool IsInListThatIs(const QQuickItem* item, const char* state)
{
    // Asks by class and property name, because Qt has no public header for `QQuickFlickable`. The
    // item itself is looked at too, and a null item gives false.
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable") && item->property(state).toBool())
            return true;
    }
    return false;
}

/// A field stores its text when it loses the keyboard, which has to happen before a button reads it.
void EndEditingOutside(const QQuickWindow& window, SceneObject* pressed)
{
    // The field keeps the keyboard when the press lands on its owner, inside that, or on an object
    // that asks to keep the focus. A press on nothing takes the keyboard away.
    QQuickItem* field = FocusedTextInput(window);
    const SceneObject* owner = SceneObject::Enclosing(field);
    if (owner && owner != pressed && !owner->isAncestorOf(pressed) && !(pressed && pressed->KeepsInputFocus()))
        field->setFocus(false, Qt::MouseFocusReason);
}

const Modal* DialogAround(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (const auto* modal = qobject_cast<const Modal*>(item))
            return modal;
    }
    return nullptr;
}

} // namespace

bool IsMeantForWhatWentBefore(const SceneObject* object, std::optional<QPointF> position)
{
    const Notifications& notifications = Notifications::Instance();
    const std::optional<Seconds> lastClick = notifications.LastClickTime;
    // After a click in a dialog at 10.00 s, a tap at 10.20 s and 20 units away passes these tests,
    // and the dialog around `object` decides. At 10.40 s, or 40 units away, the tap counts as a
    // new one.
    if (!object || !lastClick || !notifications.LastClickWasInDialog ||
        Clock::Instance().Elapsed() - *lastClick > DOUBLE_CLICK_TIME ||
        (position && QLineF(notifications.LastClickPosition, *position).length() > DOUBLE_TAP_DISTANCE))
        return false;
    const Modal* dialog = DialogAround(object);
    return dialog && dialog->CameUpSince(*lastClick);
}

PointerRouter::PointerRouter(UiRoot& root) : m_root(root)
{
    // They join the frame when they are made, and must not miss the first one.
    InputState::Instance();
    Notifications::Instance();
}

void PointerRouter::BeforeDelivery(const QEvent& event)
{
    if (const QMouseEvent* mouse = AsRealMouse(event); mouse && event.type() == QEvent::MouseButtonPress)
        Press(IdOf(mouse->button()), m_root.WindowToWorld(mouse->position()));
    else if (const QTouchEvent* touch = AsScreenTouch(event))
        OnTouch(*touch, false);
}

void PointerRouter::AfterDelivery(const QEvent& event)
{
    // A cancelled touch is itself a touch event, so it has to be caught before the last branch.
    // When the window loses the focus, the releases may never arrive, so open gestures end here.
    // Leaving the window only clears the hover; a drag goes on.
    if (event.type() == QEvent::TouchCancel || event.type() == QEvent::FocusOut)
        CancelAll();
    else if (event.type() == QEvent::Leave)
        Notifications::Instance().SetHovered(nullptr);
    else if (event.type() == QEvent::Wheel)
        OnWheel(static_cast<const QWheelEvent&>(event));
    else if (const QMouseEvent* mouse = AsRealMouse(event))
        OnMouse(*mouse);
    else if (const QTouchEvent* touch = AsScreenTouch(event))
        OnTouch(*touch, true);
}

void PointerRouter::OnMouse(const QMouseEvent& event)
{
    // Presses were handled before delivery, and Qt's own double-click event is passed over,
    // because `Click` finds the pairs itself.
    if (event.type() != QEvent::MouseMove && event.type() != QEvent::MouseButtonRelease)
        return;
    const QPointF position = m_root.WindowToWorld(event.scenePosition());
    NotePosition(Notifications::LEFT_BUTTON, position);
    // Buttons without a gesture are skipped by `Move`. It runs before the release, which does its
    // hit test at the gesture's last position.
    for (const int id : {Notifications::LEFT_BUTTON, Notifications::RIGHT_BUTTON, Notifications::MIDDLE_BUTTON})
        Move(id, position);
    if (event.type() == QEvent::MouseButtonRelease)
        Release(IdOf(event.button()), false);
    Notifications::Instance().SetHovered(HitTest(m_root, position));
}

void PointerRouter::OnTouch(const QTouchEvent& event, bool isDelivered)
{
    // Runs twice for each touch event: the first pass takes only new fingers, the second only the
    // others. One event can thus carry a press of one finger and a move of another.
    for (const QEventPoint& point : event.points()) {
        // Delivery moves the place in the window from `position` to `scenePosition`.
        const QPointF position = m_root.WindowToWorld(isDelivered ? point.scenePosition() : point.position());
        if (!isDelivered && point.state() == QEventPoint::Pressed) {
            // Set before `Press`, which asks `ButtonOf` whether this finger acts as the left
            // button. A finger that comes down while any gesture is open never does, even after
            // the first one has lifted.
            if (m_gestures.empty())
                m_firstFinger = point.id();
            InputState::Instance().NoteTouch({point.id(), position, TouchPhase::Began});
            Press(point.id(), position);
        } else if (isDelivered && point.state() != QEventPoint::Pressed) {
            Move(point.id(), position);
            if (point.state() == QEventPoint::Released)
                Release(point.id(), false);
        }
    }
}

void PointerRouter::OnWheel(const QWheelEvent& event)
{
    const QPointF position = m_root.WindowToWorld(event.scenePosition());
    const float steps = static_cast<float>(event.angleDelta().y()) / ANGLE_PER_WHEEL_STEP;
    NotePosition(Notifications::LEFT_BUTTON, position);
    // Added up, since several wheel events may fall into one frame. An angle of 240 makes 2 steps,
    // and -60 makes -0.5; a purely sideways turn makes 0 and notifies nobody.
    InputState::Instance().NextFrame().wheelSteps += steps;
    if (steps != 0)
        Notifications::Send(HitTest(m_root, position), &InputReceiver::OnScroll, steps);
}

void PointerRouter::Press(int id, QPointF position)
{
    Notifications& notifications = Notifications::Instance();
    const QScopedValueRollback cause(notifications.CurrentTouchId, id);
    NotePosition(id, position);
    InputState::Instance().NextFrame().buttons.Press({static_cast<int>(ButtonOf(id))});

    SceneObject* const hit = HitTest(m_root, position);
    // The second tap of a quick pair in a dialog goes nowhere when another dialog has come up under it since the first.
    const Ref<SceneObject> pressed(IsMeantForWhatWentBefore(hit, position) ? nullptr : hit);
    // A press that stops a gliding list is not meant for the row under it.
    m_gestures[id] = {pressed, {}, position, position, false, !IsInListThatIs(pressed, "flicking")};
    // The gesture is stored by now, even if nothing was hit: without an entry `Release` would
    // return early and leave the button held in the polled state.
    EndEditingOutside(*m_root.window(), pressed);
    // A finger sends no move before its press, so the hover is set here, ahead of `OnPress`.
    notifications.SetHovered(pressed);
    Notifications::Send(pressed, &InputReceiver::OnPress, true);
    notifications.SetSelected(pressed);
}

void PointerRouter::Move(int id, QPointF position)
{
    const auto found = m_gestures.find(id);
    // Fingers that rest while another one moves end here.
    if (found == m_gestures.end() || found->second.position == position)
        return;
    const QScopedValueRollback cause(Notifications::Instance().CurrentTouchId, id);
    NotePosition(id, position);
    if (id >= 0)
        InputState::Instance().NoteTouch({id, position, TouchPhase::Moved});

    Gesture& live = found->second;
    const Gesture before = live;
    live.position = position;
    // Both flags go one way only: a press that has scrolled a list cannot click any more, and a
    // drag stays a drag when it returns to its origin. From (100, 100), a move to (105, 105) is
    // 7.1 units and too short; (106, 106) is 8.5 and starts the drag.
    live.canClick &= !IsInListThatIs(live.pressed, "dragging");
    live.isDragging |= QLineF(live.origin, position).length() >= DRAG_THRESHOLD;
    if (!live.isDragging || !live.pressed)
        return;
    SceneObject* under = HitTest(m_root, position);
    live.draggedOver = under;

    // The notifications may end the gesture, so they go by the copy.
    if (!before.isDragging)
        Notifications::Send(before.pressed, &InputReceiver::OnDragStart);
    // The first `OnDrag` covers the whole way from the origin, so the steps add up to the full
    // distance. With moves to 5 and then 9 units, it reports 9, not 4.
    Notifications::Send(before.pressed, &InputReceiver::OnDrag,
                        position - (before.isDragging ? before.position : before.origin));
    if (before.draggedOver != under) {
        Notifications::Send(before.draggedOver, &InputReceiver::OnDragOut, before.pressed);
        Notifications::Send(under, &InputReceiver::OnDragOver, before.pressed);
    }
}

void PointerRouter::Release(int id, bool isCancelled)
{
    // Taken out of the map before any hook runs, so a hook that causes another release of this id
    // finds nothing to end twice. `CancelAll` relies on this to come to an end.
    const auto node = m_gestures.extract(id);
    if (!node)
        return;
    const Gesture& gesture = node.mapped();
    Notifications& notifications = Notifications::Instance();
    const QScopedValueRollback cause(notifications.CurrentTouchId, id);
    // `ButtonOf` has to be asked before `m_firstFinger` is reset, or the left button would not go
    // up with the first finger.
    InputState::Instance().NextFrame().buttons.Release({static_cast<int>(ButtonOf(id))});
    if (id >= 0)
        InputState::Instance().NoteTouch({id, gesture.position, TouchPhase::Ended});
    if (m_firstFinger == id)
        m_firstFinger.reset();

    // A cancelled gesture has nothing under it, so it neither drops nor clicks, but its drag and
    // its press are still ended properly.
    const Ref<SceneObject> under = isCancelled ? nullptr : HitTest(m_root, gesture.position);
    if (gesture.isDragging) {
        Notifications::Send(gesture.draggedOver, &InputReceiver::OnDragOut, gesture.pressed);
        Notifications::Send(gesture.pressed, &InputReceiver::OnDragEnd);
    }
    Notifications::Send(gesture.pressed, &InputReceiver::OnPress, false);
    // A drag that ends on the object it began on is no drop and may still click. A press released
    // elsewhere without a drag does neither.
    if (gesture.pressed && under != gesture.pressed && gesture.isDragging)
        Notifications::Send(under, &InputReceiver::OnDrop, gesture.pressed);
    else if (gesture.pressed && under == gesture.pressed && gesture.canClick)
        Click(*gesture.pressed);
    if (id >= 0)
        notifications.SetHovered(nullptr);
}

void PointerRouter::CancelAll()
{
    while (!m_gestures.empty())
        Release(m_gestures.begin()->first, true);
}

void PointerRouter::Click(SceneObject& object)
{
    const Seconds now = Clock::Instance().Elapsed();
    const bool isSecond = m_lastClicked == &object && now - m_lastClickTime <= DOUBLE_CLICK_TIME;
    // Forgotten after a pair, so a third quick click starts a new one: clicks at 1.0, 1.2 and 1.4
    // s give one double click, at 1.2 s.
    m_lastClicked = isSecond ? nullptr : &object;
    m_lastClickTime = now;
    // Noted before `OnClick` is sent, so that a dialog opened by that hook comes after this time,
    // and while the clicked object is still where it was.
    Notifications::Instance().LastClickTime = now;
    Notifications::Instance().LastClickPosition = Notifications::Instance().LastPosition;
    Notifications::Instance().LastClickWasInDialog = DialogAround(&object) != nullptr;

    Notifications::Click(object);
    if (isSecond)
        Notifications::Send(&object, &InputReceiver::OnDoubleClick);
}

void PointerRouter::NotePosition(int id, QPointF position)
{
    Notifications::Instance().LastPosition = position;
    Notifications::Instance().PostponeTooltip();
    // Further fingers change `LastPosition` but not the polled position, which belongs to the
    // mouse and the first finger.
    if (ButtonOf(id) != Qt::NoButton)
        InputState::Instance().NextFrame().position = position;
}

Qt::MouseButton PointerRouter::ButtonOf(int id) const
{
    // The reverse of `IdOf`: -3 shifts by 2 and gives 4, the middle button.
    if (id < 0)
        return static_cast<Qt::MouseButton>(1U << (-1 - id));
    return m_firstFinger == id ? Qt::LeftButton : Qt::NoButton;
}

} // namespace orbisk
