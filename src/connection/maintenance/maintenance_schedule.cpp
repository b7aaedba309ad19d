/*
 * Keeps the state of one server's maintenance window current and acts on its changes. A load waits
 * for the clock and then fetches the window, while a push leads to a separate fetch in Reload();
 * both hand their result to TakeNewWindow(), which compares the status before and after. A change
 * goes through OnStatusChangedHandler(), which either starts the single timer again or signs the
 * user out, and then tells the listeners. The timer wakes CheckStatus(), and m_trackedStatus holds
 * the status it is waiting to see end.
 */
#include "connection/maintenance/maintenance_schedule.h"

#include "connection/auth/auth_requests.h"
#include "connection/servers/server_selector.h"
#include "core/containers/container_watcher.h"
#include "core/service/constants.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

// The gate stays shut until this schedule is ready, so the requests that fetch the schedule have
// to ignore it. They also go without authorization, as a load may run before anybody has signed
// in.
constexpr SendMode PAST_THE_GATE{.authorized = false, .ignoreMaintenance = true};

/// The tracker looks again at least this often, because the device may have slept or its clock been set.
constexpr Seconds LONGEST_SLEEP = 10min;
// An undefined status has no date to wait for, so it is polled until the clock is valid again.
constexpr Seconds SLEEP_WHILE_UNDEFINED = 1s;

HttpRequestPtr FindSchedule()
{
    return FindContainers(Constants::SPECIAL_USERNAME, Constants::SERVER_MAINTENANCE_DATA_CONTAINER_NAME);
}

/// The one readable schedule in the answer, or null.
std::shared_ptr<MaintenanceContainer> ReadSchedule(const HttpResponsePtr& response, Json& envelope)
{
    if (!IsSuccess(response))
        return nullptr;
    try {
        // An answer with no container, or with several, falls through to the same warning and null
        // as malformed JSON.
        if (const auto found = ArrayOf(response); found && found->size() == 1) {
            // Filled before the container is built, so the caller may use `envelope` only when the
            // result is not null.
            envelope = found->front();
            return Make<MaintenanceContainer>(envelope);
        }
    } catch (const std::exception& error) {
        LogWarning(error.what());
    }
    LogWarning("Server maintenance data corrupted:" + response->Text());
    return nullptr;
}

// For a window of 60 minutes that starts in 5, Scheduled gives 5 minutes. Twenty minutes into it
// `untilStart` is -20, and InProgress gives 40. The result is negative once the change is overdue,
// so the caller has to clamp it.
Seconds TimeToNextChange(const ServerMaintenanceSchedulePayload& window, MaintenanceStatus status)
{
    const Seconds untilStart = (window.StartDate() - window.DateTimeNow()).ToDuration();
    switch (status) {
    case MaintenanceStatus::Scheduled:
        return untilStart;
    case MaintenanceStatus::InProgress:
        return untilStart + window.Duration().ToDuration();
    case MaintenanceStatus::NotScheduled:
        return LONGEST_SLEEP;
    case MaintenanceStatus::Undefined:
        break;
    }
    return SLEEP_WHILE_UNDEFINED;
}

} // namespace

ServerMaintenanceSchedule::ServerMaintenanceSchedule(std::shared_ptr<ITime> serverTime)
    : m_time(std::move(serverTime)), m_container(Make<MaintenanceContainer>())
{}

void ServerMaintenanceSchedule::AfterConstruction()
{
    ServerSelector::Instance().OnSelected.Add(this, &ServerMaintenanceSchedule::DoOnServerSelected);
    IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &ServerMaintenanceSchedule::DoOnSignedIn);
    auth.OnSessionRestored.Add(this, &ServerMaintenanceSchedule::DoOnSignedIn);
    auth.OnSessionBroke.Add(this, &ServerMaintenanceSchedule::StopStatusTracking);
    auth.OnLogout.Add(this, &ServerMaintenanceSchedule::DoOnSignedOut);
    auth.AddLogoutCondition({this, &ServerMaintenanceSchedule::MayLogOut});
}

void ServerMaintenanceSchedule::OnDispose()
{
    StopStatusTracking();
    // After a sign-out the timer can run without a watcher, and StopStatusTracking() returns early
    // then, so the timer is stopped here as well.
    m_tracker.Stop();
    DropReload();
    m_time = nullptr;
    m_container = nullptr;

    ServerSelector::Instance().OnSelected.RemoveAll(this);
    IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.RemoveAll(this);
    auth.OnSessionRestored.RemoveAll(this);
    auth.OnSessionBroke.RemoveAll(this);
    auth.OnLogout.RemoveAll(this);
    auth.RemoveLogoutCondition({this, &ServerMaintenanceSchedule::MayLogOut});
    DataItem::OnDispose();
}

MaintenanceStatus ServerMaintenanceSchedule::Status() const
{
    const auto& payload = Checked(m_container)->Payload();
    return payload ? payload->Status() : MaintenanceStatus::Undefined;
}

MaintenanceGate ServerMaintenanceSchedule::Gate()
{
    if (!IsReady())
        return MaintenanceGate::NotLoaded;
    // Once the schedule is ready, only a running window closes the gate; an undefined status
    // leaves it open.
    return Status() == MaintenanceStatus::InProgress ? MaintenanceGate::InProgress : MaintenanceGate::Open;
}

// Loading

void ServerMaintenanceSchedule::DoLoad()
{
    // The local copy keeps the clock alive through this method, even if a callback run by Load()
    // clears m_time.
    const std::shared_ptr<ITime> time = m_time;
    if (time && time->IsReady()) {
        SendFind();
        return;
    }

    // The clock may answer after this load was given up or a newer one began. The generation taken
    // now tells such a late answer apart, and both callbacks ignore it.
    const auto isCurrent = [this, generation = LoadGeneration()] {
        return generation == LoadGeneration() && !IsDisposed() && IsLoading();
    };
    const auto goOn = [=, this] {
        if (isCurrent())
            SendFind();
    };
    const auto fail = [=, this] {
        if (!isCurrent())
            return;
        LogInfo("ServerMaintenanceSchedule.DoOnTimeLoadingFailed()");
        SetIsReady(false);
    };

    // The callbacks join a load that somebody else has started.
    if (time)
        time->Load({this, goOn}, {this, fail});
    // Without a clock, as after another server was selected, or with one that neither loads nor is
    // ready, the load fails here instead of waiting for an answer.
    if (!time || (!time->IsLoading() && !time->IsReady()))
        fail();
}

void ServerMaintenanceSchedule::SendFind()
{
    Send(FindSchedule(), {this, &ServerMaintenanceSchedule::DoOnLoaded}, PAST_THE_GATE);
}

void ServerMaintenanceSchedule::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    Json envelope;
    const auto container = m_time ? ReadSchedule(response, envelope) : nullptr;
    const unsigned generation = LoadGeneration();
    if (container) {
        // Has to be read before the container is replaced, because TakeNewWindow() compares it
        // with the status of the new window.
        const MaintenanceStatus from = Status();
        LogWarning(Format("m_container.Payload.Status = {0}", from));
        // A load puts a new container in place, whereas a reload reads into the present one, so
        // holders of the old pointer do not see what a later load brings.
        m_container = container;
        TakeNewWindow(from);
    }
    // A listener of the status may have given this load up.
    if (generation == LoadGeneration())
        SetIsReady(container != nullptr);
}

void ServerMaintenanceSchedule::Reload()
{
    LogInfo("Maintenance container reloade initiated");
    // The answer to an earlier reload could overtake this one's.
    DropReload();
    // Kept in the member before it is sent, so that DropReload() can cancel it at any time.
    m_reload = FindSchedule();
    m_reload->OnFinished.Add(this, &ServerMaintenanceSchedule::DoOnReloaded);
    Auth::Instance().Send(m_reload, PAST_THE_GATE);
}

void ServerMaintenanceSchedule::DropReload()
{
    // The member is emptied before the request is disposed of, so a nested call finds nothing left
    // to drop.
    if (const HttpRequestPtr request = std::exchange(m_reload, nullptr))
        request->Dispose();
}

void ServerMaintenanceSchedule::DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    DropReload();
    LogInfo(Format("Maintenance container reloaded by request {0}\n{1}", request->GetUri(),
                   response ? response->Text() : ""));

    // Read apart first, so that an unreadable answer leaves the container that others hold untouched.
    Json envelope;
    const bool isRead = ReadSchedule(response, envelope) != nullptr;
    if (isRead) {
        const MaintenanceStatus from = Status();
        // Reading into the same object lets those who hold the container see the new window.
        m_container->Deserialize(envelope);
        TakeNewWindow(from);
        // A listener told of the new status may have disposed of this object.
        if (IsDisposed())
            return;
        if (Status() == from)
            LogWarning("Maintenance container reloaded, but status was not changed: " + EnumName(from));
    }
    // A load in progress decides on readiness itself. Otherwise an unreadable answer makes the
    // schedule not ready, and Gate() returns NotLoaded although the old window is kept.
    if (!IsLoading())
        SetIsReady(isRead);
}

void ServerMaintenanceSchedule::TakeNewWindow(MaintenanceStatus from)
{
    // A payload without a clock reports Undefined, so the clock has to be set before the status is
    // compared. Both callers come here only after a successful read, which is why the payload is
    // not tested.
    m_container->Payload()->Init(m_time);
    if (const MaintenanceStatus to = Status(); to != from)
        OnStatusChangedHandler(from, to);
    else if (m_tracker.IsRunning())
        CheckStatus(); // The window may have moved without a change of status.
}

// Tracking

void ServerMaintenanceSchedule::OnStatusChangedHandler(MaintenanceStatus from, MaintenanceStatus to)
{
    LogInfo(Format(
        "qel3.core.ServerMaintenanceSchedule.OnStatusChangedHandler({0}, {1}) - Restart status tracking main loop",
        from, to));
    m_tracker.Stop();
    // Set before the logout, because DoOnSignedOut() may start the timer from this value.
    m_trackedStatus = to;
    // With a user signed in, the timer is not started here: DoOnSignedOut() does that when the
    // sign-out is reported, so the end of the window is still noticed.
    if (to == MaintenanceStatus::InProgress && Auth::Instance().IsLoggedIn())
        Auth::Instance().Logout();
    else
        SleepUntilNextCheck();
    // Comes last, when the timer and the tracked status are settled, since a listener may start
    // another load or dispose of this object.
    Guarded("Reporting the maintenance status", [&] { OnStatusChanged.Raise({from, to}); });
}

void ServerMaintenanceSchedule::CheckStatus()
{
    // A listener may release the last outside reference during the call below; this one keeps the
    // object until the method returns.
    const auto self = KeepAlive();
    const MaintenanceStatus status = Status();
    // The status is undefined while the clock reloads, which is no news.
    if (status == m_trackedStatus || status == MaintenanceStatus::Undefined)
        SleepUntilNextCheck();
    else
        OnStatusChangedHandler(m_trackedStatus, status);
}

void ServerMaintenanceSchedule::SleepUntilNextCheck()
{
    // Counting from the tracked status makes a change that slipped in since then due at once.
    const MaintenanceStatus status =
        Status() == MaintenanceStatus::Undefined ? MaintenanceStatus::Undefined : m_trackedStatus;
    // A start 3 hours away gives a sleep of 10 minutes, after which CheckStatus() finds no change
    // and sleeps again. A start 5 seconds ago gives -5 s, raised to 1 ms. At the exact end of the
    // window the status is still InProgress with nothing left to wait, and the 1 ms carries the
    // timer past it. The payload must not be null here.
    const Seconds wait = std::clamp<Seconds>(TimeToNextChange(*m_container->Payload(), status), 1ms, LONGEST_SLEEP);
    LogInfo(Format("Sleep thread for {0} (status={1})", std::lround(wait / 1ms), static_cast<int>(status)));
    m_tracker.Start(wait, {this, &ServerMaintenanceSchedule::CheckStatus});
}

void ServerMaintenanceSchedule::StartStatusTracking()
{
    // The watcher doubles as the mark that tracking is on, so a second call changes nothing.
    // Without a payload there is no date to wait for.
    if (m_watcher || !Container()->Payload())
        return;

    m_trackedStatus = Status();
    LogInfo("ServerMaintenanceSchedule Thread started. Current Status = " + EnumName(m_trackedStatus));
    SleepUntilNextCheck();

    // Not the container's own watcher, which would remember that the previous user was watching.
    m_watcher = Make<ContainerWatcher>(m_container->UUID(), false);
    m_watcher->OnChanged.Add(this, &ServerMaintenanceSchedule::Reload);
    m_watcher->StartWatching();
}

void ServerMaintenanceSchedule::StopStatusTracking()
{
    // Without a watcher the timer is left alone, since after a sign-out it runs on its own to wait
    // for the next change.
    const std::shared_ptr<IWatcher> watcher = std::exchange(m_watcher, nullptr);
    if (!watcher)
        return;
    watcher->OnChanged.RemoveAll(this);
    // When the session is already gone, the watcher is merely let go.
    if (Auth::Instance().IsLoggedIn())
        watcher->StopWatching();
    m_tracker.Stop();
}

void ServerMaintenanceSchedule::DoOnSignedIn()
{
    // The end of each session drops all conditions.
    Auth::Instance().RemoveLogoutCondition({this, &ServerMaintenanceSchedule::MayLogOut});
    // Removing it first keeps the condition from being registered twice, as AfterConstruction()
    // has added it once already.
    Auth::Instance().AddLogoutCondition({this, &ServerMaintenanceSchedule::MayLogOut});
    StartStatusTracking();
}

void ServerMaintenanceSchedule::DoOnSignedOut()
{
    // A sign-out ends the watching of the schedule, not the wait for its next change: a pupil signed out as a window
    // began must still hear of its end.
    if (IsDisposed() || !m_time || !m_container->Payload() || m_tracker.IsRunning())
        return;
    SleepUntilNextCheck();
}

// Answers false if this very call ended the tracking, and true if there was none. With a watcher
// present the first call gives false and the next one true.
bool ServerMaintenanceSchedule::MayLogOut()
{
    const bool wasTracking = m_watcher != nullptr;
    StopStatusTracking();
    return !wasTracking;
}

void ServerMaintenanceSchedule::DoOnServerSelected()
{
    if (IsDisposed())
        return;
    // Without the clock DoLoad() fails at once and DoOnSignedOut() no longer starts the timer. The
    // container stays, so Container() can still be called.
    m_time = nullptr;
    m_tracker.Stop();
    DropReload();
    SetIsReady(false);
}

} // namespace orbisk::qel3
