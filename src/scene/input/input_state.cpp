/*
 * Gathers input events into `m_nextFrame` and, in the Input phase of each frame, copies them to
 * `m_thisFrame`, which the `Keyboard` and `Pointer` queries read. What happened once, such as a
 * key going down or a turn of the wheel, is then cleared, while held switches, the position and
 * live touches carry over.
 */
#include "scene/input/input_state.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/input/hit_test.h"
#include "scene/stage/scene.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

using Keyboard::Side;

bool Lists(const std::vector<InputState::Switch>& switches, int code, Side side = Side::Either)
{
    return std::ranges::any_of(switches, [=](const InputState::Switch& each) {
        return each.code == code && (side == Side::Either || each.side == side);
    });
}

const InputState::Picture& Now()
{
    return InputState::Instance().ThisFrame();
}

} // namespace

void InputState::Switches::Press(const Switch& pressed)
{
    // A second press without a release is noted in `wentDown` again, but `held` keeps a single
    // entry for one release to remove.
    if (!Lists(held, pressed.code, pressed.side))
        held.push_back(pressed);
    wentDown.push_back(pressed);
}

void InputState::Switches::Release(const Switch& released)
{
    // Shift+1 may be pressed as "!" and released as "1" if Shift is let go first; the scan code
    // still finds the entry. Without one, the codes are compared. `wentUp` gets the entry from
    // `held`, so both ends of the press carry the same code.
    const auto found = std::ranges::find_if(held, [&](const Switch& each) {
        return released.scanCode != 0 ? each.scanCode == released.scanCode : each.code == released.code;
    });
    if (found == held.end())
        return;
    wentUp.push_back(*found);
    held.erase(found);
}

void InputState::Switches::ReleaseAll()
{
    wentUp.insert(wentUp.end(), held.begin(), held.end());
    held.clear();
}

InputState& InputState::Instance()
{
    return Runtime::Get<InputState>();
}

InputState::InputState()
{
    MainLoop::Instance().On(FramePhase::Input).Add(this, &InputState::BeginFrame);
}

void InputState::NoteTouch(const Touch& touch)
{
    auto& touches = m_nextFrame.touches;
    const auto known = std::ranges::find(touches, touch.fingerId, &Touch::fingerId);
    if (known == touches.end()) {
        touches.push_back(touch);
        return;
    }
    known->position = touch.position;
    // A new touch stays `Began` until a frame has seen it, even if it moves meanwhile. If it also
    // ends, the finger is remembered so that the end is told one frame later.
    if (known->phase != TouchPhase::Began)
        known->phase = touch.phase;
    else if (touch.phase == TouchPhase::Ended)
        m_briefTouches.push_back(touch.fingerId);
}

void InputState::BeginFrame()
{
    m_thisFrame = m_nextFrame;
    for (Switches* switches : {&m_nextFrame.keys, &m_nextFrame.buttons}) {
        switches->wentDown.clear();
        switches->wentUp.clear();
    }
    m_nextFrame.wheelSteps = 0;
    std::erase_if(m_nextFrame.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // Runs after ended touches are erased, so an end set here lasts until the next frame. A quick
    // tap thus shows as `Began` in one frame, `Ended` in the next and is gone in the third.
    for (Touch& touch : m_nextFrame.touches)
        touch.phase = std::erase(m_briefTouches, touch.fingerId) > 0 ? TouchPhase::Ended : TouchPhase::Stationary;
}

bool Keyboard::IsHeld(Qt::Key key, Side side)
{
    // A key pressed and released between two frames is no longer in `held`, but counts as held for
    // the one frame that sees it go down.
    return Lists(Now().keys.held, key, side) || WentDown(key, side);
}

bool Keyboard::WentDown(Qt::Key key, Side side)
{
    return Lists(Now().keys.wentDown, key, side);
}

bool Keyboard::WentUp(Qt::Key key, Side side)
{
    return Lists(Now().keys.wentUp, key, side);
}

bool Keyboard::IsTextInputFocused()
{
    return FocusedTextInput(Scene::Instance().Window()) != nullptr;
}

QPointF Pointer::Position()
{
    return Now().position;
}

bool Pointer::IsHeld(Qt::MouseButton button)
{
    return Lists(Now().buttons.held, static_cast<int>(button)) || WentDown(button);
}

bool Pointer::WentDown(Qt::MouseButton button)
{
    return Lists(Now().buttons.wentDown, static_cast<int>(button));
}

bool Pointer::WentUp(Qt::MouseButton button)
{
    return Lists(Now().buttons.wentUp, static_cast<int>(button));
}

float Pointer::WheelSteps()
{
    return Now().wheelSteps;
}

const std::vector<Touch>& Pointer::Touches()
{
    return Now().touches;
}

SceneObject* Pointer::ObjectAt(QPointF position)
{
    return HitTest(Scene::Instance().Root(), position);
}

bool Pointer::IsOverWidget()
{
    return ObjectAt(Position()) != nullptr;
}

} // namespace orbisk
