/*
 * Turns the selected school server's maintenance schedule and reachability into notices on the
 * hub, and runs the countdowns that hold back the sign-in forms. A schedule load ends in a success
 * or a failure handler, and a failure starts a quiet retry loop that leads back to the same
 * success handler. Maintenance state comes both from the schedule's own change events and from
 * checks on demand, which meet in one flag. The two countdowns share a single task handle, so that
 * starting either one stops the other. Subscriptions are made in `Wire`, and status changes are
 * heard only once a schedule has loaded.
 */
#include "hub/shell/flows/maintenance/maintenance_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "core/log/service_notices.h"
#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/controller/sign_in_forms.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/server/server_panels.h"

namespace orbisk {
namespace {

using qel3::Auth;
using qel3::MaintenanceStatus;
using qel3::PlayerProfile;

// Looked up afresh on each call, so it follows the player's profile, whereas `m_schedule` stays
// the last schedule that loaded. Null while the profile has no general data.
std::shared_ptr<qel3::IServerMaintenanceSchedule> CurrentSchedule()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    return general ? general->MaintenanceSchedule() : nullptr;
}

/// How often a school that did not answer is asked for its schedule again.
constexpr Seconds SCHEDULE_RETRY_INTERVAL{5};

// Empty while no school is selected; the selection is tested before `Current()` is read.
std::string ServerName()
{
    const auto& selector = qel3::ServerSelector::Instance();
    return selector.IsSelected() ? selector.Current().Name : std::string();
}

} // namespace

MaintenanceFlow::MaintenanceFlow(BannerManager& hub) : m_hub(hub) {}

MaintenanceFlow::~MaintenanceFlow() = default;

void MaintenanceFlow::Wire()
{
    SetupNoServerConnection();
    SubscribeNoServerConnection();
    qel3::ServiceNotices::OnThrottled().Add(this, &MaintenanceFlow::DoOnRegistrationLog);
}

// Without a schedule this returns silently: neither handler runs, so no retry loop starts either.
void MaintenanceFlow::LoadMaintenanceSchedule()
{
    const auto schedule = CurrentSchedule();
    if (!schedule)
        return;
    schedule->Load(
        {this, [this](qel3::IServerMaintenanceSchedule& loaded) { MaintenanceScheduleLoadedSuccess(loaded); }},
        {this, [this] { MaintenanceScheduleLoadingFailed(); }});
}

// Reached from a first load and from the quiet retries alike, so each step must also suit a school
// that has just come back.
void MaintenanceFlow::MaintenanceScheduleLoadedSuccess(qel3::IServerMaintenanceSchedule& schedule)
{
    m_hub.DebugLogNow("BannerManager MaintenanceScheduleLoadedSuccess");
    ConnectServerWaitingOff();
    const auto loaded = SharedFrom(&schedule);
    // Once per schedule: a reload of the same one must not add a second handler.
    if (m_schedule != loaded) {
        // The former schedule is let go before the new one is kept. Otherwise its status changes
        // would still arrive here and be announced under the name of the school selected now.
        if (m_schedule)
            m_schedule->OnStatusChanged.Remove(this, &MaintenanceFlow::OnMaintenanceStatusChanged);
        m_schedule = loaded;
        loaded->OnStatusChanged.Add(this, &MaintenanceFlow::OnMaintenanceStatusChanged);
    }
    m_hub.SetIsCurrentServerReachable(true);
    // Reads and clears the flag in one step. Clearing it lets the retry loop end, and an ordinary
    // load, which finds it false, shows no notice of a return.
    if (std::exchange(m_isScheduleFailed, false)) {
        // The school is back after a failed load: what was said about the outage is no longer true.
        m_scheduleRetry.Stop();
        m_hub.Panels().no_server_connection_panel_ui.HideAtOnce();
        m_hub.Panels().server_re_connection_panel_ui.Show();
    }
    m_hub.SaveCurrentServer();
    HubEvents::Instance().OnMaintainceSuccess.Raise();
    if (m_hub.CheckIfAnySessionExist())
        m_hub.StartTask(m_hub.CheckUpdate());
    // Must come after `m_schedule` has been replaced above, because the check reads that member
    // and not the argument.
    if (m_hub.Panels().login_panel_ui.IsVisible())
        CheckMaintenanceInfo();
}

// Uncovers the forms, reports the outage and makes sure that exactly one retry loop is running. A
// failure while the loop already runs leaves that loop alone.
void MaintenanceFlow::MaintenanceScheduleLoadingFailed()
{
    m_hub.DebugLogNow("BannerManager MaintenanceScheduleLoadingFailed");
    ConnectServerWaitingOff();
    HubEvents::Instance().OnMaintainceFailed.Raise();
    m_hub.SetIsCurrentServerReachable(false);
    // The countdown takes precedence over the outage notice, and asking for it also shows it: with
    // 12 seconds left the forms display 12 and the no-connection panel stays away.
    if (m_hub.Panels().login_panel_ui.IsVisible() && !CheckIfWaitingForTime())
        m_hub.Panels().no_server_connection_panel_ui.Show();
    if (m_hub.Panels().registration_panel_ui.IsVisible() && !CheckIfWaitingForTime())
        m_hub.Panels().no_server_connection_panel_ui.Show();
    if (m_hub.IsNeedRestoreSession())
        m_hub.OnAutoLoginBySessionFailedHandler();
    Auth::Instance().AbortPinging();
    // Nothing else would notice the school's return: every request waits for the schedule.
    m_isScheduleFailed = true;
    if (!m_scheduleRetry.IsRunning())
        m_scheduleRetry = m_hub.StartTask(RetryScheduleWhileAway());
}

// Waits before it asks, so the first retry comes one interval after the failure. The schedule is
// looked up again each round, which follows a change of school, and a load already under way is
// not doubled. A failed retry has no handler and simply goes round again.
Task MaintenanceFlow::RetryScheduleWhileAway()
{
    while (m_isScheduleFailed) {
        co_await Wait(SCHEDULE_RETRY_INTERVAL);
        const auto schedule = CurrentSchedule();
        if (!schedule || schedule->IsReady())
            co_return;
        // Quietly: the pupil has heard of the outage once already.
        if (!schedule->IsLoading())
            schedule->Load(
                {this, [this](qel3::IServerMaintenanceSchedule& loaded) { MaintenanceScheduleLoadedSuccess(loaded); }},
                {});
    }
}

// Const for its callers, yet it may correct the mutable flag, and the correction lasts. While no
// schedule is ready, the stored answer stands.
bool MaintenanceFlow::IsMaintenanceNow() const
{
    // Nobody reports the end of a window to a pupil who was signed out when it began, so the clock decides.
    if (m_isMaintenanceNow && m_schedule && m_schedule->IsReady() &&
        m_schedule->Status() != MaintenanceStatus::InProgress)
        m_isMaintenanceNow = false;
    return m_isMaintenanceNow;
}

void MaintenanceFlow::CheckMaintenanceInfo()
{
    const auto& schedule = m_schedule;
    // A countdown after throttling postpones the check altogether, so that a maintenance notice
    // does not compete with it.
    if (!schedule || !schedule->IsReady() || m_waitErrorTime > 0)
        return;
    const MaintenanceStatus status = schedule->Status();
    // Maintenance that is already known to be running is not announced again on each check.
    if (m_isMaintenanceNow && status == MaintenanceStatus::InProgress)
        return;
    switch (status) {
    case MaintenanceStatus::Scheduled: {
        m_isMaintenanceNow = false;
        const std::int64_t ticks = schedule->Container()->LastModified().Ticks();
        // The last-modified ticks stand for the announcement: ticks of 500 announced once are
        // passed over next time, while an edited schedule with 700 is announced anew.
        if (ticks == m_announcedScheduleTicks)
            return;
        m_announcedScheduleTicks = ticks;
        ShowMaintenanceInfo();
        break;
    }
    case MaintenanceStatus::InProgress:
        m_isMaintenanceNow = true;
        ShowMaintenanceNow();
        break;
    default:
        m_isMaintenanceNow = false;
        break;
    }
}

// The event route. Unlike `CheckMaintenanceInfo`, it neither compares nor records the announced
// ticks, so a change to scheduled is shown whatever was announced before.
void MaintenanceFlow::OnMaintenanceStatusChanged(const qel3::ServerMaintenanceStatusChangedArgs& args)
{
    m_hub.DebugLog("BannerManager OnMaintenanceStatusChanged from = " + EnumName(args.From) +
                   ", to = " + EnumName(args.To));
    switch (args.To) {
    case MaintenanceStatus::InProgress:
        m_isMaintenanceNow = true;
        ShowMaintenanceNow();
        break;
    case MaintenanceStatus::Scheduled:
        m_isMaintenanceNow = false;
        ShowMaintenanceInfo();
        break;
    default:
        // Once the window has passed, a sign-in must be let through again, and its notice is out of date.
        m_isMaintenanceNow = false;
        // Only a window that was in progress has put up this notice; a scheduled one that is
        // called off has none to take down.
        if (args.From == MaintenanceStatus::InProgress)
            m_hub.Panels().maintaince_now_panel_ui.HideIfVisible();
        break;
    }
}

// The text is filled in before the panel shows, so the pupil does not see that of an earlier
// schedule.
void MaintenanceFlow::ShowMaintenanceInfo()
{
    if (!m_hub.Panels().maintaince_info_panel_ui || !m_schedule)
        return;
    m_hub.Panels().maintaince_info_panel_ui->SetMaintainseInfoMessage(ServerName(), *m_schedule);
    m_hub.Panels().maintaince_info_panel_ui.Show();
}

void MaintenanceFlow::ShowMaintenanceNow()
{
    if (!m_hub.Panels().maintaince_now_panel_ui || !m_schedule)
        return;
    m_hub.Panels().maintaince_now_panel_ui->SetMaintainceNowMessage(ServerName(), *m_schedule);
    m_hub.Panels().maintaince_now_panel_ui.Show();
}

// The argument is not read: the schedule comes from the profile. One that is ready or loading
// needs nothing more, so the waiting panel appears only for a load started here.
void MaintenanceFlow::DoChangeServer(const qel3::ServerInfo& /*newServer*/)
{
    const auto schedule = CurrentSchedule();
    if (!schedule || schedule->IsReady() || schedule->IsLoading())
        return;
    m_hub.SaveCurrentServer();
    LoadMaintenanceSchedule();
    ConnectServerWaitingOn();
}

void MaintenanceFlow::ConnectServerWaitingOn()
{
    m_isServerConnecting = true;
    if (!m_hub.Panels().server_connecting_processing_panel_ui)
        return;
    // Added uniquely, since the wait may be switched on again before it was switched off, and one
    // click should abort once.
    m_hub.Panels().server_connecting_processing_panel_ui->OnMissClickPressed.AddUnique(
        this, &MaintenanceFlow::OnAbortConnectServer);
    m_hub.Panels().server_connecting_processing_panel_ui.Show();
}

// Runs after either outcome of a load, including loads that never showed the wait, so it must cope
// with nothing to undo.
void MaintenanceFlow::ConnectServerWaitingOff()
{
    m_isServerConnecting = false;
    // Never built, the wait was never shown.
    ServerConnectingProcessingPanelUI* wait = m_hub.Panels().server_connecting_processing_panel_ui.built();
    if (!wait)
        return;
    wait->OnMissClickPressed.Remove(this, &MaintenanceFlow::OnAbortConnectServer);
    m_hub.Panels().server_connecting_processing_panel_ui.HideIfVisible();
}

void MaintenanceFlow::OnAbortConnectServer()
{
    // A click that arrives after the wait has ended must not abort a later load.
    if (!m_isServerConnecting)
        return;
    m_hub.DebugLogNow("BannerManager OnAbortConnectServer");
    if (const auto schedule = CurrentSchedule())
        schedule->Abort();
    ConnectServerWaitingOff();
}

void MaintenanceFlow::OnServerLostConnection(const HttpRequestPtr& request)
{
    m_hub.DebugLogNow("OnServerLostConnection");
    // One word about the connection at a time: the latest.
    m_hub.Panels().server_re_connection_panel_ui.HideAtOnce();
    // The sign-in forms, the top banner and a loss without a request get the no-connection panel.
    // A request that fails while only the games view is open gets the lost-connection panel
    // instead.
    if (m_hub.Panels().banner_top_panel_ui.IsVisible() || m_hub.Panels().login_panel_ui.IsVisible() ||
        m_hub.Panels().registration_panel_ui.IsVisible() || !request)
        m_hub.Panels().no_server_connection_panel_ui.Show();
    else
        m_hub.Panels().server_lost_connection_panel_ui.Show();
    m_hub.Panels().processing_panel_ui.HideIfVisible();
    m_hub.SetIsCurrentServerReachable(false);
}

void MaintenanceFlow::OnServerFindConnection()
{
    m_hub.DebugLogNow("OnServerFindConnection");
    if (m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.MoreGameUpdate(true);
    // What was said about the outage is no longer true, and the notice that it is over takes its place.
    m_hub.Panels().server_lost_connection_panel_ui.HideAtOnce();
    m_hub.Panels().no_server_connection_panel_ui.HideAtOnce();
    m_hub.Panels().server_re_connection_panel_ui.Show();
    m_hub.SetIsCurrentServerReachable(true);
    // Closing the no-connection panel stops listening for outages; the server is back, so listen again.
    auto& lost = Auth::Instance().OnServerBeacmeUnreachable;
    // Added uniquely because the handler may still be attached, and a second copy would report
    // each outage twice. The subscription count is not touched.
    lost.AddUnique(this, &MaintenanceFlow::OnServerLostConnection);
}

void MaintenanceFlow::ShowServerConectionProblem()
{
    m_hub.Panels().no_server_connection_panel_ui.Show();
}

void MaintenanceFlow::SubscribeNoServerConnection()
{
    // Only the first call attaches the handlers; a second merely raises the count from 1 to 2.
    if (m_noServerConnectionSubscriptions++ > 0)
        return;
    Auth::Instance().OnServerBeacmeUnreachable.Add(this, &MaintenanceFlow::OnServerLostConnection);
    Auth::Instance().OnServerBecameReachable.Add(this, &MaintenanceFlow::OnServerFindConnection);
}

void MaintenanceFlow::UnsubscribeNoServerConnection()
{
    if (m_noServerConnectionSubscriptions <= 0)
        return;
    // Subscriptions are not paired: one call here undoes any number of earlier ones, and the next
    // subscription attaches the handlers again.
    m_noServerConnectionSubscriptions = 0;
    Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &MaintenanceFlow::OnServerLostConnection);
    Auth::Instance().OnServerBecameReachable.Remove(this, &MaintenanceFlow::OnServerFindConnection);
}

// Drops the handler for the loss but keeps the one for the return, which is what puts this one
// back. The count stays, so `SubscribeNoServerConnection` would not restore it.
void MaintenanceFlow::StopListeningForOutages()
{
    Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &MaintenanceFlow::OnServerLostConnection);
}

void MaintenanceFlow::SetupNoServerConnection()
{
    m_hub.DebugLogNow("BannerManager SetupNoServerConnection()");
    m_hub.Panels().no_server_connection_panel_ui.WhenBuilt(this, [this](NoServerConectionPanelUI& notice) {
        notice.OnButtonClosePressed.Add(&m_hub, &BannerManager::OnNoServerConnectionCloseHemlor);
    });
}

void MaintenanceFlow::ResetNoServerConnection()
{
    m_hub.DebugLogNow("BannerManager ResetNoServerConnection()");
    // Asks for the panel only if it was built, so that removing a handler does not create one.
    if (NoServerConectionPanelUI* notice = m_hub.Panels().no_server_connection_panel_ui.built())
        notice->OnButtonClosePressed.Remove(&m_hub, &BannerManager::OnNoServerConnectionCloseHemlor);
}

void MaintenanceFlow::DoOnRegistrationLog(int seconds)
{
    // Set at once, because the coroutine sets it only a frame later, and a check in between must
    // already see the wait.
    m_waitErrorTime = seconds;
    StartWaitWindowForTime(seconds);
}

void MaintenanceFlow::StartWaitWindowForTime(int waitTime)
{
    // Stops a wait of either kind; two countdowns at once would overwrite each other's numbers on
    // the forms.
    StopWaitWindowRoutine();
    m_waitWindowRoutine = m_hub.StartTask(WaitWindowForTimeCoroutine(waitTime));
}

// Lasts a second longer than asked. For 2 the forms show 3, then 2, 1 and 0 after one second each,
// while the counter runs from 2 to -1. Checks for a wait test for more than zero, so -1 counts as
// none.
Task MaintenanceFlow::WaitWindowForTimeCoroutine(int waitTime)
{
    ShowWaitingWindows(waitTime + 1, true);
    co_await NextFrame();
    m_waitErrorTime = waitTime;
    while (m_waitErrorTime >= 0) {
        co_await Wait(1s);
        --m_waitErrorTime;
        ShowWaitingWindows(m_waitErrorTime + 1, false);
    }
    // The handle is dropped first, so that a `StopWaitWindowRoutine` reached from the calls below
    // does not stop the coroutine that is making them.
    m_waitWindowRoutine = {};
    m_hub.ReselectSchool();
    HideWaitingWindows();
}

void MaintenanceFlow::StartWaitingAfterSchoolSelected(int waitTime)
{
    StopWaitWindowRoutine();
    m_waitWindowRoutine = m_hub.StartTask(WaitingAfterSchoolSelectedCoroutine(waitTime));
}

// Lasts exactly as long as asked: for 2 the forms show 2, 1 and 0. It only updates the number; the
// window itself is opened by `CheckIfWaitingAfterSelectSchool`.
Task MaintenanceFlow::WaitingAfterSchoolSelectedCoroutine(int waitTime)
{
    ShowWaitingWindows(waitTime, false);
    co_await NextFrame();
    m_timeAfterSelectSchool = waitTime;
    while (m_timeAfterSelectSchool > 0) {
        co_await Wait(1s);
        --m_timeAfterSelectSchool;
        ShowWaitingWindows(m_timeAfterSelectSchool, false);
    }
    m_waitWindowRoutine = {};
    HideWaitingWindows();
}

void MaintenanceFlow::StopWaitWindowRoutine()
{
    if (!m_waitWindowRoutine.IsRunning())
        return;
    // The member is emptied before the task stops, so it no longer refers to the stopped
    // countdown.
    std::exchange(m_waitWindowRoutine, {}).Stop();
    HideWaitingWindows();
}

// With `show` false only the number changes, so a tick does not reopen a window on a form.
void MaintenanceFlow::ShowWaitingWindows(int seconds, bool show)
{
    ForEachSignInForm(m_hub.Panels(), [seconds, show](auto& form) {
        form.SetWaitingTime(seconds);
        if (show)
            form.ShowWaitingWindow();
    });
}

void MaintenanceFlow::HideWaitingWindows()
{
    ForEachSignInForm(m_hub.Panels(), [](auto& form) { form.HideWaitingWindow(); });
}

// More than a question: it brings the forms in line with the answer, so a form opened halfway
// through a wait gets its window and the current number.
bool MaintenanceFlow::CheckIfWaitingForTime()
{
    const bool isWaiting = m_waitErrorTime > 0;
    if (isWaiting)
        ShowWaitingWindows(m_waitErrorTime, true);
    else
        HideWaitingWindows();
    return isWaiting;
}

// Works on the same windows as `CheckIfWaitingForTime`, so whichever of the two is called last
// decides what the forms show.
bool MaintenanceFlow::CheckIfWaitingAfterSelectSchool()
{
    const bool isWaiting = m_timeAfterSelectSchool > 0;
    if (isWaiting)
        ShowWaitingWindows(m_timeAfterSelectSchool, true);
    else
        HideWaitingWindows();
    return isWaiting;
}

} // namespace orbisk
