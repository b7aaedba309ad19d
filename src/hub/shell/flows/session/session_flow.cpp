#include "hub/shell/flows/session/session_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "app_services/localization/localize.h"
#include "connection/auth/auth_requests.h"
#include "connection/servers/server_selector.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/duty_payload.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/session/check_update_panel_ui.h"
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

SessionFlow::SessionFlow(BannerManager& hub) : m_hub(hub) {}

SessionFlow::~SessionFlow() = default;

void SessionFlow::Wire()
{
    m_hub.Panels().blocker_login_panel_ui.WhenBuilt(this, [this](BlockerLoginPanelUI& blocker) {
        blocker.OnMissClickPressed.Add(this, &SessionFlow::RestoreSessionBlockerMissClickPressed);
    });
    m_hub.Panels().timeout_restore_session_panel_ui.WhenBuilt(this, [this](TimeOutRestoreSessionPanelUI& notice) {
        notice.OnMissClickPressed.Add(this, &SessionFlow::TimeOutRestoreSessionMissClickPressed);
    });
    m_hub.Panels().demo_school_message_panel_ui.WhenBuilt(this, [this](DemoSchoolMessagePanelUI& message) {
        message.SetMessageText("This is demo school - any currency not found");
        message.OnButtonYesPressed.Add(this, &SessionFlow::DoDemoSchoolMessageYesPressed);
    });
    m_hub.Panels().wrong_school_message_panel_ui.WhenBuilt(this, [this](WrongSchoolMessagePanelUI& message) {
        message.SetMessageText("This is wrong school - login right school");
        message.OnButtonYesPressed.Add(this, &SessionFlow::DoWrongSchoolMessageYesPressed);
    });
    m_hub.Panels().check_update_panel_ui.WhenBuilt(this, [this](CheckUpdatePanelUI& update) {
        update.OnButtonClosePressed.Add(this, &SessionFlow::CheckUpdateClosePressed);
        update.OnButtonUpdatePressed.Add(this, &SessionFlow::CheckUpdateUpdatePressed);
        update.OnCheckUpdateCompleteNeedUpdate.Add(this, &SessionFlow::OnCheckUpdateCompleteNeedUpdate);
        update.OnCheckUpdateCompleteUpToDate.Add(this, &SessionFlow::OnCheckUpdateCompleteUpToDate);
        update.OnCheckUpdateFailed.Add(this, &SessionFlow::OnCheckUpdateFailed);
    });
}

bool SessionFlow::CheckIfAnySessionExist()
{
    if (m_road == Road::Failed) {
        m_hub.DebugLogNow("BannerManager CheckIfAnySessionExist() failed 1");
        return false;
    }
    const SessionData& handedOver = SessionData::ReadFromStartParametersOrGetFromCache();
    if (handedOver.WasDeserialized()) {
        m_inputSession = std::make_shared<SessionData>(handedOver);
        RestoreGameOptionsFromSession(handedOver);
        m_hub.DebugLogNow("BannerManager CheckIfAnySessionExist() ok 1 " + BoolName(handedOver.IsLoggedIn()));
        return handedOver.IsLoggedIn();
    }
    const bool isStored = Exists(SessionFile());
    m_hub.DebugLogNow(std::string("BannerManager CheckIfAnySessionExist() ") + (isStored ? "ok 2" : "failed 2"));
    return isStored;
}

void SessionFlow::StartFirstServerSetBlocker()
{
    if (m_road != Road::Open)
        return;
    std::exchange(m_timeoutRestoreSessionRoutine, {}).Stop();
    m_timeoutRestoreSessionRoutine = m_hub.StartTask(TimeOutRestoreSessionCoroutine());
    if (m_isNeedStartBlockForRestoreSession)
        m_hub.Panels().blocker_login_panel_ui.Show();
}

Task SessionFlow::TimeOutRestoreSessionCoroutine()
{
    m_currentRestoreSessionTime = 0;
    while (m_currentRestoreSessionTime < m_restoreSessionTimeout) {
        co_await Wait(1s);
        ++m_currentRestoreSessionTime;
    }
    // Cleared first: the abort ends the blocker, which would stop this very task.
    m_timeoutRestoreSessionRoutine = {};
    if (!Auth::Instance().IsLoggedIn())
        RestoreSessionAbort();
}

void SessionFlow::OffFirstServerSetBlocker()
{
    // Only forward: a road that failed stays failed.
    if (m_road == Road::Open)
        m_road = Road::Ended;
    std::exchange(m_timeoutRestoreSessionRoutine, {}).Stop();
    std::exchange(m_retryRestoreRoutine, {}).Stop();
    // A panel never built has nothing to undo.
    if (BlockerLoginPanelUI* blocker = m_hub.Panels().blocker_login_panel_ui.built())
        blocker->SetRetrying(false);
    YesNoRestoreSessionAbortComplete();
    m_hub.Panels().blocker_login_panel_ui.HideIfVisible();
}

void SessionFlow::RestoreSessionBlockerMissClickPressed()
{
    m_hub.Panels().yes_no_panel_ui->Ask(Localize("attantion_window_msg_restore_session_abort"),
                                        {this, &SessionFlow::OnRestoreSessionAbortYesPressed},
                                        {this, &SessionFlow::OnRestoreSessionAbortNoPressed});
}

void SessionFlow::OnRestoreSessionAbortYesPressed()
{
    YesNoRestoreSessionAbortComplete();
    m_hub.StartTask(RestoreSessionAbortCoroutine());
}

Task SessionFlow::RestoreSessionAbortCoroutine()
{
    co_await NextFrame();
    m_hub.DebugLogNow("RestoreSessionBlockerMissClickPressed");
    RestoreSessionAbort();
}

void SessionFlow::OnRestoreSessionAbortNoPressed()
{
    YesNoRestoreSessionAbortComplete();
}

void SessionFlow::YesNoRestoreSessionAbortComplete()
{
    // Only this question: another flow's question that is open stays open.
    if (YesNoPanelUI* question = m_hub.Panels().yes_no_panel_ui.built())
        question->Withdraw({this, &SessionFlow::OnRestoreSessionAbortYesPressed});
}

void SessionFlow::RestoreSessionAbort()
{
    m_hub.DebugLogNow("RestoreSessionAbort");
    if (const auto general = PlayerProfile::Instance().GeneralData())
        general->Abort();
    OnAutoLoginBySessionFailedHandler();
}

void SessionFlow::OnAutoLoginBySessionFailedHandler()
{
    m_hub.DebugLogNow("BannerManager OnAutoLoginBySessionFailedHandler");
    m_isNeedRestoreSession = false;
    OffFirstServerSetBlocker();
    if (CheckIfAnySessionExist()) {
        m_hub.DebugLogNow("BannerManager m_hub.Panels().timeout_restore_session_panel_ui.Show(1f)");
        if (m_isNeedStartBlockForRestoreSession)
            m_hub.Panels().timeout_restore_session_panel_ui.Show();
    }
    DeleteCurrentSession();
    HubEvents::Instance().OnAutoLoginBySessionFailed.Raise();
    m_road = Road::Failed;
}

void SessionFlow::TimeOutRestoreSessionMissClickPressed()
{
    m_hub.Panels().timeout_restore_session_panel_ui.Hide();
}

void SessionFlow::FirstServerSet()
{
    const std::string name = GetRestoreServerName();
    m_hub.DebugLog("BannerManager FirstServerSet find_restore_server_name : " + name);
    if (name.empty() && m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

std::string SessionFlow::GetRestoreServerName() const
{
    m_hub.DebugLogNow("GetRestoreServerName");
    std::string name;
    if (m_inputSession)
        name = m_inputSession->SelectedServer().Name;
    else if (const auto stored = TryReadFile(CurrentServerFile()))
        name = *stored;
    m_hub.DebugLog("GetRestoreServerName server_name : " + name);
    return name;
}

void SessionFlow::SaveCurrentServer()
{
    const ServerSelector& selector = ServerSelector::Instance();
    if (!selector.IsSelected())
        return;
    if (const std::string name = selector.Current().Name; !name.empty())
        Guarded("remembering the server", [&] { WriteFileAtomically(CurrentServerFile(), name); });
}

void SessionFlow::SaveCurrentSession()
{
    const std::string json = SessionData::Create().ToJson();
    Guarded("storing the session", [&] { WriteFileAtomically(SessionFile(), json, FileAccess::OwnerOnly); });
}

void SessionFlow::DeleteCurrentSession()
{
    m_hub.DebugLogNow("DeleteCurrentSession");
    std::error_code error;
    fs::remove(SessionFile(), error);
}

void SessionFlow::RestoreSessionIfNeed()
{
    if (m_isNeedRestoreSession && m_attempt == Attempt::Allowed) {
        m_attempt = Attempt::None;
        RestoreCurrentSession();
    } else {
        OnAutoLoginBySessionFailedHandler();
    }
}

void SessionFlow::RestoreCurrentSession()
{
    m_hub.DebugLogNow("BannerManager RestoreCurrentSession()");
    std::shared_ptr<const SessionData> session = m_inputSession;
    if (!session) {
        m_tempSaveSession.reset();
        const auto text = TryReadFile(SessionFile());
        if (!text) {
            OnAutoLoginBySessionFailedHandler();
            return;
        }
        try {
            m_tempSaveSession = std::make_shared<SessionData>(SessionData::Create(*text));
        } catch (const std::exception& error) {
            LogWarning(std::string("The stored session cannot be read: ") + error.what());
            OnAutoLoginBySessionFailedHandler();
            return;
        }
        m_hub.DebugLog("save_session.IsAlive = " + BoolName(m_tempSaveSession->IsAlive()));
        session = m_tempSaveSession;
    } else {
        m_hub.DebugLog("BannerManager RestoreCurrentSession() input_session.IsAlive = " + BoolName(session->IsAlive()));
    }

    if (LoginPanelUI* form = m_hub.Panels().login_panel_ui.get())
        form->SetLoginUserNameInUi(session->Username());
    if (m_hub.IsMaintenanceNow()) {
        m_hub.CheckMaintenanceInfo();
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    if (!session->IsAlive()) {
        OnAutoLoginBySessionFailedHandler();
        return;
    }
    m_hub.CheckMaintenanceInfo();
    PlayerProfile::Instance().SelfPupilDataLoad(session->Username(),
                                                {this, &SessionFlow::SelfPupilDataSuccess_ForAutoSession},
                                                {this, &SessionFlow::SelfPupilDataFailed_AutoSession});
}

void SessionFlow::SelfPupilDataSuccess_ForAutoSession()
{
    m_hub.DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession");
    m_hub.DebugLog("BannerManager SelfPupilDataSuccess_ForAutoSession() start_from_another_app = " +
                   BoolName(m_inputSession != nullptr));
    // The restore may have been given up while the data was on its way.
    if (m_isNeedRestoreSession) {
        if (!m_inputSession) {
            if (!m_tempSaveSession)
                m_hub.DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession() temp_save_session == null");
            else if (!m_tempSaveSession->IsAlive())
                m_hub.DebugLogNow("BannerManager SelfPupilDataSuccess_ForAutoSession() !temp_save_session.IsAlive");
            else if (CheckIsRightSchool()) {
                Auth::Instance().OnSessionRestoringFailed.Add(this, &SessionFlow::OnSessionRestoringFailed);
                m_attempt = Attempt::InFlight;
                Auth::Instance().RestoreSession(*m_tempSaveSession);
                return;
            }
        } else if (m_inputSession->IsAlive() && CheckIsRightSchool()) {
            m_attempt = Attempt::InFlight;
            Auth::Instance().RestoreSession(*m_inputSession);
            return;
        }
    }
    m_hub.Panels().processing_panel_ui.HideIfVisible();
    if (m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

void SessionFlow::SelfPupilDataFailed_AutoSession()
{
    m_hub.DebugLogNow("BannerManager SelfPupilDataFailed_AutoSession");
    m_hub.Panels().processing_panel_ui.HideIfVisible();
    if (m_isNeedRestoreSession)
        OnAutoLoginBySessionFailedHandler();
}

void SessionFlow::OnSessionRestoringFailed(const qel3::LoginingInFailedArgs& args)
{
    StopListeningForRestoreFailure();
    m_attempt = Attempt::None;
    if (args.IsTransient)
        RetryRestoreLater();
    else
        OnAutoLoginBySessionFailedHandler();
}

void SessionFlow::StopListeningForRestoreFailure()
{
    Auth::Instance().OnSessionRestoringFailed.Remove(this, &SessionFlow::OnSessionRestoringFailed);
}

void SessionFlow::RetryRestoreLater()
{
    if (!m_isNeedRestoreSession)
        return;
    m_hub.DebugLogNow("BannerManager RetryRestoreLater");
    // The session stays, and the time-out waits for the next attempt: the school did answer.
    std::exchange(m_timeoutRestoreSessionRoutine, {}).Stop();
    if (m_hub.Panels().blocker_login_panel_ui)
        m_hub.Panels().blocker_login_panel_ui->SetRetrying(true);
    m_hub.Panels().processing_panel_ui.HideIfVisible();
    m_retryRestoreRoutine = m_hub.StartTask(RetryRestoreCoroutine());
}

Task SessionFlow::RetryRestoreCoroutine()
{
    co_await Wait(RESTORE_RETRY_DELAY);
    m_retryRestoreRoutine = {};
    if (!m_isNeedRestoreSession)
        co_return;
    m_attempt = Attempt::Allowed;
    m_timeoutRestoreSessionRoutine = m_hub.StartTask(TimeOutRestoreSessionCoroutine());
    m_hub.StartTask(CheckUpdate());
}

bool SessionFlow::DropAbandonedRestore()
{
    if (m_attempt != Attempt::InFlight)
        return false;
    m_attempt = Attempt::None;
    if (m_isNeedRestoreSession)
        return false;
    // The pupil has been told to sign in again, and the session file is gone: the late token must not sign in.
    m_hub.DebugLogNow("BannerManager DropAbandonedRestore");
    m_hub.DoInternalLogout();
    return true;
}

bool SessionFlow::CheckIsRightSchool()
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
    m_hub.DebugLog("BannerManager CheckIsRightSchool() = " + BoolName(isRight));
    return isRight;
}

void SessionFlow::ShowWrongSchoolMessage()
{
    DeleteCurrentSession();
    PlayerProfile::Instance().Abort();
    const std::string text = ServerSetting(qel3::Constants::DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY);
    if (!text.empty() && m_hub.Panels().wrong_school_message_panel_ui) {
        m_hub.Panels().wrong_school_message_panel_ui->SetMessageText(text);
        m_hub.Panels().wrong_school_message_panel_ui.Show();
    }
}

void SessionFlow::DoWrongSchoolMessageYesPressed()
{
    m_hub.Panels().wrong_school_message_panel_ui.Hide();
    m_hub.StartTask(m_hub.LogoutRoutine());
}

bool SessionFlow::TryingShowDemoSchoolMessage()
{
    if (!ServerSelector::Instance().IsSelected() || !m_hub.IsCurrentServerReachable() || !Auth::Instance().IsLoggedIn())
        return false;
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    if (!pupil)
        return false;
    if (const auto duty = pupil->SelectedDuty()) {
        if (const auto school = duty->Payload()->School(); school && school->Payload()->Currencies().Count() > 0)
            return false;
    }
    const std::string text = ServerSetting(qel3::Constants::DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY);
    if (text.empty() || !m_hub.Panels().demo_school_message_panel_ui)
        return false;
    m_hub.Panels().demo_school_message_panel_ui->SetMessageText(text);
    m_hub.Panels().demo_school_message_panel_ui.Show();
    return true;
}

void SessionFlow::DoDemoSchoolMessageYesPressed()
{
    m_hub.Panels().demo_school_message_panel_ui.Hide();
    if (!m_hub.IsTervan())
        m_hub.StartTask(m_hub.LogoutRoutine());
}

void SessionFlow::RestoreGameOptionsFromSession(const SessionData& session)
{
    m_hub.DebugLog("BannerManager RestoreGameOptionsFromSession() session_data = " + session.Username());
    if (!session.Userdata().ContainsKey(qel3::GameToGameParameter::GetInteractionKey())) {
        m_sessionOptions.clear();
        return;
    }
    // An unreadable parameter counts as one without options.
    const auto parameter = qel3::GameToGameParameter::ReadFromStartParametersFromSession(session);
    m_sessionOptions = parameter.WasDeserialized() ? parameter.GameOptions() : std::string();
    m_hub.DebugLog("BannerManager RestoreCurrentSession GameToGameParameter GameOptions = " + m_sessionOptions);
    HubEvents::Instance().OnRestoreGameOptionsFromSession.Raise();
}

Task SessionFlow::CheckUpdate()
{
    LogInfo(AtNow("BannerManager CheckUpdate()"));
    m_isUpToDateVersion = false;
    co_await NextFrame();
    if (m_hub.Panels().check_update_panel_ui)
        m_hub.Panels().check_update_panel_ui->Check(qel3::ApplicationManifest::TechName());
    else
        OnCheckUpdateFailed();
}

void SessionFlow::OnCheckUpdateCompleteUpToDate()
{
    RestoreSessionIfNeed();
    m_isUpToDateVersion = true;
}

void SessionFlow::OnCheckUpdateCompleteNeedUpdate()
{
    OnAutoLoginBySessionFailedHandler();
    // The update panel says why the pupil is signed out; the notice of a restore that timed out would blame the school.
    m_hub.Panels().timeout_restore_session_panel_ui.HideAtOnce();
    m_isUpToDateVersion = false;
}

void SessionFlow::OnCheckUpdateFailed()
{
    // An error of the school's own, or an answer that makes no sense, says nothing of the session.
    const HttpResponsePtr answer =
        m_hub.Panels().check_update_panel_ui ? m_hub.Panels().check_update_panel_ui->LastAnswer() : nullptr;
    if (answer && !qel3::IsRefusal(answer))
        RetryRestoreLater();
    else
        OnAutoLoginBySessionFailedHandler();
}

void SessionFlow::CheckUpdateClosePressed()
{
    m_hub.Panels().check_update_panel_ui.Hide();
}

void SessionFlow::CheckUpdateUpdatePressed()
{
    m_hub.Panels().check_update_panel_ui.Hide();
}

bool SessionFlow::IsUpdateVersion()
{
    if (m_isUpToDateVersion)
        return true;
    m_hub.Panels().check_update_panel_ui.Show();
    return false;
}

} // namespace orbisk
