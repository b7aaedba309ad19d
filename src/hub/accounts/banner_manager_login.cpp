// The hub's side of signing in: the login form's road to a token, what follows any sign-in, and the hand-over to and
// from the sign-in module.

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
#include "hub/accounts/accounts_state.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/password/password_panels.h"
#include "hub/accounts/profile/change_profile_panel_ui.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/accounts/welcome/login_complete_panel_ui.h"
#include "hub/accounts/welcome/user_message_panel_ui.h"
#include "hub/shell/banner_manager.h"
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

// The pause before the welcome panel. WelcomeRoutine waits it out once, and a new sign-in starts
// it afresh.
constexpr Seconds WELCOME_DELAY{2.0F};
constexpr char ICON_ATLAS_NAME[] = "a_icons_sd";

/// The forms may sign in only once the server's maintenance schedule is known. The server is selected after the
/// forms are wired, and the schedule may be loading already.
Task LoadScheduleOnceSelected()
{
    // The wait gives the code that runs after WireAccounts one frame to select a server. If none
    // is selected by then, the task ends and loads nothing.
    co_await NextFrame();
    if (!qel3::ServerSelector::Instance().IsSelected())
        co_return;
    // Both the general data and its schedule can be null, so the two are tested before use.
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto schedule = general ? general->MaintenanceSchedule() : nullptr;
    // A schedule that is ready or already loading is left alone, so this task does not start a
    // second load on top of one under way. A loaded schedule is what CheckIfCanLoginOrRegistration
    // asks for before it lets a sign-in start.
    if (schedule && !schedule->IsReady() && !schedule->IsLoading())
        schedule->Load();
}

/// Overwrites a secret before it is dropped.
} // namespace

// The state is made at the first call, whichever method that is, so callers get a reference and
// need no null check. The const queries below go through here too, which is why a const method may
// create it.
AccountsState& BannerManager::Accounts() const
{
    if (!m_accounts)
        m_accounts = std::make_shared<AccountsState>();
    return *m_accounts;
}

// True from the start of LoadVistalLoginDataRoutine until the chain ends in
// NewReportCardLoadedSeccess, fails in PupilProfileLoadFailedHandler, or is cut short by DoLogout.
bool BannerManager::IsVistalBusy() const
{
    return Accounts().is_vistal_busy;
}

// This is narrower than being signed in to the service: it turns true in LoggedInComplete, after
// the last load of the chain, and false again on a sign-out. Between the token and that point the
// service reports a login while this still answers false.
bool BannerManager::IsVistalLoggedIn() const
{
    return Accounts().m_is_vistal_logged_in;
}

// Connects the forms and the service's events to this class. The login form's handlers are added
// from a WhenBuilt callback, while the service's events are subscribed right here, so a sign-in
// that does not come from the form is handled as well.
void BannerManager::WireAccounts()
{
    login_panel_ui.WhenBuilt(this, [this](LoginPanelUI& login) {
        login.OnButtonRegistrationPressed.Add(this, &BannerManager::OnOpenRigistrationHemlor);
        login.OnButtonLoginGuestPressed.Add(this, &BannerManager::OnLoginGuestHemlor);
        login.OnButtonLoginPressed.Add(this, &BannerManager::NewOnLoginPressed);
        login.OnButtonClosePressed.Add(this, &BannerManager::OnLoginCloseHemlor);
        login.OnButtonEscMenuPressed.Add(this, &BannerManager::OnLoginEscMenuPressed);
        login.OnButtonFacebookPressed.Add(this, &BannerManager::OnFacebookPressed);
        login.OnButtonRemindPasswordPressed.Add(this, [] {
            if (auto* form = PanelManager::Instance()->GetPanelByName<RemindPasswordSendFormPanelUI>(
                    "RemindPasswordSendFormPanel"))
                form->Show(1.0F);
        });
        login.OnButtonSelectSchoolPressed.Add(this, &BannerManager::ShowSchoolSelector);
    });
    WireRegistrationForm();

    // A sign-out and a broken session share DoLogout, so the clean-up is the same whether
    // DoInternalLogout called Logout or BreakSession.
    qel3::IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &BannerManager::DoLoggedIn);
    auth.OnSessionRestored.Add(this, &BannerManager::DoSessionRestored);
    auth.OnLoginingFailed.Add(this, &BannerManager::DoLoginFailed);
    auth.OnLogout.Add(this, &BannerManager::DoLogout);
    auth.OnSessionBroke.Add(this, &BannerManager::DoLogout);

    StartTask(LoadScheduleOnceSelected());

    login_complete_panel_ui.HideAtOnce();
    // The messages panel is initialised and then hidden with no fade, so it starts out of sight
    // until there is something to show.
    user_message_panel_ui.WhenBuilt(this, [](UserMessagePanelUI& messages) {
        messages.StartInit();
        messages.Hide(0.0F);
    });
}

// The login form's road: is there such a user, is it of the server's school, and only then the token.

void BannerManager::NewOnLoginPressed(const std::string& name, const std::string& pass)
{
    // The name and password are kept in the shared state because two answers must arrive before
    // Login can be called: first the name check, then the pupil's data. The paths that stop in
    // between wipe the password themselves.
    AccountsState& state = Accounts();
    state.temp_login_username = name;
    state.temp_login_password = pass;
    ShowBusy();
    Auth::Instance().CheckIfUsernameFree(name, {this, &BannerManager::OnCheckExistUsernameCallback});
}

// The first answer on the form's road. The flag is negative: true means there is no such user, and
// the attempt ends here with the password wiped and the busy panel down. With false and a
// non-empty name, the pupil's data is loaded for the school check.
void BannerManager::OnCheckExistUsernameCallback(const std::string& username, bool isNotExist)
{
    if (isNotExist || username.empty()) {
        WipeSecret(Accounts().temp_login_password);
        processing_panel_ui.Hide();
        return;
    }
    PlayerProfile::Instance().SelfPupilDataLoad(username, {this, &BannerManager::SelfPupilDataSuccess_ForLogin},
                                                {this, &BannerManager::SelfPupilDataFailed_ForLogin});
}

// Without the pupil's data the school cannot be checked, so no token is asked for and the password
// is not kept.
void BannerManager::SelfPupilDataFailed_ForLogin()
{
    WipeSecret(Accounts().temp_login_password);
    processing_panel_ui.Hide();
}

// The last step before the token. CheckIsRightSchool runs on the data just loaded, and a pupil of
// another school stops here, before Login is called.
void BannerManager::SelfPupilDataSuccess_ForLogin()
{
    AccountsState& state = Accounts();
    if (!CheckIsRightSchool()) {
        WipeSecret(state.temp_login_password);
        processing_panel_ui.Hide();
        return;
    }
    // DoLoggedIn reads this flag to choose its follow-up, so it is cleared before Login. Left over
    // from a registration, it would send an ordinary sign-in down the registration branch.
    state.is_registration_logged_in = false;
    Auth::Instance().Login(state.temp_login_username, state.temp_login_password);
    // The wipe comes after Login has been given the password; the other way round, Login would get
    // the wiped value.
    WipeSecret(state.temp_login_password);
    ShowBusy();
}

// What follows any sign-in

void BannerManager::DoLoggedIn(qel3::IAuth& auth)
{
    DebugLogNow("BannerManager DoLoggedIn() user=" + auth.Username());
    SaveCurrentSession();
    SetIsVistalOpenFromLogin(false);
    LoadAtlasFromBundle();
    login_panel_ui.Hide();
    if (!is_tervan && games_view_panel_ui.IsVisible())
        ShowMoreGames(false);
    else if (!is_tervan && Navigation().IsOpenedByPage())
        // The quick sign-in hid the bar; without it an open hub would leave the pupil nowhere to go.
        banner_top_panel_ui.Show();
    // The two branches lead to the same chain. After a registration,
    // SendDutyLevelEventAfterRegistaration loads the pupil's data, and
    // Registration_SelfPupilDataSuccess starts the chain if the school is right. Otherwise the
    // chain starts here.
    if (Accounts().is_registration_logged_in)
        SendDutyLevelEventAfterRegistaration();
    else
        Accounts().login_data_routine = StartTask(LoadVistalLoginDataRoutine());
    StartWelcome();
}

// The counterpart of DoLoggedIn for a session picked up from an earlier run. There is no
// registration branch here: a restored session goes straight to the chain of loads.
void BannerManager::DoSessionRestored(qel3::IAuth& auth)
{
    DebugLogNow("BannerManager DoSessionRestored() user=" + auth.Username());
    m_session->StopListeningForRestoreFailure();
    // An abandoned restore ends here, before the session is saved and before any load or welcome
    // starts.
    if (DropAbandonedRestore())
        return;
    SaveCurrentSession();
    LoadAtlasFromBundle();
    OffFirstServerSetBlocker();
    YesNoRestoreSessionAbortComplete();
    Accounts().login_data_routine = StartTask(LoadVistalLoginDataRoutine());
    HubEvents::Instance().OnAutoLoginBySessionSuccess.Raise();
    if (is_tervan)
        login_panel_ui.Hide();
    StartWelcome();
}

// Only takes the busy panel down. The check for a lost connection is hung on the end of the
// hiding, so the two panels are not on screen together. Without a busy panel there is nothing to
// do.
void BannerManager::DoLoginFailed(const qel3::LoginingInFailedArgs&)
{
    // The form stays as the pupil left it; a lost connection has its own notice once the busy panel is gone.
    ProcessingPanelUI* busy = processing_panel_ui.get();
    if (!busy)
        return;
    // AddUnique keeps the handler single when several failures arrive before the panel has
    // finished hiding.
    busy->OnHideComplete.AddUnique(this, &BannerManager::OnProcessingPanelHideComplete);
    busy->Hide();
}

void BannerManager::OnProcessingPanelHideComplete()
{
    // The handler takes itself off first. The busy panel is hidden from many places, and a handler
    // left on would run the connection check after hidings that have nothing to do with a failed
    // login.
    processing_panel_ui->OnHideComplete.Remove(this, &BannerManager::OnProcessingPanelHideComplete);
    if (!IsCurrentServerReachable())
        no_server_connection_panel_ui.Show();
}

// The chain of loads after a sign-in. Each stage starts when the one before it has succeeded.

Task BannerManager::LoadVistalLoginDataRoutine()
{
    co_await NextFrame();
    DebugLogNow("BannerManager LoadVistalLoginDataRoutine() start");
    // Raised before the profile button is updated, so that the button is refreshed with the
    // loading already marked as under way.
    Accounts().is_vistal_busy = true;
    if (BannerTopPanelUI* bar = banner_top_panel_ui.get())
        bar->UpdateProfileButton();
    if (Navigation().IsOpenedByPage() && !is_tervan)
        ShowBusy();
    // The host's routine is copied before it is awaited. If SetWaitingBeforeVistalLoadRoutine
    // replaces it during the wait, the copy keeps the function and whatever it captured alive
    // until the wait ends. An empty function is skipped.
    if (const auto waiting = Accounts().m_waiting_before_vistl_load_routine)
        co_await waiting();

    // Read after the waits, not before them, since the data could have changed or gone in the
    // meantime. No public data counts as a failed load.
    const auto publicData = PlayerProfile::Instance().PublicData();
    if (!publicData) {
        PupilProfileLoadFailedHandler();
        co_return;
    }
    publicData->IndexedInfo()->Load({this, &BannerManager::OnInfoLoadedSeccess},
                                    {this, &BannerManager::OnInfoLoadedFailed});
}

void BannerManager::OnInfoLoadedSeccess()
{
    DebugLogNow("BannerManager OnInfoLoadedSeccess()");
    PlayerProfile::Instance().PupilProfileLoad({this, &BannerManager::PupilProfileLoadSeccess},
                                               {this, &BannerManager::PupilProfileLoadFailedHandler});
}

void BannerManager::OnInfoLoadedFailed()
{
    // The other stages sign the pupil out on a failure; this one must not leave the busy panel up for good either.
    LogError(AtNow("BannerManager OnInfoLoadedFailed()"));
    PupilProfileLoadFailedHandler();
}

void BannerManager::PupilProfileLoadSeccess()
{
    DebugLogNow("BannerManager PupilProfileLoadSeccess()");
    PlayerProfile::Instance().SubjectsLoad({this, &BannerManager::SubjectsLoadSeccess},
                                           {this, &BannerManager::PupilProfileLoadFailedHandler});
}

void BannerManager::SubjectsLoadSeccess()
{
    DebugLogNow("BannerManager SubjectsLoadSeccess()");
    PlayerProfile::Instance().GamesLoad({this, &BannerManager::NewGamesLoadedSeccess},
                                        {this, &BannerManager::PupilProfileLoadFailedHandler});
}

void BannerManager::NewGamesLoadedSeccess()
{
    DebugLogNow("BannerManager NewGamesLoadedSeccess()");
    PlayerProfile::Instance().ReportCardLoad({this, &BannerManager::NewReportCardLoadedSeccess},
                                             {this, &BannerManager::PupilProfileLoadFailedHandler});
}

// The last stage. The busy flag goes down before LoggedInComplete, so the panels refreshed there
// and the listeners of its event see a chain that has ended.
void BannerManager::NewReportCardLoadedSeccess()
{
    DebugLogNow("BannerManager NewReportCardLoadedSeccess()");
    InitSchoolCurrency();
    Accounts().is_vistal_busy = false;
    LoggedInComplete();
}

// The logged-in flag is set first and the event is raised last, so a listener of
// OnUserLoginLoadComplete finds IsVistalLoggedIn() true, the busy panel told to hide and the open
// pages already refreshed.
void BannerManager::LoggedInComplete()
{
    Accounts().m_is_vistal_logged_in = true;
    processing_panel_ui.Hide();
    if (BannerTopPanelUI* bar = banner_top_panel_ui.get())
        bar->UpdateMoneyInfo();
    ShowThePupilOnOpenPages();
    PlayerProfile::Instance().LoadDoneTasks();
    HubEvents::Instance().OnUserLoginLoadComplete.Raise();
}

// The shared end of the chain's failures. A pupil whose data did not load in full is signed out
// instead of being left half signed in, and the connection notice is shown.
void BannerManager::PupilProfileLoadFailedHandler()
{
    processing_panel_ui.Hide();
    Accounts().is_vistal_busy = false;
    // The login may already be gone by the time a late failure arrives; then there is no second
    // sign-out, but the notice still appears.
    if (Auth::Instance().IsLoggedIn())
        DoInternalLogout();
    no_server_connection_panel_ui.Show();
}

// The welcome, two seconds after a sign-in; the start-up messages are asked for at once.

void BannerManager::StartWelcome()
{
    StopWelcomeRoutine();
    Accounts().welcome_routine = StartTask(WelcomeRoutine());
    if (UserMessagePanelUI* messages = user_message_panel_ui.get())
        messages->CheckUserMessages();
}

void BannerManager::StopWelcomeRoutine()
{
    // The stored handle is emptied before the old task is stopped, so the state does not hold a
    // stopped routine. With no welcome pending, an empty task is stopped instead.
    std::exchange(Accounts().welcome_routine, {}).Stop();
}

Task BannerManager::WelcomeRoutine()
{
    co_await Wait(WELCOME_DELAY);
    // A registration in the sign-in screens signs the pupil in half-way; the welcome waits until they are done.
    while (Accounts().authC_obj)
        co_await NextFrame();
    if (LoginCompletePanelUI* welcome = login_complete_panel_ui.get()) {
        welcome->OnInit();
        welcome->Show();
    }
    // A welcome that has run to its end leaves no handle behind for StopWelcomeRoutine to stop.
    Accounts().welcome_routine = {};
}

// Asks for the icon atlas by name. The answer goes to one of two callbacks, so the sign-in goes on
// without waiting for it. With no provider, nothing is requested.
void BannerManager::LoadAtlasFromBundle()
{
    DebugLogNow("BannerManager LoadAtlasFromBundle()");
    AssetsProvider* assets = AssetsProvider::Instance();
    if (!assets)
        return;
    assets->GetAssetByName<AtlasAsset>(
        ICON_ATLAS_NAME,
        {this, [this](const std::shared_ptr<AtlasAsset>& atlas) { GetAtlasFromCallback(atlas->Value()); }},
        {this, [this](const std::string& /*name*/) { FailAtlasFromCallback(); }});
}

// Whether a login or a registration may start at all

bool BannerManager::CheckIfCanLoginOrRegistration()
{
    DebugLog(fmt::format("BannerManager CheckIfCanLoginOrRegistration() reachable: service={} hub={}",
                         Auth::Instance().IsServerReachable(), IsCurrentServerReachable()));
    if (!qel3::ServerSelector::Instance().IsSelected())
        return false;
    const auto general = PlayerProfile::Instance().GeneralData();
    if (general && general->MaintenanceSchedule() && general->MaintenanceSchedule()->IsReady()) {
        if (!IsMaintenanceNow())
            return true;
        CheckMaintenanceInfo();
        return false;
    }
    no_server_connection_panel_ui.Show();
    return false;
}

// The sign-in module's hand-back. The sign-in itself arrives through the service's events.

void BannerManager::OnAuthenticationComplete(const AuthenticationCompleteArgs& args)
{
    DebugLogNow(fmt::format("BannerManager OnAuthenticationComplete() {}", EnumName(args.ExitCode)));
    if (args.ExitCode == AuthenticationExitCodes::LoginSuccess ||
        args.ExitCode == AuthenticationExitCodes::RegistrationSuccess) {
        HubEvents::Instance().OnAuthenticalUILoginIn.Raise();
        // Only while the chain still has to end: it is what hides the busy panel. A chain that failed has signed out.
        if (args.ExitCode == AuthenticationExitCodes::LoginSuccess && Auth::Instance().IsLoggedIn() &&
            !Accounts().m_is_vistal_logged_in)
            ShowBusy();
    }
    UnblockVistalControllers();
    DestroyAuthenticationUI();
}

// Any earlier module is destroyed first, so authC_obj refers to a single one. OnComplete is
// connected before Show, so that an early completion is not missed. The blocker stays up until
// OnAuthenticationComplete.
void BannerManager::ShowAuthenticalUI()
{
    DebugLog("ShowAuthenticalUI ApplicationManifest.TechName : " + qel3::ApplicationManifest::TechName());
    DestroyAuthenticationUI();
    auto& module = Instantiate<AuthenticationController>(std::string("SignInModule"), Object());
    Accounts().authC_obj = &module.Object();
    module.OnComplete.Add(this, &BannerManager::OnAuthenticationComplete);
    // The module offers every language of the options, so the pupil's own choice goes to it as it stands.
    const std::string language(EnumName(GameOptions::CurrentOptionsData().Language()));
    module.Show(language, qel3::ApplicationManifest::TechName(), false, nullptr);
    BlockVistalControllers();
}

// Can be called with no module up, as ShowAuthenticalUI does on a first opening. Clearing
// authC_obj is also what lets a waiting WelcomeRoutine go on.
void BannerManager::DestroyAuthenticationUI()
{
    SceneObject* module = Accounts().authC_obj;
    if (!module)
        return;
    // Unsubscribing before the destruction keeps a module that is on its way out from reporting
    // once more.
    if (AuthenticationController* controller = AuthenticationController::Instance())
        controller->OnComplete.Remove(this, &BannerManager::OnAuthenticationComplete);
    // The module is still inside its own event: it goes at the end of the frame.
    module->Destroy();
    Accounts().authC_obj = nullptr;
}

void BannerManager::BlockVistalControllers()
{
    DebugLogNow("BannerManager BlockVistalControllers()");
    if (HUDAnimationPanel* blocker = global_blocker_panel_ui.Panel())
        blocker->Show(0.0F);
}

void BannerManager::UnblockVistalControllers()
{
    DebugLogNow("BannerManager UnblockVistalControllers()");
    global_blocker_panel_ui.HideAtOnce();
}

// The login form's other buttons

void BannerManager::OnLoginGuestHemlor()
{
    login_panel_ui.Hide();
    banner_top_panel_ui.Show();
    ShowMoreGames(true);
}

// With is_tervan set, closing leads to the escape menu; the form is not hidden and OnLoginCancel
// is not raised. Otherwise the form goes, the bar returns if the games are on screen, and the
// cancel is announced.
void BannerManager::OnLoginCloseHemlor()
{
    SetIsVistalOpenFromLogin(false);
    if (is_tervan) {
        esc_menu_panel_ui.Show();
        return;
    }
    login_panel_ui.Hide();
    if (games_view_panel_ui.IsVisible())
        banner_top_panel_ui.Show();
    HubEvents::Instance().OnLoginCancel.Raise();
}

void BannerManager::OnLoginEscMenuPressed()
{
    esc_menu_panel_ui.Show();
}

void BannerManager::OnShowEscMenu()
{
    if (is_tervan)
        esc_menu_panel_ui.Show();
}

// The login is requested before the panels change. From there the busy panel stands in for the
// form, and a click outside it is the pupil's way to give up, through OnAbortWaitingLogin. Without
// a busy panel the form stays up.
void BannerManager::OnFacebookPressed()
{
    Auth::Instance().Login(qel3::OAuthProvider::Facebook);
    ProcessingPanelUI* busy = processing_panel_ui.get();
    if (!busy)
        return;
    login_panel_ui.Hide();
    if (!is_tervan && games_view_panel_ui.IsVisible())
        banner_top_panel_ui.Show();
    // The button can be pressed again after an abort, and AddUnique keeps one press outside from
    // aborting twice.
    busy->OnMissClickPressed.AddUnique(this, &BannerManager::OnAbortWaitingLogin);
    busy->Show(true);
}

// If Abort() returns false, nothing changes and the busy panel stays. If it returns true, the
// sign-in is undone and the form comes back.
void BannerManager::OnAbortWaitingLogin()
{
    if (!PlayerProfile::Instance().Abort())
        return;
    DoInternalLogout();
    processing_panel_ui.Hide();
    login_panel_ui.Show();
}

// A sign-out needs the server, so with no connection the session is broken off locally instead.
// Both events are wired to DoLogout, which does the hub's own clean-up.
void BannerManager::DoInternalLogout()
{
    qel3::IAuth& auth = Auth::Instance();
    if (IsCurrentServerReachable())
        auth.Logout();
    else
        auth.BreakSession();
}

void BannerManager::SetIsTervan(bool isTervan)
{
    is_tervan = isTervan;
    if (LoginPanelUI* login = login_panel_ui.get())
        login->UpdateLoginTitleName();
    // The bar's profile button is refreshed when the mode is switched on; switching it off updates
    // the login title alone.
    if (isTervan && banner_top_panel_ui)
        banner_top_panel_ui->UpdateProfileButton();
}

void BannerManager::ShowSchoolSelector()
{
    auto* selector = PanelManager::Instance()->GetPanelByName<SchoolSelectorPanelUI>("SchoolSelectorPanel");
    if (!selector)
        return;
    selector->StartInit();
    // The selector is looked up and connected on each opening, so AddUnique is needed to keep one
    // choice from being handled several times.
    selector->OnSelectPressed.AddUnique(this, &BannerManager::DoOnSelectSchoolPressed);
    selector->Show(1.0F);
}

// The pupil's own profile page

void BannerManager::ShowChangeProfile()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    if (!general || !general->MaintenanceSchedule() || !change_profile_panel_ui)
        return;
    HideAllPanels();
    BannerTopPanelUI& bar = *banner_top_panel_ui;
    bar.SetPageNameLocalizer("profile_change_profile");
    bar.SetIsButtonProfileShow(true);
    bar.SetIsButtonBackShow(false);
    banner_top_panel_ui.Show();
    change_profile_panel_ui->UpdateInfo();
    change_profile_panel_ui.Show();
    change_profile_panel_ui.Connect(Edge::Left, PanelManager::Instance()->GetRootTransform(), 0);
}

void BannerManager::DoShowChangeProfile()
{
    OnProfileMissClickPressed();
    ShowChangeProfile();
}

// Entry points for a host that drives the hub itself

void BannerManager::OnAuthenticalUILoginComplete()
{
    DebugLogNow("BannerManager OnAuthenticalUILoginComplete()");
    SaveCurrentSession();
    SetIsVistalOpenFromLogin(false);
    login_panel_ui.Hide();
    if (!is_tervan && games_view_panel_ui.IsVisible())
        ShowMoreGames(true);
    if (Accounts().is_registration_logged_in)
        SendDutyLevelEventAfterRegistaration();
    else
        Accounts().login_data_routine = StartTask(LoadVistalLoginDataRoutine());
}

// The routine is kept, not used up: it runs before the loads of every later chain until another is
// set. Passing an empty function removes it.
void BannerManager::SetWaitingBeforeVistalLoadRoutine(std::function<Task()> routine)
{
    Accounts().m_waiting_before_vistl_load_routine = std::move(routine);
}

void BannerManager::OnAutoLoginComplete(qel3::IAuth& /*auth*/)
{
    AutoLoginEnd();
    HubEvents::Instance().OnAutoLoginLoadComplete.Raise();
}

void BannerManager::OnAutoLoginFailed(const qel3::LoginingInFailedArgs& /*args*/)
{
    AutoLoginEnd();
    SetNeedRestoreSession(false);
    HubEvents::Instance().OnAutoLoginLoadFailed.Raise();
}

// Ends the automatic sign-in, whether it succeeded or failed. The ordinary handlers go on and the
// automatic pair comes off, so later sign-ins take the usual road through DoLoggedIn and
// DoLoginFailed.
void BannerManager::AutoLoginEnd()
{
    qel3::IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &BannerManager::DoLoggedIn);
    auth.OnLoginingFailed.Add(this, &BannerManager::DoLoginFailed);
    auth.OnLoggedIn.Remove(this, &BannerManager::OnAutoLoginComplete);
    auth.OnLoginingFailed.Remove(this, &BannerManager::OnAutoLoginFailed);
}

void BannerManager::LoggedInFailed()
{
    DebugLogNow("BannerManager LoggedInFailed()");
    HubEvents::Instance().OnUserLoginLoadFailed.Raise();
}

// Copies the total to the status panel and the profile menu, whichever of them exist. When the
// experience is missing or not ready, both keep the number they had. FastLogout takes this handler
// off the experience's OnLoaded.
void BannerManager::OnExperienceLoaded()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto experience = publicData ? publicData->Experience() : nullptr;
    if (!experience || !experience->IsReady())
        return;
    const int total = experience->TotalExperience();
    if (StatusPanelUI* status = status_panel_ui.get())
        status->SetTotalExperience(total);
    if (ProfilePanelUI* menu = profile_panel_ui.get())
        menu->SetTotalExperience(total);
}

} // namespace orbisk
