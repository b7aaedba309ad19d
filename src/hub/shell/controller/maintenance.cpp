#include "hub/shell/banner_manager.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/controller/sign_in_forms.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/server/server_panels.h"

namespace orbisk {
namespace {

using qel3::Auth;
using qel3::MaintenanceStatus;
using qel3::PlayerProfile;

std::shared_ptr<qel3::IServerMaintenanceSchedule> CurrentSchedule()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    return general ? general->MaintenanceSchedule() : nullptr;
}

/// How often a school that did not answer is asked for its schedule again.
constexpr Seconds SCHEDULE_RETRY_INTERVAL{5};

std::string ServerName()
{
    const auto& selector = qel3::ServerSelector::Instance();
    return selector.IsSelected() ? selector.Current().Name : std::string();
}

} // namespace

void BannerManager::LoadMaintenanceSchedule()
{
    const auto schedule = CurrentSchedule();
    if (!schedule)
        return;
    schedule->Load(
        {this, [this](qel3::IServerMaintenanceSchedule& loaded) { MaintenanceScheduleLoadedSuccess(loaded); }},
        {this, [this] { MaintenanceScheduleLoadingFailed(); }});
}

void BannerManager::MaintenanceScheduleLoadedSuccess(qel3::IServerMaintenanceSchedule& schedule)
{
    DebugLogNow("BannerManager MaintenanceScheduleLoadedSuccess");
    ConnectServerWaitingOff();
    ServerState& state = *m_server;
    const auto loaded = SharedFrom(&schedule);
    // Once per schedule: a reload of the same one must not add a second handler.
    if (state.m_maintenance_info != loaded) {
        if (state.m_maintenance_info)
            state.m_maintenance_info->OnStatusChanged.Remove(this, &BannerManager::OnMaintenanceStatusChanged);
        state.m_maintenance_info = loaded;
        loaded->OnStatusChanged.Add(this, &BannerManager::OnMaintenanceStatusChanged);
    }
    SetIsCurrentServerReachable(true);
    if (std::exchange(state.is_schedule_failed, false)) {
        // The school is back after a failed load: what was said about the outage is no longer true.
        state.schedule_retry.Stop();
        no_server_connection_panel_ui.HideAtOnce();
        server_re_connection_panel_ui.Show();
    }
    SaveCurrentServer();
    HubEvents::Instance().OnMaintainceSuccess.Raise();
    if (CheckIfAnySessionExist())
        StartTask(CheckUpdate());
    if (login_panel_ui.IsVisible())
        CheckMaintenanceInfo();
}

void BannerManager::MaintenanceScheduleLoadingFailed()
{
    DebugLogNow("BannerManager MaintenanceScheduleLoadingFailed");
    ConnectServerWaitingOff();
    HubEvents::Instance().OnMaintainceFailed.Raise();
    SetIsCurrentServerReachable(false);
    if (login_panel_ui.IsVisible() && !CheckIfWaitingForTime())
        no_server_connection_panel_ui.Show();
    if (registration_panel_ui.IsVisible() && !CheckIfWaitingForTime())
        no_server_connection_panel_ui.Show();
    if (m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
    Auth::Instance().AbortPinging();
    // Nothing else would notice the school's return: every request waits for the schedule.
    ServerState& state = *m_server;
    state.is_schedule_failed = true;
    if (!state.schedule_retry.IsRunning())
        state.schedule_retry = StartTask(RetryScheduleWhileAway());
}

Task BannerManager::RetryScheduleWhileAway()
{
    while (m_server->is_schedule_failed) {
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

bool BannerManager::IsMaintenanceNow() const
{
    // Nobody reports the end of a window to a pupil who was signed out when it began, so the clock decides.
    ServerState& state = *m_server;
    if (state.is_maintenance_now && state.m_maintenance_info && state.m_maintenance_info->IsReady() &&
        state.m_maintenance_info->Status() != MaintenanceStatus::InProgress)
        state.is_maintenance_now = false;
    return state.is_maintenance_now;
}

void BannerManager::CheckMaintenanceInfo()
{
    ServerState& state = *m_server;
    const auto& schedule = state.m_maintenance_info;
    if (!schedule || !schedule->IsReady() || state.current_wait_error_time > 0)
        return;
    const MaintenanceStatus status = schedule->Status();
    if (state.is_maintenance_now && status == MaintenanceStatus::InProgress)
        return;
    switch (status) {
    case MaintenanceStatus::Scheduled: {
        state.is_maintenance_now = false;
        const std::int64_t ticks = schedule->Container()->LastModified().Ticks();
        if (ticks == state.is_sheduled_maintenance_last_modifed_ticks)
            return;
        state.is_sheduled_maintenance_last_modifed_ticks = ticks;
        ShowMaintenanceInfo();
        break;
    }
    case MaintenanceStatus::InProgress:
        state.is_maintenance_now = true;
        ShowMaintenanceNow();
        break;
    default:
        state.is_maintenance_now = false;
        break;
    }
}

void BannerManager::OnMaintenanceStatusChanged(const qel3::ServerMaintenanceStatusChangedArgs& args)
{
    DebugLog("BannerManager OnMaintenanceStatusChanged from = " + EnumName(args.From) + ", to = " + EnumName(args.To));
    switch (args.To) {
    case MaintenanceStatus::InProgress:
        m_server->is_maintenance_now = true;
        ShowMaintenanceNow();
        break;
    case MaintenanceStatus::Scheduled:
        m_server->is_maintenance_now = false;
        ShowMaintenanceInfo();
        break;
    default:
        // Once the window has passed, a sign-in must be let through again, and its notice is out of date.
        m_server->is_maintenance_now = false;
        if (args.From == MaintenanceStatus::InProgress)
            maintaince_now_panel_ui.HideIfVisible();
        break;
    }
}

void BannerManager::ShowMaintenanceInfo()
{
    if (!maintaince_info_panel_ui || !m_server->m_maintenance_info)
        return;
    maintaince_info_panel_ui->SetMaintainseInfoMessage(ServerName(), *m_server->m_maintenance_info);
    maintaince_info_panel_ui.Show();
}

void BannerManager::ShowMaintenanceNow()
{
    if (!maintaince_now_panel_ui || !m_server->m_maintenance_info)
        return;
    maintaince_now_panel_ui->SetMaintainceNowMessage(ServerName(), *m_server->m_maintenance_info);
    maintaince_now_panel_ui.Show();
}

void BannerManager::DoChangeServer(const qel3::ServerInfo& /*newServer*/)
{
    const auto schedule = CurrentSchedule();
    if (!schedule || schedule->IsReady() || schedule->IsLoading())
        return;
    SaveCurrentServer();
    LoadMaintenanceSchedule();
    ConnectServerWaitingOn();
}

void BannerManager::ConnectServerWaitingOn()
{
    m_server->is_server_connecting = true;
    if (!server_connecting_processing_panel_ui)
        return;
    server_connecting_processing_panel_ui->OnMissClickPressed.AddUnique(this, &BannerManager::OnAbortConnectServer);
    server_connecting_processing_panel_ui.Show();
}

void BannerManager::ConnectServerWaitingOff()
{
    m_server->is_server_connecting = false;
    if (!server_connecting_processing_panel_ui)
        return;
    server_connecting_processing_panel_ui->OnMissClickPressed.Remove(this, &BannerManager::OnAbortConnectServer);
    server_connecting_processing_panel_ui.HideIfVisible();
}

void BannerManager::OnAbortConnectServer()
{
    if (!m_server->is_server_connecting)
        return;
    DebugLogNow("BannerManager OnAbortConnectServer");
    if (const auto schedule = CurrentSchedule())
        schedule->Abort();
    ConnectServerWaitingOff();
}

void BannerManager::OnServerLostConnection(const HttpRequestPtr& request)
{
    DebugLogNow("OnServerLostConnection");
    // One word about the connection at a time: the latest.
    server_re_connection_panel_ui.HideAtOnce();
    if (banner_top_panel_ui.IsVisible() || login_panel_ui.IsVisible() || registration_panel_ui.IsVisible() || !request)
        no_server_connection_panel_ui.Show();
    else
        server_lost_connection_panel_ui.Show();
    processing_panel_ui.HideIfVisible();
    SetIsCurrentServerReachable(false);
}

void BannerManager::OnServerFindConnection()
{
    DebugLogNow("OnServerFindConnection");
    if (games_view_panel_ui.IsVisible())
        MoreGameUpdate(true);
    // What was said about the outage is no longer true, and the notice that it is over takes its place.
    server_lost_connection_panel_ui.HideAtOnce();
    no_server_connection_panel_ui.HideAtOnce();
    server_re_connection_panel_ui.Show();
    SetIsCurrentServerReachable(true);
    // Closing the no-connection panel stops listening for outages; the server is back, so listen again.
    auto& lost = Auth::Instance().OnServerBeacmeUnreachable;
    lost.AddUnique(this, &BannerManager::OnServerLostConnection);
}

void BannerManager::ShowServerConectionProblem()
{
    no_server_connection_panel_ui.Show();
}

void BannerManager::SubscribeNoServerConnection()
{
    if (m_server->subscribe_no_server_connection_count++ > 0)
        return;
    Auth::Instance().OnServerBeacmeUnreachable.Add(this, &BannerManager::OnServerLostConnection);
    Auth::Instance().OnServerBecameReachable.Add(this, &BannerManager::OnServerFindConnection);
}

void BannerManager::UnsubscribeNoServerConnection()
{
    if (m_server->subscribe_no_server_connection_count <= 0)
        return;
    m_server->subscribe_no_server_connection_count = 0;
    Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &BannerManager::OnServerLostConnection);
    Auth::Instance().OnServerBecameReachable.Remove(this, &BannerManager::OnServerFindConnection);
}

void BannerManager::SetupNoServerConnection()
{
    DebugLogNow("BannerManager SetupNoServerConnection()");
    no_server_connection_panel_ui.WhenBuilt(this, [this](NoServerConectionPanelUI& notice) {
        notice.OnButtonClosePressed.Add(this, &BannerManager::OnNoServerConnectionCloseHemlor);
    });
}

void BannerManager::ResetNoServerConnection()
{
    DebugLogNow("BannerManager ResetNoServerConnection()");
    if (NoServerConectionPanelUI* notice = no_server_connection_panel_ui.built())
        notice->OnButtonClosePressed.Remove(this, &BannerManager::OnNoServerConnectionCloseHemlor);
}

void BannerManager::DoOnThrottled(int seconds)
{
    m_server->current_wait_error_time = seconds;
    StartWaitWindowForTime(seconds);
}

void BannerManager::StartWaitWindowForTime(int waitTime)
{
    StopWaitWindowRoutine();
    m_server->wait_window_routine = StartTask(WaitWindowForTimeCoroutine(waitTime));
}

Task BannerManager::WaitWindowForTimeCoroutine(int waitTime)
{
    ServerState& state = *m_server;
    ShowWaitingWindows(waitTime + 1, true);
    co_await NextFrame();
    state.current_wait_error_time = waitTime;
    while (state.current_wait_error_time >= 0) {
        co_await Wait(1s);
        --state.current_wait_error_time;
        ShowWaitingWindows(state.current_wait_error_time + 1, false);
    }
    state.wait_window_routine = {};
    ReselectSchool();
    HideWaitingWindows();
}

void BannerManager::StartWaitingAfterSchoolSelected(int waitTime)
{
    StopWaitWindowRoutine();
    m_server->wait_window_routine = StartTask(WaitingAfterSchoolSelectedCoroutine(waitTime));
}

Task BannerManager::WaitingAfterSchoolSelectedCoroutine(int waitTime)
{
    ServerState& state = *m_server;
    ShowWaitingWindows(waitTime, false);
    co_await NextFrame();
    state.current_time_after_select_school = waitTime;
    while (state.current_time_after_select_school > 0) {
        co_await Wait(1s);
        --state.current_time_after_select_school;
        ShowWaitingWindows(state.current_time_after_select_school, false);
    }
    state.wait_window_routine = {};
    HideWaitingWindows();
}

void BannerManager::StopWaitWindowRoutine()
{
    if (!m_server->wait_window_routine.IsRunning())
        return;
    std::exchange(m_server->wait_window_routine, {}).Stop();
    HideWaitingWindows();
}

void BannerManager::ShowWaitingWindows(int seconds, bool show)
{
    ForEachSignInForm(*this, [seconds, show](auto& form) {
        form.SetWaitingTime(seconds);
        if (show)
            form.ShowWaitingWindow();
    });
}

void BannerManager::HideWaitingWindows()
{
    ForEachSignInForm(*this, [](auto& form) { form.HideWaitingWindow(); });
}

bool BannerManager::CheckIfWaitingForTime()
{
    const bool isWaiting = m_server->current_wait_error_time > 0;
    if (isWaiting)
        ShowWaitingWindows(m_server->current_wait_error_time, true);
    else
        HideWaitingWindows();
    return isWaiting;
}

bool BannerManager::CheckIfWaitingAfterSelectSchool()
{
    const bool isWaiting = m_server->current_time_after_select_school > 0;
    if (isWaiting)
        ShowWaitingWindows(m_server->current_time_after_select_school, true);
    else
        HideWaitingWindows();
    return isWaiting;
}

int BannerManager::CurrentWaitErrorTime() const
{
    return m_server->current_wait_error_time;
}

int BannerManager::CurrentTimeAfterSelectSchool() const
{
    return m_server->current_time_after_select_school;
}

} // namespace orbisk
