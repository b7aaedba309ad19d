/*
 * Drives a panel through hidden, appearing, shown and disappearing, and leaves the looks to the
 * tasks of a derived class. A request records the wanted end state, enters the transition and
 * starts `Appear` or `Disappear`, which runs the derived task to its end, sets the final state and
 * raises the event. If the wanted state has changed meanwhile, that task then issues the opposite
 * request itself.
 */
#include "ui/generic_panels/abstract_generic_panel_manager.h"

#include "platform/log.h"
#include "scene/stage/display_device.h"

namespace orbisk {
namespace {

using enum AbstractGenericPanelManager::VisibilityStates;

void Trace(LogSeverity severity, const std::string& text)
{
    if (DisplayDevice::Instance().IsDebugBuild())
        WriteLog(severity, text);
}

} // namespace

bool AbstractGenericPanelManager::IsVisible() const
{
    return VisibilityState() == Appearing || VisibilityState() == Shown;
}

void AbstractGenericPanelManager::SetStartsShown(bool isShown)
{
    // Set directly, so that authoring the initial state raises no event.
    m_visibilityState = isShown ? Shown : Hidden;
}

void AbstractGenericPanelManager::SetVisibilityState(VisibilityStates state)
{
    if (std::exchange(m_visibilityState, state) != state)
        OnPanelVisibilityStateChanged.Raise(state);
}

void AbstractGenericPanelManager::ReportMissingState() const
{
    LogError("Please set " + Name() + " panel initial visibility state!");
}

void AbstractGenericPanelManager::OnEnable()
{
    // Without a configured state the object is left as active or inactive as it was.
    if (VisibilityState() == NotConfigured)
        ReportMissingState();
    else if (ControlGameObjectState)
        Object().SetActive(IsVisible());
}

void AbstractGenericPanelManager::ShowPanel()
{
    if (VisibilityState() == NotConfigured) {
        // Taking the opposite state as given lets the request go on instead of being ignored as
        // already done.
        SetVisibilityState(Hidden);
        ReportMissingState();
    }
    Trace(LogSeverity::Info, "Show " + Name() + " panel");
    if (VisibilityState() == Shown || VisibilityState() == Appearing)
        return Trace(LogSeverity::Warning, "Panel " + Name() + " is already shown. Ignoring show call.");

    LastIntendentVisibilityState = Shown;
    // The state changes before the object is activated: `OnEnable` would otherwise still read
    // `Hidden` and switch the object off again.
    SetVisibilityState(Appearing);
    if (ControlGameObjectState)
        Object().SetActive(true);
    StartTask(Appear());
}

void AbstractGenericPanelManager::HidePanel()
{
    if (VisibilityState() == NotConfigured) {
        SetVisibilityState(Shown);
        ReportMissingState();
    }
    Trace(LogSeverity::Info, "Hide " + Name() + " panel");
    if (VisibilityState() == Hidden || VisibilityState() == Disappearing)
        return Trace(LogSeverity::Warning, "Panel " + Name() + " is already hidden. Ignoring hide call.");

    LastIntendentVisibilityState = Hidden;
    SetVisibilityState(Disappearing);
    StartTask(Disappear());
}

// As a task of its own, so that one that throws cannot leave the panel in transition.
Task AbstractGenericPanelManager::RunToEnd(Task implementation)
{
    const TaskHandle running = StartTask(std::move(implementation));
    // Waits at least one frame, even for a task that ends at once.
    do
        co_await NextFrame();
    while (running.IsRunning());
}

Task AbstractGenericPanelManager::Appear()
{
    co_await RunToEnd(ShowPanelImplementation());
    SetVisibilityState(Shown);
    OnPanelShown.Raise();
    // A hide requested while appearing has left `Hidden` here, but the line above set `Shown`, so
    // the hide is started anew.
    if (LastIntendentVisibilityState != VisibilityState())
        HidePanel();
}

Task AbstractGenericPanelManager::Disappear()
{
    co_await RunToEnd(HidePanelImplementation());
    SetVisibilityState(Hidden);
    OnPanelHide.Raise();
    // Deactivation comes last and not when a show is wanted, since the object must stay active for
    // that.
    if (LastIntendentVisibilityState != VisibilityState())
        ShowPanel();
    else if (ControlGameObjectState)
        Object().SetActive(false);
}

} // namespace orbisk
