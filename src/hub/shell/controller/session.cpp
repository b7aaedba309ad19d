#include "hub/shell/banner_manager.h"

#include "app_services/localization/localize.h"
#include "connection/servers/server_selector.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/duty_payload.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/session/session_panels.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <filesystem>

namespace orbisk {
namespace {

namespace fs = std::filesystem;
using qel3::Auth;

/// After the school answered a step of the restore with an error of its own.
constexpr Seconds RESTORE_RETRY_DELAY = 5s;
using qel3::PlayerProfile;
using qel3::ServerSelector;
using qel3::SessionData;

fs::path SessionFile()
{
    return AppPaths::Instance().Data() / "session.json";
}

fs::path CurrentServerFile()
{
    return AppPaths::Instance().Data() / "current_server.txt";
}

bool Exists(const fs::path& file)
{
    std::error_code error;
    return fs::exists(file, error);
}

/// One of the selected server's settings; empty if it has none, or if no server is selected.
std::string ServerSetting(const std::string& key)
{
    const ServerSelector& selector = ServerSelector::Instance();
    return selector.IsSelected() ? selector.Current().Setting(key) : std::string();
}

std::string BoolName(bool value)
{
    return value ? "True" : "False";
}

} // namespace

bool BannerManager::CheckIfAnySessionExist()
{
    SessionState& state = *m_session;
    if (state.is_first_server_started_failed) {
        DebugLogNow("BannerManager CheckIfAnySessionExist() failed 1");
        return false;
    }
    const SessionData& handedOver = SessionData::ReadFromStartParametersOrGetFromCache();
    if (handedOver.WasDeserialized()) {
        state.input_session = std::make_shared<SessionData>(handedOver);
        RestoreGameOptionsFromSession(handedOver);
        DebugLogNow("BannerManager CheckIfAnySessionExist() ok 1 " + BoolName(handedOver.IsLoggedIn()));
        return handedOver.IsLoggedIn();
    }
    const bool isStored = Exists(SessionFile());
    DebugLogNow(std::string("BannerManager CheckIfAnySessionExist() ") + (isStored ? "ok 2" : "failed 2"));
    return isStored;
}

void BannerManager::StartFirstServerSetBlocker()
{
    SessionState& state = *m_session;
    if (!state.can_start_first_server_set_blocker_on)
        return;
    std::exchange(state.timeout_restore_session_routine, {}).Stop();
    state.timeout_restore_session_routine = StartTask(TimeOutRestoreSessionCoroutine());
    if (state.is_need_start_block_for_restore_session)
        blocker_login_panel_ui.Show();
}

Task BannerManager::TimeOutRestoreSessionCoroutine()
{
    SessionState& state = *m_session;
    state.current_restore_session_time = 0;
    while (state.current_restore_session_time < state.restore_session_timeout) {
        co_await Wait(1s);
        ++state.current_restore_session_time;
    }
    // Cleared first: the abort ends the blocker, which would stop this very task.
    state.timeout_restore_session_routine = {};
    if (!Auth::Instance().IsLoggedIn())
        RestoreSessionAbort();
}

void BannerManager::OffFirstServerSetBlocker()
{
    SessionState& state = *m_session;
    state.can_start_first_server_set_blocker_on = false;
    std::exchange(state.timeout_restore_session_routine, {}).Stop();
    std::exchange(state.retry_restore_routine, {}).Stop();
    if (blocker_login_panel_ui)
        blocker_login_panel_ui->SetRetrying(false);
    YesNoRestoreSessionAbortComplete();
    blocker_login_panel_ui.HideIfVisible();
}

void BannerManager::RestoreSessionBlockerMissClickPressed()
{
    yes_no_panel_ui->Ask(Localize("attantion_window_msg_restore_session_abort"),
                         {this, &BannerManager::OnRestoreSessionAbortYesPressed},
                         {this, &BannerManager::OnRestoreSessionAbortNoPressed});
}

void BannerManager::OnRestoreSessionAbortYesPressed()
{
    YesNoRestoreSessionAbortComplete();
    StartTask(RestoreSessionAbortCoroutine());
}

Task BannerManager::RestoreSessionAbortCoroutine()
{
    co_await NextFrame();
    DebugLogNow("RestoreSessionBlockerMissClickPressed");
    RestoreSessionAbort();
}

void BannerManager::OnRestoreSessionAbortNoPressed()
{
    YesNoRestoreSessionAbortComplete();
}

void BannerManager::YesNoRestoreSessionAbortComplete()
{
    // Only this question: another flow's question that is open stays open.
    if (yes_no_panel_ui)
        yes_no_panel_ui->Withdraw({this, &BannerManager::OnRestoreSessionAbortYesPressed});
}

void BannerManager::RestoreSessionAbort()
{
    DebugLogNow("RestoreSessionAbort");
    if (const auto general = PlayerProfile::Instance().GeneralData())
        general->Abort();
    OnAutoLoginBySessionFailedHandler();
}

void BannerManager::OnAutoLoginBySessionFailedHandler()
{
    DebugLogNow("BannerManager OnAutoLoginBySessionFailedHandler");
    m_isNeedRestoreSession = false;
    OffFirstServerSetBlocker();
    if (CheckIfAnySessionExist()) {
        DebugLogNow("BannerManager timeout_restore_session_panel_ui.Show(1f)");
        if (m_session->is_need_start_block_for_restore_session)
            timeout_restore_session_panel_ui.Show();
    }
    DeleteCurrentSession();
    HubEvents::Instance().OnAutoLoginBySessionFailed.Raise();
    m_session->is_first_server_started_failed = true;
}

void BannerManager::TimeOutRestoreSessionMissClickPressed()
{
    timeout_restore_session_panel_ui.Hide();
}

void BannerManager::FirstServerSet()
{
    const std::string name = GetRestoreServerName();
    DebugLog("BannerManager FirstServerSet find_restore_server_name : " + name);
    if (name.empty() && m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

std::string BannerManager::GetRestoreServerName() const
{
    DebugLogNow("GetRestoreServerName");
    std::string name;
    if (m_session->input_session)
        name = m_session->input_session->SelectedServer().Name;
    else if (const auto stored = TryReadFile(CurrentServerFile()))
        name = *stored;
    DebugLog("GetRestoreServerName server_name : " + name);
    return name;
}

void BannerManager::SaveCurrentServer()
{
    const ServerSelector& selector = ServerSelector::Instance();
    if (!selector.IsSelected())
        return;
    if (const std::string name = selector.Current().Name; !name.empty())
        Guarded("remembering the server", [&] { WriteFileAtomically(CurrentServerFile(), name); });
}

void BannerManager::SaveCurrentSession()
{
    const std::string json = SessionData::Create().ToJson();
    Guarded("storing the session", [&] { WriteFileAtomically(SessionFile(), json, FileAccess::OwnerOnly); });
}

void BannerManager::DeleteCurrentSession()
{
    DebugLogNow("DeleteCurrentSession");
    std::error_code error;
    fs::remove(SessionFile(), error);
}

void BannerManager::RestoreSessionIfNeed()
{
    SessionState& state = *m_session;
    if (m_isNeedRestoreSession && state.is_restore_server) {
        state.is_restore_server = false;
        RestoreCurrentSession();
    } else {
        OnAutoLoginBySessionFailedHandler();
    }
}

void BannerManager::RestoreCurrentSession()
{
    DebugLogNow("BannerManager RestoreCurrentSession()");
    SessionState& state = *m_session;
    std::shared_ptr<const SessionData> session = state.input_session;
    if (!session) {
        state.temp_save_session.reset();
        const auto text = TryReadFile(SessionFile());
        if (!text) {
            OnAutoLoginBySessionFailedHandler();
            return;
        }
        try {
            state.temp_save_session = std::make_shared<SessionData>(SessionData::Create(*text));
        } catch (const std::exception& error) {
            LogWarning(std::string("The stored session cannot be read: ") + error.what());
            OnAutoLoginBySessionFailedHandler();
            return;
        }
        DebugLog("save_session.IsAlive = " + BoolName(state.temp_save_session->IsAlive()));
        session = state.temp_save_session;
    } else {
        DebugLog("BannerManager RestoreCurrentSession() input_session.IsAlive = " + BoolName(session->IsAlive()));
    }

    if (LoginPanelUI* form = login_panel_ui.get())
        form->SetLoginUserNameInUi(session->Username());
    if (IsMaintenanceNow()) {
        CheckMaintenanceInfo();
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    if (!session->IsAlive()) {
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    CheckMaintenanceInfo();
    PlayerProfile::Instance().SelfPupilDataLoad(session->Username(),
                                                {this, &BannerManager::SelfPupilDataSuccess_ForAutoSession},
                                                {this, &BannerManager::SelfPupilDataFailed_AutoSession});
}

void BannerManager::SelfPupilDataSuccess_ForAutoSession()
{
    SessionState& state = *m_session;
    DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession");
    DebugLog("BannerManager SelfPupilDataSuccess_ForAutoSession() start_from_another_app = " +
             BoolName(state.input_session != nullptr));
    // The restore may have been given up while the data was on its way.
    if (m_isNeedRestoreSession) {
        if (!state.input_session) {
            if (!state.temp_save_session)
                DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession() temp_save_session == null");
            else if (!state.temp_save_session->IsAlive())
                DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession() !temp_save_session.IsAlive");
            else if (CheckIsRightSchool()) {
                Auth::Instance().OnSessionRestoringFailed.Add(this, &BannerManager::OnSessionRestoringFailed);
                state.is_restore_in_flight = true;
                Auth::Instance().RestoreSession(*state.temp_save_session);
                return;
            }
        } else if (state.input_session->IsAlive() && CheckIsRightSchool()) {
            state.is_restore_in_flight = true;
            Auth::Instance().RestoreSession(*state.input_session);
            return;
        }
    }
    processing_panel_ui.HideIfVisible();
    if (m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

void BannerManager::SelfPupilDataFailed_AutoSession()
{
    DebugLogNow("BannerManager SelfPupilDataFailed_AutoSession");
    processing_panel_ui.HideIfVisible();
    if (m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

void BannerManager::OnSessionRestoringFailed(const qel3::LoginingInFailedArgs& args)
{
    Auth::Instance().OnSessionRestoringFailed.Remove(this, &BannerManager::OnSessionRestoringFailed);
    m_session->is_restore_in_flight = false;
    if (args.IsTransient)
        RetryRestoreLater();
    else
        OnAutoLoginBySessionFailedHandler();
}

void BannerManager::RetryRestoreLater()
{
    if (!m_isNeedRestoreSession)
        return;
    DebugLogNow("BannerManager RetryRestoreLater");
    // The session stays, and the time-out waits for the next attempt: the school did answer.
    SessionState& state = *m_session;
    std::exchange(state.timeout_restore_session_routine, {}).Stop();
    if (blocker_login_panel_ui)
        blocker_login_panel_ui->SetRetrying(true);
    processing_panel_ui.HideIfVisible();
    state.retry_restore_routine = StartTask(RetryRestoreCoroutine());
}

Task BannerManager::RetryRestoreCoroutine()
{
    co_await Wait(RESTORE_RETRY_DELAY);
    SessionState& state = *m_session;
    state.retry_restore_routine = {};
    if (!m_isNeedRestoreSession)
        co_return;
    state.is_restore_server = true;
    state.timeout_restore_session_routine = StartTask(TimeOutRestoreSessionCoroutine());
    StartTask(CheckUpdate());
}

bool BannerManager::DropAbandonedRestore()
{
    if (!std::exchange(m_session->is_restore_in_flight, false) || m_isNeedRestoreSession)
        return false;
    // The pupil has been told to sign in again, and the session file is gone: the late token must not sign in.
    DebugLogNow("BannerManager DropAbandonedRestore");
    DoInternalLogout();
    return true;
}

bool BannerManager::CheckIsRightSchool()
{
    const std::string target = ServerSetting(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY);
    bool isRight = target.empty();
    if (!isRight) {
        const auto publicData = PlayerProfile::Instance().PublicData();
        const auto duties = publicData ? publicData->Duties()->GetDutyBySchool(target) : std::nullopt;
        isRight = duties && duties->Count() >= 1;
    }
    if (!isRight)
        ShowWrongSchoolMessage();
    DebugLog("BannerManager CheckIsRightSchool() = " + BoolName(isRight));
    return isRight;
}

void BannerManager::ShowWrongSchoolMessage()
{
    DeleteCurrentSession();
    PlayerProfile::Instance().Abort();
    const std::string text = ServerSetting(qel3::Constants::DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY);
    if (!text.empty() && wrong_school_message_panel_ui) {
        wrong_school_message_panel_ui->SetMessageText(text);
        wrong_school_message_panel_ui.Show();
    }
}

void BannerManager::DoWrongSchoolMessageYesPressed()
{
    wrong_school_message_panel_ui.Hide();
    StartTask(LogoutRoutine());
}

bool BannerManager::TryingShowDemoSchoolMessage()
{
    if (!ServerSelector::Instance().IsSelected() || !IsCurrentServerReachable() || !Auth::Instance().IsLoggedIn())
        return false;
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    if (!pupil)
        return false;
    if (const auto duty = pupil->SelectedDuty()) {
        if (const auto school = duty->Payload()->School(); school && school->Payload()->Currencies().Count() > 0)
            return false;
    }
    const std::string text = ServerSetting(qel3::Constants::DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY);
    if (text.empty() || !demo_school_message_panel_ui)
        return false;
    demo_school_message_panel_ui->SetMessageText(text);
    demo_school_message_panel_ui.Show();
    return true;
}

void BannerManager::DoDemoSchoolMessageYesPressed()
{
    demo_school_message_panel_ui.Hide();
    if (!is_tervan)
        StartTask(LogoutRoutine());
}

void BannerManager::RestoreGameOptionsFromSession(const SessionData& session)
{
    DebugLog("BannerManager RestoreGameOptionsFromSession() session_data = " + session.Username());
    SessionState& state = *m_session;
    if (!session.Userdata().ContainsKey(qel3::GameToGameParameter::GetInteractionKey())) {
        state.session_options_str.clear();
        return;
    }
    // An unreadable parameter counts as one without options.
    const auto parameter = qel3::GameToGameParameter::ReadFromStartParametersFromSession(session);
    state.session_options_str = parameter.WasDeserialized() ? parameter.GameOptions() : std::string();
    DebugLog("BannerManager RestoreCurrentSession GameToGameParameter GameOptions = " + state.session_options_str);
    HubEvents::Instance().OnRestoreGameOptionsFromSession.Raise();
}

const std::string& BannerManager::GetSessionOptions() const
{
    return m_session->session_options_str;
}

} // namespace orbisk
