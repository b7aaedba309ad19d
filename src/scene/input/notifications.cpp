/*
 * Delivers input notifications to the running behaviours of an object, and keeps track of the
 * hovered and the selected one. Changes of either go through `HandOver`, and every notification
 * ends in `Deliver`. Once a frame, in the input phase, `BeginFrame` first drops a selection or
 * hover whose object is no longer there to be used, and then shows the tooltip if the wait is
 * over.
 */
#include "scene/input/notifications.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"

namespace orbisk {
namespace {

constexpr Seconds TOOLTIP_DELAY = 1s;

/// Moves `holder` to `object`, and tells both sides.
void HandOver(Ref<SceneObject>& holder, SceneObject* object, void (InputReceiver::*notification)(bool))
{
    SceneObject* previous = holder;
    if (previous == object)
        return;
    // Changed before anyone is told, so a hook can hand over again. If A's hook passes the place
    // meant for B on to C, the inner call has told C, and B hears nothing.
    holder = object;
    Notifications::Send(previous, notification, false);
    // The previous one may have handed over again.
    if (holder == object)
        Notifications::Send(object, notification, true);
}

} // namespace

Notifications& Notifications::Instance()
{
    return Runtime::Get<Notifications>();
}

Notifications::Notifications()
{
    MainLoop::Instance().On(FramePhase::Input).Add(this, &Notifications::BeginFrame);
}

void Notifications::Deliver(SceneObject* target, const std::function<void(InputReceiver&)>& notify)
{
    if (!target)
        return;
    // Chosen beforehand: a button that hides its panel must not keep the click from its own click sound.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : target->FindComponents<Behaviour>()) {
        if (behaviour->IsRunning())
            receivers.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& receiver : receivers) {
        if (receiver)
            Guarded("An input notification", [&] { notify(*receiver); });
    }
}

void Notifications::SetHovered(SceneObject* object)
{
    // Has to come before the handover: the tooltip is hidden on whatever `m_hovered` holds, which
    // afterwards would be the new object.
    if (m_hovered != object)
        PostponeTooltip();
    HandOver(m_hovered, object, &InputReceiver::OnHover);
}

void Notifications::SetSelected(SceneObject* object)
{
    HandOver(m_selected, object, &InputReceiver::OnSelect);
}

void Notifications::PostponeTooltip()
{
    m_restingSince = MainLoop::Instance().UnscaledTime();
    // The flag is cleared before sending, so a hook that postpones again does not hide the tooltip
    // twice.
    if (std::exchange(m_showsTooltip, false))
        Send(m_hovered, &InputReceiver::OnTooltip, false);
}

void Notifications::BeginFrame()
{
    if (m_selected && !m_selected->IsActiveInHierarchy())
        SetSelected(nullptr);
    if (m_hovered && !m_hovered->isVisible())
        SetHovered(nullptr);

    // With the last movement at 12.0 s, the first frame at 13.0 s or later shows the tooltip. The
    // exchange comes last in the condition, so the flag is set only when something is really
    // shown.
    const bool hasRested = MainLoop::Instance().UnscaledTime() - m_restingSince >= TOOLTIP_DELAY;
    if (m_hovered && hasRested && !std::exchange(m_showsTooltip, true))
        Send(m_hovered, &InputReceiver::OnTooltip, true);
}

} // namespace orbisk
