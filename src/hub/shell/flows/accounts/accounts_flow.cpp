// The hub's side of signing in: the login form's road to a token, what follows any sign-in, and the hand-over to and
// from the sign-in module.

#include "hub/shell/flows/accounts/accounts_flow.h"

#include "app_services/options/game_options.h"
#include "assets/provider/assets_provider.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/password/password_panels.h"
#include "hub/accounts/profile/change_profile_panel_ui.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/accounts/welcome/login_complete_panel_ui.h"
#include "hub/accounts/welcome/user_message_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/session/session_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "platform/crypto/crypto.h"
#include "scene/objects/templates.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

using qel3::Auth;
using qel3::PlayerProfile;

// Counted from StartWelcome, which every sign-in and every restored session calls; a second
// sign-in within the two seconds starts the count again.
constexpr Seconds WELCOME_DELAY{2.0F};
constexpr char ICON_ATLAS_NAME[] = "a_icons_sd";

/// The forms may sign in only once the server's maintenance schedule is known. The server is selected after the
/// forms are wired, and the schedule may be loading already.
Task LoadScheduleOnceSelected()
{
    // The one-frame wait lets Wire and the rest of the start-up code that called it finish first,
    // since the server may be selected there.
    co_await NextFrame();
    // One look is all this task takes: if no server is selected after that frame, it ends without
    // loading, and CheckIfCanLoginOrRegistration keeps refusing until the schedule is ready by
    // some other road.
    if (!qel3::ServerSelector::Instance().IsSelected())
        co_return;
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto schedule = general ? general->MaintenanceSchedule() : nullptr;
    // A schedule that is ready or on its way is left alone, so this never starts a second load
    // over a running one. Null general data or a null schedule ends the task quietly.
    if (schedule && !schedule->IsReady() && !schedule->IsLoading())
        schedule->Load();
}

/// Overwrites a secret before it is dropped.
} // namespace

// Only keeps the reference, so the hub must outlive the flow. No event reaches the flow before
// Wire has run.
AccountsFlow::AccountsFlow(BannerManager& hub) : m_hub(hub) {}

AccountsFlow::~AccountsFlow() = default;

// Panels are wired inside WhenBuilt callbacks, the service's events directly. The subscriptions
// use plain Add, not AddUnique, which is why this belongs to a single call at start-up.
void AccountsFlow::Wire()
{
    m_hub.Panels().login_panel_ui.WhenBuilt(this, [this](LoginPanelUI& login) {
        login.OnButtonRegistrationPressed.Add(this, &AccountsFlow::OnOpenRigistrationHemlor);
        login.OnButtonLoginGuestPressed.Add(this, &AccountsFlow::OnLoginGuestHemlor);
        login.OnButtonLoginPressed.Add(this, &AccountsFlow::NewOnLoginPressed);
        login.OnButtonClosePressed.Add(this, &AccountsFlow::OnLoginCloseHemlor);
        login.OnButtonEscMenuPressed.Add(this, &AccountsFlow::OnLoginEscMenuPressed);
        login.OnButtonFacebookPressed.Add(this, &AccountsFlow::OnFacebookPressed);
        login.OnButtonRemindPasswordPressed.Add(this, [] {
            if (auto* form = PanelManager::Instance()->GetPanelByName<RemindPasswordSendFormPanelUI>(
                    "RemindPasswordSendFormPanel"))
                form->Show(1.0F);
        });
        login.OnButtonSelectSchoolPressed.Add(this, &AccountsFlow::ShowSchoolSelector);
    });
    WireRegistrationForm();
    m_hub.Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.OnLogoutPressed.Add(this, &AccountsFlow::OnProfileLogoutPressed);
        menu.OnChangeProfilePressed.Add(this, &AccountsFlow::DoShowChangeProfile);
    });

    // OnLogout and OnSessionBroke share one handler. DoInternalLogout picks between Logout and
    // BreakSession by whether the server can be reached, and the clean-up in DoLogout has to be
    // the same for both.
    qel3::IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &AccountsFlow::DoLoggedIn);
    auth.OnSessionRestored.Add(this, &AccountsFlow::DoSessionRestored);
    auth.OnLoginingFailed.Add(this, &AccountsFlow::DoLoginFailed);
    auth.OnLogout.Add(this, &AccountsFlow::DoLogout);
    auth.OnSessionBroke.Add(this, &AccountsFlow::DoLogout);

    m_hub.StartTask(LoadScheduleOnceSelected());

    m_hub.Panels().login_complete_panel_ui.HideAtOnce();
    m_hub.Panels().user_message_panel_ui.WhenBuilt(this, [](UserMessagePanelUI& messages) {
        messages.StartInit();
        messages.Hide(0.0F);
    });
}

// The login form's road: is there such a user, is it of the server's school, and only then the token.

void AccountsFlow::NewOnLoginPressed(const std::string& name, const std::string& pass)
{
    // The name and password are parked in the state because the two lookups that follow answer
    // through callbacks that do not carry the password. From here each way out of the sequence has
    // to wipe it: unknown user, failed data load, wrong school, or the token request itself.
    AccountsState& state = m_state;
    state.temp_login_username = name;
    state.temp_login_password = pass;
    m_hub.ShowBusy();
    // The registration check is used the other way round here: a free name means that nobody can
    // sign in with it. For an existing "pupil7" the callback gets isNotExist = false and the login
    // goes on; for a name nobody has it gets true and the login stops.
    Auth::Instance().CheckIfUsernameFree(name, {this, &AccountsFlow::OnCheckExistUsernameCallback});
}

void AccountsFlow::OnCheckExistUsernameCallback(const std::string& username, bool isNotExist)
{
    // An empty name in the answer counts as no user. The attempt ends by closing the busy panel;
    // no token is requested, so neither DoLoggedIn nor DoLoginFailed follows from it.
    if (isNotExist || username.empty()) {
        WipeSecret(m_state.temp_login_password);
        m_hub.Panels().processing_panel_ui.Hide();
        return;
    }
    // Loads the data of the named user before there is a token, so that the school can be compared
    // first. The success handler reads the name from the state, not from this callback.
    PlayerProfile::Instance().SelfPupilDataLoad(username, {this, &AccountsFlow::SelfPupilDataSuccess_ForLogin},
                                                {this, &AccountsFlow::SelfPupilDataFailed_ForLogin});
}

// Ends the attempt as an unknown user does: the password is wiped, the busy panel closes and the
// login form stays for another try.
void AccountsFlow::SelfPupilDataFailed_ForLogin()
{
    WipeSecret(m_state.temp_login_password);
    m_hub.Panels().processing_panel_ui.Hide();
}

void AccountsFlow::SelfPupilDataSuccess_ForLogin()
{
    AccountsState& state = m_state;
    // The school is checked before the token is requested, so a pupil of another school is never
    // signed in by this road. A registration can check only afterwards and then has to sign out
    // again; see Registration_SelfPupilDataSuccess.
    if (!m_hub.CheckIsRightSchool()) {
        WipeSecret(state.temp_login_password);
        m_hub.Panels().processing_panel_ui.Hide();
        return;
    }
    // DoLoggedIn reads this flag to choose what follows. Left over from an earlier registration,
    // it would send this login down the registration's follow-up, with the registered name instead
    // of this one.
    state.is_registration_logged_in = false;
    Auth::Instance().Login(state.temp_login_username, state.temp_login_password);
    // Has to come after Login, which is given the password from this same string. The user name is
    // not a secret and stays.
    WipeSecret(state.temp_login_password);
    m_hub.ShowBusy();
}

// What follows any sign-in

void AccountsFlow::DoLoggedIn(qel3::IAuth& auth)
{
    // Reached through the service's event, whichever screen asked for the login: the hub's form, a
    // registration, the outside provider or the sign-in module.
    m_hub.DebugLogNow("BannerManager DoLoggedIn() user=" + auth.Username());
    m_hub.SaveCurrentSession();
    m_hub.SetIsVistalOpenFromLogin(false);
    LoadAtlasFromBundle();
    m_hub.Panels().login_panel_ui.Hide();
    if (!m_hub.IsTervan() && m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.ShowMoreGames(false);
    else if (!m_hub.IsTervan() && m_hub.Navigation().IsOpenedByPage())
        // The quick sign-in hid the bar; without it an open hub would leave the pupil nowhere to go.
        m_hub.Panels().banner_top_panel_ui.Show();
    // After a registration the school is still unchecked, so the chain of loads is not started
    // here: SendDutyLevelEventAfterRegistaration loads the pupil's own data, and the chain starts
    // only if the school is right. A plain login has passed that check and starts the chain at
    // once.
    if (m_state.is_registration_logged_in)
        SendDutyLevelEventAfterRegistaration();
    else
        m_state.login_data_routine = m_hub.StartTask(LoadVistalLoginDataRoutine());
    StartWelcome();
}

// The counterpart of DoLoggedIn for a session that was picked up again rather than signed in to.
// It never takes the registration branch and always starts the chain of loads.
void AccountsFlow::DoSessionRestored(qel3::IAuth& auth)
{
    m_hub.DebugLogNow("BannerManager DoSessionRestored() user=" + auth.Username());
    // Comes before the early return, so that the listener for a failed restore is gone whether the
    // restored session is kept or dropped.
    m_hub.Session().StopListeningForRestoreFailure();
    // When the hub reports the restore as abandoned, nothing below may run: the session would be
    // saved, the chain would load and the welcome would greet a pupil for a restore that is no
    // longer wanted.
    if (m_hub.DropAbandonedRestore())
        return;
    m_hub.SaveCurrentSession();
    LoadAtlasFromBundle();
    m_hub.OffFirstServerSetBlocker();
    m_hub.YesNoRestoreSessionAbortComplete();
    m_state.login_data_routine = m_hub.StartTask(LoadVistalLoginDataRoutine());
    HubEvents::Instance().OnAutoLoginBySessionSuccess.Raise();
    if (m_hub.IsTervan())
        m_hub.Panels().login_panel_ui.Hide();
    StartWelcome();
}

void AccountsFlow::DoLoginFailed(const qel3::LoginingInFailedArgs&)
{
    // The form stays as the pupil left it; a lost connection has its own notice once the busy panel is gone.
    ProcessingPanelUI* busy = m_hub.Panels().processing_panel_ui.get();
    if (!busy)
        return;
    // Subscribed before Hide, so that the end of hiding cannot be missed. AddUnique keeps one
    // subscription when two failures come before the panel has gone, and so one notice.
    busy->OnHideComplete.AddUnique(this, &AccountsFlow::OnProcessingPanelHideComplete);
    busy->Hide();
}

void AccountsFlow::OnProcessingPanelHideComplete()
{
    // Works once per failure. Without the removal, every later hiding of the busy panel, after a
    // good login too, would run the reachability test and might show the notice.
    m_hub.Panels().processing_panel_ui->OnHideComplete.Remove(this, &AccountsFlow::OnProcessingPanelHideComplete);
    if (!m_hub.IsCurrentServerReachable())
        m_hub.Panels().no_server_connection_panel_ui.Show();
}

// The chain of loads after a sign-in. Each stage starts when the one before it has succeeded.

Task AccountsFlow::LoadVistalLoginDataRoutine()
{
    // Lets the handler that started the task return before any of this runs; by then DoLoggedIn or
    // DoSessionRestored has stored the task's handle and started the welcome.
    co_await NextFrame();
    m_hub.DebugLogNow("BannerManager LoadVistalLoginDataRoutine() start");
    // From here the chain counts as running until EndLoginChain, which both ends call:
    // NewReportCardLoadedSeccess on success and PupilProfileLoadFailedHandler on failure. A new
    // stage must lead to one of the two, or the hub stays busy.
    m_state.StartLoginChain();
    if (BannerTopPanelUI* bar = m_hub.Panels().banner_top_panel_ui.get())
        bar->UpdateProfileButton();
    if (m_hub.Navigation().IsOpenedByPage() && !m_hub.IsTervan())
        m_hub.ShowBusy();
    // Takes a copy of the function: SetWaitingBeforeVistalLoadRoutine may replace the member while
    // the wait is running, and the task being awaited may still use what its function captured. An
    // empty function skips the wait.
    if (const auto waiting = m_state.m_waiting_before_vistl_load_routine)
        co_await waiting();

    const auto publicData = PlayerProfile::Instance().PublicData();
    // Without public data there is nothing to load the first stage from, so the chain fails here
    // as it would at any later stage, with the busy panel closed and the pupil signed out.
    if (!publicData) {
        PupilProfileLoadFailedHandler();
        co_return;
    }
    // The task ends once this load is requested. The remaining stages run from callbacks: indexed
    // info, pupil profile, subjects, games, report card, then LoggedInComplete. login_data_routine
    // therefore covers the wait and this request, not the stages after them.
    publicData->IndexedInfo()->Load({this, &AccountsFlow::OnInfoLoadedSeccess},
                                    {this, &AccountsFlow::OnInfoLoadedFailed});
}

void AccountsFlow::OnInfoLoadedSeccess()
{
    m_hub.DebugLogNow("BannerManager OnInfoLoadedSeccess()");
    PlayerProfile::Instance().PupilProfileLoad({this, &AccountsFlow::PupilProfileLoadSeccess},
                                               {this, &AccountsFlow::PupilProfileLoadFailed});
}

void AccountsFlow::OnInfoLoadedFailed()
{
    // The other stages sign the pupil out on a failure; this one must not leave the busy panel up for good either.
    LogError(AtNow("BannerManager OnInfoLoadedFailed()"));
    PupilProfileLoadFailedHandler();
}

void AccountsFlow::PupilProfileLoadSeccess()
{
    m_hub.DebugLogNow("BannerManager PupilProfileLoadSeccess()");
    PlayerProfile::Instance().SubjectsLoad({this, &AccountsFlow::SubjectsLoadSeccess},
                                           {this, &AccountsFlow::SubjectsLoadFailed});
}

void AccountsFlow::SubjectsLoadSeccess()
{
    m_hub.DebugLogNow("BannerManager SubjectsLoadSeccess()");
    PlayerProfile::Instance().GamesLoad({this, &AccountsFlow::NewGamesLoadedSeccess},
                                        {this, &AccountsFlow::NewGamesLoadedFailed});
}

void AccountsFlow::NewGamesLoadedSeccess()
{
    m_hub.DebugLogNow("BannerManager NewGamesLoadedSeccess()");
    PlayerProfile::Instance().ReportCardLoad({this, &AccountsFlow::NewReportCardLoadedSeccess},
                                             {this, &AccountsFlow::NewReportCardLoadedFailed});
}

void AccountsFlow::PupilProfileLoadFailed()
{
    m_hub.DebugLogNow("BannerManager PupilProfileLoadFailed()");
    PupilProfileLoadFailedHandler();
}

void AccountsFlow::SubjectsLoadFailed()
{
    m_hub.DebugLogNow("BannerManager SubjectsLoadFailed()");
    PupilProfileLoadFailedHandler();
}

void AccountsFlow::NewGamesLoadedFailed()
{
    m_hub.DebugLogNow("BannerManager NewGamesLoadedFailed()");
    PupilProfileLoadFailedHandler();
}

void AccountsFlow::NewReportCardLoadedFailed()
{
    m_hub.DebugLogNow("BannerManager NewReportCardLoadedFailed()");
    PupilProfileLoadFailedHandler();
}

// The last stage. The currency is set up and the chain ended before LoggedInComplete, so listeners
// of OnUserLoginLoadComplete find both done.
void AccountsFlow::NewReportCardLoadedSeccess()
{
    m_hub.DebugLogNow("BannerManager NewReportCardLoadedSeccess()");
    m_hub.InitSchoolCurrency();
    m_state.EndLoginChain();
    LoggedInComplete();
}

// Only a chain that got through every stage comes here. The flag is set first, so that the pages
// refreshed below and the listeners of the final event already see the pupil as logged in.
void AccountsFlow::LoggedInComplete()
{
    m_state.MarkLoggedIn();
    m_hub.Panels().processing_panel_ui.Hide();
    if (BannerTopPanelUI* bar = m_hub.Panels().banner_top_panel_ui.get())
        bar->UpdateMoneyInfo();
    m_hub.ShowThePupilOnOpenPages();
    // Started after the chain and not waited for: OnUserLoginLoadComplete is raised without regard
    // to whether the done tasks have arrived.
    PlayerProfile::Instance().LoadDoneTasks();
    HubEvents::Instance().OnUserLoginLoadComplete.Raise();
}

// The common end of a chain that failed, at whatever stage. A half-loaded pupil is not kept: for
// instance, if the games fail after the profile and the subjects have loaded, the pupil is signed
// out all the same and has to sign in again.
void AccountsFlow::PupilProfileLoadFailedHandler()
{
    m_hub.Panels().processing_panel_ui.Hide();
    m_state.EndLoginChain();
    // The session may have ended while a load was still out; a second sign-out is then not asked
    // for, but the notice is shown in either case.
    if (Auth::Instance().IsLoggedIn())
        DoInternalLogout();
    m_hub.Panels().no_server_connection_panel_ui.Show();
}

// The welcome, two seconds after a sign-in; the start-up messages are asked for at once.

void AccountsFlow::StartWelcome()
{
    // Stops a welcome still waiting from an earlier sign-in; otherwise two would run side by side
    // and the panel would be shown twice.
    StopWelcomeRoutine();
    m_state.welcome_routine = m_hub.StartTask(WelcomeRoutine());
    if (UserMessagePanelUI* messages = m_hub.Panels().user_message_panel_ui.get())
        messages->CheckUserMessages();
}

void AccountsFlow::StopWelcomeRoutine()
{
    // The stored handle is emptied before the old task is stopped, so the state never holds a
    // stopped task. With no welcome pending, this acts on an empty handle.
    std::exchange(m_state.welcome_routine, {}).Stop();
}

Task AccountsFlow::WelcomeRoutine()
{
    co_await Wait(WELCOME_DELAY);
    // A registration in the sign-in screens signs the pupil in half-way; the welcome waits until they are done.
    while (m_state.authC_obj)
        co_await NextFrame();
    // Looked up after the waits rather than before them, so no pointer to the panel is held across
    // a suspension.
    if (LoginCompletePanelUI* welcome = m_hub.Panels().login_complete_panel_ui.get()) {
        welcome->OnInit();
        welcome->Show();
    }
    // The task drops its own handle as it ends; a later StopWelcomeRoutine then has nothing left
    // to stop.
    m_state.welcome_routine = {};
}

void AccountsFlow::LoadAtlasFromBundle()
{
    m_hub.DebugLogNow("BannerManager LoadAtlasFromBundle()");
    AssetsProvider* assets = AssetsProvider::Instance();
    // Without a provider nothing is requested and neither callback runs, so the hub is told
    // neither of success nor of failure.
    if (!assets)
        return;
    assets->GetAssetByName<AtlasAsset>(
        ICON_ATLAS_NAME,
        {this, [this](const std::shared_ptr<AtlasAsset>& atlas) { m_hub.GetAtlasFromCallback(atlas->Value()); }},
        {this, [this](const std::string& name) { m_hub.FailAtlasFromCallback(name); }});
}

// Whether a login or a registration may start at all

bool AccountsFlow::CheckIfCanLoginOrRegistration()
{
    // Both reachability values go to the log only; the decision below rests on the selected server
    // and its maintenance schedule.
    m_hub.DebugLog(fmt::format("BannerManager CheckIfCanLoginOrRegistration() reachable: service={} hub={}",
                               Auth::Instance().IsServerReachable(), m_hub.IsCurrentServerReachable()));
    // The one refusal without a panel: no server has been chosen yet, so there is nothing to
    // report about one.
    if (!qel3::ServerSelector::Instance().IsSelected())
        return false;
    const auto general = PlayerProfile::Instance().GeneralData();
    // Only a loaded schedule can allow a login. Ready and no maintenance gives true; ready and
    // maintenance now gives false, with the hub showing its information; missing or still loading
    // gives false with the no-connection panel, even if the server itself answers.
    if (general && general->MaintenanceSchedule() && general->MaintenanceSchedule()->IsReady()) {
        if (!m_hub.IsMaintenanceNow())
            return true;
        m_hub.CheckMaintenanceInfo();
        return false;
    }
    m_hub.Panels().no_server_connection_panel_ui.Show();
    return false;
}

// The sign-in module's hand-back. The sign-in itself arrives through the service's events.

void AccountsFlow::OnAuthenticationComplete(const AuthenticationCompleteArgs& args)
{
    m_hub.DebugLogNow(fmt::format("BannerManager OnAuthenticationComplete() {}", EnumName(args.ExitCode)));
    // Any other exit code, such as one for a closed module, raises no event and shows no busy
    // panel, but still gets the unblocking and the removal below.
    if (args.ExitCode == AuthenticationExitCodes::LoginSuccess ||
        args.ExitCode == AuthenticationExitCodes::RegistrationSuccess) {
        HubEvents::Instance().OnAuthenticalUILoginIn.Raise();
        // Only while the chain still has to end: it is what hides the busy panel. A chain that failed has signed out.
        if (args.ExitCode == AuthenticationExitCodes::LoginSuccess && Auth::Instance().IsLoggedIn() &&
            !m_state.m_is_vistal_logged_in())
            m_hub.ShowBusy();
    }
    // Runs for every exit code. The blocker put up by ShowAuthenticalUI has no other release in
    // this flow, so an early return above would leave the hub covered.
    UnblockVistalControllers();
    DestroyAuthenticationUI();
}

void AccountsFlow::ShowAuthenticalUI()
{
    m_hub.DebugLog("ShowAuthenticalUI ApplicationManifest.TechName : " + qel3::ApplicationManifest::TechName());
    // At most one module is up at a time: an earlier one is unsubscribed and removed before the
    // new one is made.
    DestroyAuthenticationUI();
    auto& module = Instantiate<AuthenticationController>(std::string("SignInModule"), m_hub.Object());
    m_state.authC_obj = &module.Object();
    // Subscribed before Show, so that even a module that finishes at once is heard.
    module.OnComplete.Add(this, &AccountsFlow::OnAuthenticationComplete);
    // The module offers every language of the options, so the pupil's own choice goes to it as it stands.
    const std::string language(EnumName(GameOptions::CurrentOptionsData().Language()));
    module.Show(language, qel3::ApplicationManifest::TechName(), false, nullptr);
    BlockVistalControllers();
}

void AccountsFlow::DestroyAuthenticationUI()
{
    SceneObject* module = m_state.authC_obj;
    if (!module)
        return;
    // Unsubscribed at once, because the object itself lives on until the end of the frame and must
    // not report a completion to the flow in that time.
    if (AuthenticationController* controller = AuthenticationController::Instance())
        controller->OnComplete.Remove(this, &AccountsFlow::OnAuthenticationComplete);
    // The module is still inside its own event: it goes at the end of the frame.
    module->Destroy();
    // WelcomeRoutine polls this reference each frame and goes on once it is null, so clearing it
    // also releases a welcome that has been held back.
    m_state.authC_obj = nullptr;
}

void AccountsFlow::BlockVistalControllers()
{
    m_hub.DebugLogNow("BannerManager BlockVistalControllers()");
    // Shown with a time of zero, so that there is no moment in which the hub's controls could
    // still be used behind the module.
    if (HUDAnimationPanel* blocker = m_hub.Panels().global_blocker_panel_ui.Panel())
        blocker->Show(0.0F);
}

void AccountsFlow::UnblockVistalControllers()
{
    m_hub.DebugLogNow("BannerManager UnblockVistalControllers()");
    m_hub.Panels().global_blocker_panel_ui.HideAtOnce();
}

// The login form's other buttons

void AccountsFlow::OnLoginGuestHemlor()
{
    m_hub.Panels().login_panel_ui.Hide();
    m_hub.Panels().banner_top_panel_ui.Show();
    m_hub.ShowMoreGames(true);
}

void AccountsFlow::SetOffLoginCloseButton()
{
    if (m_hub.Panels().login_panel_ui)
        m_hub.Panels().login_panel_ui->EnableCloseButton(false);
}

void AccountsFlow::OnLoginCloseHemlor()
{
    m_hub.SetIsVistalOpenFromLogin(false);
    // In this mode the form is not closed: the menu opens over it and OnLoginCancel is not raised,
    // since the pupil has not given up the login.
    if (m_hub.IsTervan()) {
        m_hub.Panels().esc_menu_panel_ui.Show();
        return;
    }
    m_hub.Panels().login_panel_ui.Hide();
    if (m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.Panels().banner_top_panel_ui.Show();
    HubEvents::Instance().OnLoginCancel.Raise();
}

void AccountsFlow::OnLoginEscMenuPressed()
{
    m_hub.Panels().esc_menu_panel_ui.Show();
}

// Unlike OnLoginEscMenuPressed, which opens the menu in either mode, this one does nothing outside
// that mode.
void AccountsFlow::OnShowEscMenu()
{
    if (m_hub.IsTervan())
        m_hub.Panels().esc_menu_panel_ui.Show();
}

void AccountsFlow::OnFacebookPressed()
{
    // No name or password passes through the hub here, so none of the form's checks run before the
    // request. The outcome arrives like that of any login, through DoLoggedIn or DoLoginFailed.
    Auth::Instance().Login(qel3::OAuthProvider::Facebook);
    ProcessingPanelUI* busy = m_hub.Panels().processing_panel_ui.get();
    if (!busy)
        return;
    m_hub.Panels().login_panel_ui.Hide();
    if (!m_hub.IsTervan() && m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.Panels().banner_top_panel_ui.Show();
    // A click beside the busy panel is the pupil's way out of a wait for an outside page that may
    // never answer. AddUnique, because every press of the button comes through here.
    busy->OnMissClickPressed.AddUnique(this, &AccountsFlow::OnAbortWaitingLogin);
    busy->Show(true);
}

void AccountsFlow::OnAbortWaitingLogin()
{
    // When there is nothing to abort, the click is ignored: the busy panel stays and nobody is
    // signed out. Only a real abort drops the session and brings the login form back.
    if (!PlayerProfile::Instance().Abort())
        return;
    DoInternalLogout();
    m_hub.Panels().processing_panel_ui.Hide();
    m_hub.Panels().login_panel_ui.Show();
}

void AccountsFlow::DoInternalLogout()
{
    ProfilePanelUI::ForgetShownAvatar();
    qel3::IAuth& auth = Auth::Instance();
    // A sign-out needs an answer from the server. Without a connection the session is broken off
    // on this side instead, so that the pupil can leave while offline too.
    if (m_hub.IsCurrentServerReachable())
        auth.Logout();
    else
        auth.BreakSession();
}

void AccountsFlow::ShowTervanMode(bool isTervan)
{
    if (LoginPanelUI* login = m_hub.Panels().login_panel_ui.get())
        login->UpdateLoginTitleName();
    if (isTervan && m_hub.Panels().banner_top_panel_ui)
        m_hub.Panels().banner_top_panel_ui->UpdateProfileButton();
}

void AccountsFlow::ShowSchoolSelector()
{
    auto* selector = PanelManager::Instance()->GetPanelByName<SchoolSelectorPanelUI>("SchoolSelectorPanel");
    if (!selector)
        return;
    selector->StartInit();
    // The choice is handled by the hub, so the hub is the subscriber. The panel is shared and this
    // runs at each opening, hence AddUnique: one choice must not be handled twice.
    selector->OnSelectPressed.AddUnique(&m_hub, &BannerManager::DoOnSelectSchoolPressed);
    selector->Show(1.0F);
}

// The pupil's own profile page

void AccountsFlow::ShowChangeProfile()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    // All conditions are tested before anything is hidden, so a refused request leaves the screen
    // as it was.
    if (!general || !general->MaintenanceSchedule() || !m_hub.Panels().change_profile_panel_ui)
        return;
    m_hub.HideAllPanels();
    BannerTopPanelUI& bar = *m_hub.Panels().banner_top_panel_ui;
    bar.SetPageNameLocalizer("profile_change_profile");
    bar.SetIsButtonProfileShow(true);
    bar.SetIsButtonBackShow(false);
    m_hub.Panels().banner_top_panel_ui.Show();
    // Filled before it is shown, so that the page never appears with the details of an earlier
    // visit.
    m_hub.Panels().change_profile_panel_ui->UpdateInfo();
    m_hub.Panels().change_profile_panel_ui.Show();
    m_hub.Panels().change_profile_panel_ui.Connect(Edge::Left, PanelManager::Instance()->GetRootTransform(), 0);
}

void AccountsFlow::DoShowChangeProfile()
{
    // Comes before the tests in ShowChangeProfile, so it takes effect even when the profile page
    // then cannot open.
    m_hub.OnProfileMissClickPressed();
    ShowChangeProfile();
}

// Entry points for a host that drives the hub itself

void AccountsFlow::OnAuthenticalUILoginComplete()
{
    m_hub.DebugLogNow("BannerManager OnAuthenticalUILoginComplete()");
    m_hub.SaveCurrentSession();
    m_hub.SetIsVistalOpenFromLogin(false);
    m_hub.Panels().login_panel_ui.Hide();
    if (!m_hub.IsTervan() && m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.ShowMoreGames(true);
    if (m_state.is_registration_logged_in)
        SendDutyLevelEventAfterRegistaration();
    else
        m_state.login_data_routine = m_hub.StartTask(LoadVistalLoginDataRoutine());
}

void AccountsFlow::SetWaitingBeforeVistalLoadRoutine(std::function<Task()> routine)
{
    // Stays in force for every later chain until it is replaced; an empty function turns it off. A
    // chain that is already waiting keeps the function it started with.
    m_state.m_waiting_before_vistl_load_routine = std::move(routine);
}

void AccountsFlow::OnAutoLoginComplete(qel3::IAuth& /*auth*/)
{
    // The usual handlers are back before the event is raised, so a listener that starts another
    // login at once gets the normal treatment.
    AutoLoginEnd();
    HubEvents::Instance().OnAutoLoginLoadComplete.Raise();
}

void AccountsFlow::OnAutoLoginFailed(const qel3::LoginingInFailedArgs& /*args*/)
{
    AutoLoginEnd();
    // Cleared before the event, so that listeners already find the hub no longer wanting to
    // restore a session.
    m_hub.SetNeedRestoreSession(false);
    HubEvents::Instance().OnAutoLoginLoadFailed.Raise();
}

// Undoes an exchange of handlers: whoever starts the automatic login must first have put the
// OnAutoLogin pair in the place of DoLoggedIn and DoLoginFailed. Both results end here, and both
// pairs are exchanged whichever of them came.
void AccountsFlow::AutoLoginEnd()
{
    qel3::IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &AccountsFlow::DoLoggedIn);
    auth.OnLoginingFailed.Add(this, &AccountsFlow::DoLoginFailed);
    auth.OnLoggedIn.Remove(this, &AccountsFlow::OnAutoLoginComplete);
    auth.OnLoginingFailed.Remove(this, &AccountsFlow::OnAutoLoginFailed);
}

// Only reports the failure to listeners; it neither signs out nor ends the chain.
// PupilProfileLoadFailedHandler does those.
void AccountsFlow::LoggedInFailed()
{
    m_hub.DebugLogNow("BannerManager LoggedInFailed()");
    HubEvents::Instance().OnUserLoginLoadFailed.Raise();
}

void AccountsFlow::OnExperienceLoaded()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto experience = publicData ? publicData->Experience() : nullptr;
    // Experience that is absent or not ready leaves the shown totals alone, rather than replacing
    // them with a number that is not yet valid.
    if (!experience || !experience->IsReady())
        return;
    const int total = experience->TotalExperience();
    if (StatusPanelUI* status = m_hub.Panels().status_panel_ui.get())
        status->SetTotalExperience(total);
    if (ProfilePanelUI* menu = m_hub.Panels().profile_panel_ui.built())
        menu->SetTotalExperience(total);
}

} // namespace orbisk
