// Registering, signing out and switching the user.

#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/flows/accounts/accounts_flow.h"

#include "app_services/localization/localize.h"
#include "connection/events/events_sender.h"
#include "connection/servers/server_selector.h"
#include "core/analytics/analytics.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "data/schools/duty_events.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/accounts/welcome/user_message_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/sign_in_forms.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "platform/crypto/crypto.h"

namespace orbisk {
namespace {

using qel3::Auth;
using qel3::PlayerProfile;

// Shared by Logout and SwitchUser. The two questions read the same and differ only in their
// handlers, which is how Withdraw tells them apart.
constexpr char LOGOUT_QUESTION_KEY[] = "attantion_window_msg_logout";
constexpr char MEMBERSHIP_REQUEST_MESSAGE[] = "I want to study";
constexpr char ALL_SHOP_CATEGORIES[] = "all";

} // namespace

// Called from Wire along with the other forms. The password handlers follow each edit, so the
// state holds what was typed even before the register button is pressed.
void AccountsFlow::WireRegistrationForm()
{
    m_hub.Panels().registration_panel_ui.WhenBuilt(this, [this](RegistrationPanelUI& form) {
        form.OnShowComplete.Add(this, &AccountsFlow::OnRegistrationShowCompleteHemlor);
        form.OnButtonRegisterPressed.Add(this, &AccountsFlow::OnRegistrationPressedHemlor);
        form.OnButtonClosePressed.Add(this, &AccountsFlow::OnRegistrationCloseHemlor);
        form.OnLoginChanged.Add(this, &AccountsFlow::OnRegistrationLoginChanged);
        form.OnPasswordChanged.Add(this, &AccountsFlow::OnRegistrationPasswordChanged);
        form.OnRePasswordChanged.Add(this, &AccountsFlow::OnRegistrationRePasswordChanged);
    });
}

void AccountsFlow::OnOpenRigistrationHemlor()
{
    // Tested before the login form is hidden; otherwise a hub without a registration form would
    // leave the pupil with neither.
    if (!m_hub.Panels().registration_panel_ui)
        return;
    m_hub.Panels().login_panel_ui.Hide();
    m_hub.Panels().registration_panel_ui.Show();
}

void AccountsFlow::OnRegistrationCloseHemlor()
{
    if (!m_hub.Panels().registration_panel_ui)
        return;
    m_hub.Panels().login_panel_ui.Show();
    m_hub.Panels().registration_panel_ui.Hide();
}

void AccountsFlow::OnRegistrationPasswordChanged(const std::string& pass)
{
    m_state.temp_registration_pass = pass;
}

void AccountsFlow::OnRegistrationRePasswordChanged(const std::string& repass)
{
    m_state.temp_registration_repass = repass;
}

// Starts the registration's road: Register, then a login with the same password, then the pupil's
// own data, the school check, and only after that the chain of loads.
void AccountsFlow::OnRegistrationPressedHemlor(const std::string& name, const std::string& pass)
{
    if (!m_hub.Panels().registration_panel_ui)
        return;
    m_hub.ShowBusy();
    m_hub.Panels().registration_panel_ui.Hide();
    if (!m_hub.IsTervan() && m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.Panels().banner_top_panel_ui.Show();
    AccountsState& state = m_state;
    // The name is kept beyond the login, because SendDutyLevelEventAfterRegistaration loads the
    // pupil's data by it. The password is kept until the callback, which is told only the name and
    // the result.
    state.temp_registration_username = name;
    state.temp_registration_pass = pass;
    Auth::Instance().Register(name, pass, {this, &AccountsFlow::OnRegistrationCompleteCallback}, false);
}

void AccountsFlow::OnRegistrationCompleteCallback(const std::string& username, bool isOk)
{
    AccountsState& state = m_state;
    // On failure nobody has been signed in, so there is no session to end: the form comes back for
    // another try, with the connection notice shown after it.
    if (!isOk) {
        m_hub.Panels().processing_panel_ui.Hide();
        m_hub.Panels().registration_panel_ui.Show();
        m_hub.Panels().no_server_connection_panel_ui.Show();
        return;
    }
    // Has to be set before Login: DoLoggedIn reads it when the service reports the sign-in, and
    // would otherwise start the chain without a school check.
    state.is_registration_logged_in = true;
    Auth::Instance().Login(username, state.temp_registration_pass);
    // Only after Login has been given the password. The repetition goes too, although nothing was
    // sent from it.
    WipeSecret(state.temp_registration_pass);
    WipeSecret(state.temp_registration_repass);
}

// Runs from the logged-in event, so the pupil already has a session when the membership is
// requested and the data is loaded.
void AccountsFlow::SendDutyLevelEventAfterRegistaration()
{
    AccountsState& state = m_state;
    // The follow-up runs once: a later sign-in on other screens must not load the registered user's data.
    state.is_registration_logged_in = false;
    auto& selector = qel3::ServerSelector::Instance();
    // Empty when no server is selected or the setting has no value. No membership is then
    // requested, but the pupil's data is loaded and the school checked all the same.
    const std::string targetSchool =
        selector.IsSelected() ? selector.Current().Setting(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY) : "";
    if (!targetSchool.empty())
        SendDutyToMe(targetSchool);
    PlayerProfile::Instance().SelfPupilDataLoad(state.temp_registration_username,
                                                {this, &AccountsFlow::Registration_SelfPupilDataSuccess},
                                                {this, &AccountsFlow::Registration_SelfPupilDataFailed});
}

void AccountsFlow::SendDutyToMe(const std::string& schoolUUID)
{
    // This one value of the setting counts as no target: a server configured with it gets no
    // request, while any other non-empty id is sent one for the pupil level.
    if (schoolUUID == qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_VALUE)
        return;
    qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralAssignDutyToMe(
        schoolUUID, "", true, 0, "", qel3::DutyLevel::Pupil, MEMBERSHIP_REQUEST_MESSAGE));
}

// The same school test as on the login form's road, but here the pupil is already signed in, so a
// wrong school means signing out rather than merely not asking for a token.
void AccountsFlow::Registration_SelfPupilDataSuccess()
{
    if (m_hub.CheckIsRightSchool())
        m_state.login_data_routine = m_hub.StartTask(LoadVistalLoginDataRoutine());
    else
        WrongSchoolLogout();
}

// A school that could not be checked is treated like a wrong one; the pupil does not stay signed
// in on an open question.
void AccountsFlow::Registration_SelfPupilDataFailed()
{
    WrongSchoolLogout();
}

// The login form is shown last, once the sign-out has been requested and the busy panel told to
// hide, so that the pupil can try another account.
void AccountsFlow::WrongSchoolLogout()
{
    DoInternalLogout();
    m_hub.Panels().processing_panel_ui.Hide();
    m_hub.Panels().login_panel_ui.Show();
}

// Signing out, after a question

void AccountsFlow::Logout()
{
    // Without the panel nothing happens at all: the pupil is not signed out unasked. ManualLogout
    // is the way without a question.
    if (YesNoPanelUI* question = m_hub.Panels().yes_no_panel_ui.get())
        question->Ask(Localize(LOGOUT_QUESTION_KEY), {this, &AccountsFlow::DoLogoutYesPressed},
                      {this, &AccountsFlow::DoLogoutNoPressed});
}

void AccountsFlow::DoLogoutYesPressed()
{
    // The panel is already hidden when it calls this handler, but a host may call it directly;
    // withdrawing the question then keeps it from being answered a second time.
    YesNoLogoutComplete();
    m_hub.StartTask(LogoutRoutine());
}

void AccountsFlow::DoLogoutNoPressed()
{
    YesNoLogoutComplete();
    HubEvents::Instance().OnLogoutNoPressed.Raise();
}

void AccountsFlow::YesNoLogoutComplete()
{
    if (YesNoPanelUI* question = m_hub.Panels().yes_no_panel_ui.get())
        question->Withdraw({this, &AccountsFlow::DoLogoutYesPressed});
}

Task AccountsFlow::LogoutRoutine()
{
    const qel3::IAuth& auth = Auth::Instance();
    // Makes a repeated request harmless: while one sign-out is in process, a second neither
    // deletes the session again nor raises OnLogoutYesPressed again.
    if (auth.IsLoggedIn() && !auth.IsLogoutInProcess()) {
        // The stored session goes first, so that it cannot be restored at a later start if the
        // sign-out itself does not get through.
        m_hub.DeleteCurrentSession();
        ForceLogout();
    }
    co_return;
}

void AccountsFlow::ForceLogout()
{
    qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    // Running loads are aborted before the state is reset, since they belong to the pupil who is
    // leaving.
    profile.VistalAbort();
    profile.Abort();
    FastLogout();
    m_hub.VistalClose();
    // Raised after every sign-out by this road, so also for ManualLogout and SwitchUser, not only
    // for a yes to the sign-out question.
    HubEvents::Instance().OnLogoutYesPressed.Raise();
}

void AccountsFlow::FastLogout()
{
    AccountsState& state = m_state;
    state.ForgetLoginChain();
    if (const auto publicData = PlayerProfile::Instance().PublicData())
        if (const auto experience = publicData->Experience())
            experience->OnLoaded.Remove(this, &AccountsFlow::OnExperienceLoaded);
    // The pages drop what they show of the pupil when the service reports the sign-out.
    if (ProfilePanelUI* menu = m_hub.Panels().profile_panel_ui.built())
        menu->PanelLogout();
    // Put up before the sign-out is requested and taken down by DoLogout, when the service reports
    // the end of the session.
    m_hub.ShowBusy();
    DoInternalLogout();
    // Remembered beyond the sign-out: OnRegistrationLoginComplete reads it at a later login.
    // DoLogout does not touch it.
    state.was_logout = true;
}

// The clean-up for every end of a session, including one the service breaks off by itself. It may
// therefore not count on FastLogout having run before, and stops and clears what it needs on its
// own.
void AccountsFlow::DoLogout()
{
    qel3::Analytics::Send("logout", "authentication_ui");
    AccountsState& state = m_state;
    state.is_registration_logged_in = false;
    state.login_chain = LoginChain::NotLoaded;
    // A chain that is still waiting to begin must not go on to load data for a pupil who has left.
    std::exchange(state.login_data_routine, {}).Stop();
    m_hub.SetContentTypeForReportCard(0);
    // The next pupil starts on the games and on every shop category; the other filters keep their values.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        filters->content_type_filter.SetValue(0);
        filters->item_shop_category_1_filter.SetValue(ALL_SHOP_CATEGORIES);
    }
    m_hub.Panels().processing_panel_ui.Hide();
    if (BannerTopPanelUI* bar = m_hub.Panels().banner_top_panel_ui.get())
        bar->UpdateProfileButton();
    // Within the two seconds after a sign-in the welcome is still pending; it would otherwise
    // appear for someone already signed out.
    StopWelcomeRoutine();
    // A shared computer: the next pupil must find neither the last one's name nor a password in the forms.
    ForEachBuiltSignInForm(m_hub.Panels(), [](auto& form) { form.ClearInputs(); });
    // What was queued for the previous pupil is not for the next one, nor is the message on screen.
    if (UserMessagePanelUI* messages = m_hub.Panels().user_message_panel_ui.get()) {
        messages->Clear();
        m_hub.Panels().user_message_panel_ui.HideAtOnce();
    }
}

// Switching the user: a sign-out, and then the login form

void AccountsFlow::SwitchUser()
{
    // Asks with handlers of its own, so that a yes leads on to the login form, and so that
    // withdrawing the plain sign-out question leaves this one alone.
    if (YesNoPanelUI* question = m_hub.Panels().yes_no_panel_ui.get())
        question->Ask(Localize(LOGOUT_QUESTION_KEY), {this, &AccountsFlow::DoSwitchUserYesPressed},
                      {this, &AccountsFlow::DoSwitchUserNoPressed});
}

void AccountsFlow::DoSwitchUserYesPressed()
{
    YesNoSwitchUserComplete();
    m_hub.StartTask(SwitchUserRoutine());
}

void AccountsFlow::DoSwitchUserNoPressed()
{
    YesNoSwitchUserComplete();
    HubEvents::Instance().OnLogoutNoPressed.Raise();
}

void AccountsFlow::YesNoSwitchUserComplete()
{
    if (YesNoPanelUI* question = m_hub.Panels().yes_no_panel_ui.get())
        question->Withdraw({this, &AccountsFlow::DoSwitchUserYesPressed});
}

Task AccountsFlow::SwitchUserRoutine()
{
    // Waits for the routine, not for the server's answer: it returns once the sign-out has been
    // requested. If nobody is signed in it does nothing, and the login form is shown all the same.
    co_await LogoutRoutine();
    // Set after the sign-out and before the form appears; DoLoggedIn and OnLoginCloseHemlor clear
    // it again, whichever way the form is left.
    m_hub.SetIsVistalOpenFromLogin(true);
    m_hub.Panels().login_panel_ui.Show();
}

void AccountsFlow::ManualLogout()
{
    m_hub.StartTask(LogoutRoutine());
}

// A shorter road than ForceLogout: it aborts no running loads, raises no OnLogoutYesPressed and
// leaves the stored session alone.
void AccountsFlow::FastLogoutAndVistlClose()
{
    FastLogout();
    m_hub.VistalClose();
}

void AccountsFlow::OnRegistrationLoginComplete(qel3::IAuth& /*auth*/)
{
    // Only a login that follows a sign-out drops the memory of announced maintenance, so that the
    // newly signed-in pupil can be told of it again.
    if (m_state.was_logout)
        m_hub.Maintenance().ForgetAnnouncedMaintenance();
    m_hub.Panels().processing_panel_ui.Hide();
    m_hub.Panels().login_panel_ui.Hide();
}

void AccountsFlow::OnRegistrationComplete()
{
    // Takes itself off the event, so it acts on one hiding of the busy panel; with no panel built
    // there is no subscription to remove.
    if (ProcessingPanelUI* busy = m_hub.Panels().processing_panel_ui.built())
        busy->OnHideComplete.Remove(this, &AccountsFlow::OnRegistrationComplete);
}

} // namespace orbisk
