// The hub's side of registering, of signing out and of switching the user.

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
#include "hub/accounts/accounts_state.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/accounts/welcome/user_message_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/content_state.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/controller/sign_in_forms.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "platform/crypto/crypto.h"

namespace orbisk {
namespace {

using qel3::Auth;
using qel3::PlayerProfile;

// A localisation key, not the text itself. Logging out and switching the user ask the same
// question through it.
constexpr char LOGOUT_QUESTION_KEY[] = "attantion_window_msg_logout";
constexpr char MEMBERSHIP_REQUEST_MESSAGE[] = "I want to study";
constexpr char ALL_SHOP_CATEGORIES[] = "all";

} // namespace

// Called from WireAccounts. The handlers are added from the WhenBuilt callback, so the form does
// not have to exist yet.
void BannerManager::WireRegistrationForm()
{
    registration_panel_ui.WhenBuilt(this, [this](RegistrationPanelUI& form) {
        form.OnButtonRegisterPressed.Add(this, &BannerManager::OnRegistrationPressedHemlor);
        form.OnButtonClosePressed.Add(this, &BannerManager::OnRegistrationCloseHemlor);
        form.OnPasswordChanged.Add(this, &BannerManager::OnRegistrationPasswordChanged);
    });
}

// Tests for the registration form first: hiding the login form with nothing to put in its place
// would leave the pupil without either.
void BannerManager::OnOpenRigistrationHemlor()
{
    if (!registration_panel_ui)
        return;
    login_panel_ui.Hide();
    registration_panel_ui.Show();
}

void BannerManager::OnRegistrationCloseHemlor()
{
    if (!registration_panel_ui)
        return;
    login_panel_ui.Show();
    registration_panel_ui.Hide();
}

void BannerManager::OnRegistrationPasswordChanged(const std::string& pass)
{
    Accounts().temp_registration_pass = pass;
}

// Starts the road of a registration: Register, then OnRegistrationCompleteCallback, Login,
// DoLoggedIn and the school check. The name is kept because SendDutyLevelEventAfterRegistaration
// needs it to load the new pupil's data; the password is kept for the login that follows.
void BannerManager::OnRegistrationPressedHemlor(const std::string& name, const std::string& pass)
{
    if (!registration_panel_ui)
        return;
    ShowBusy();
    registration_panel_ui.Hide();
    if (!is_tervan && games_view_panel_ui.IsVisible())
        banner_top_panel_ui.Show();
    AccountsState& state = Accounts();
    state.temp_registration_username = name;
    state.temp_registration_pass = pass;
    Auth::Instance().Register(name, pass, {this, &BannerManager::OnRegistrationCompleteCallback}, false);
}

void BannerManager::OnRegistrationCompleteCallback(const std::string& username, bool isOk)
{
    AccountsState& state = Accounts();
    // On a refusal the form comes back together with the connection notice, and no login is tried.
    if (!isOk) {
        processing_panel_ui.Hide();
        registration_panel_ui.Show();
        no_server_connection_panel_ui.Show();
        return;
    }
    // Set before Login, because DoLoggedIn reads it to tell a fresh registration from an ordinary
    // sign-in.
    state.is_registration_logged_in = true;
    Auth::Instance().Login(username, state.temp_registration_pass);
    WipeSecret(state.temp_registration_pass);
}

// The registration's follow-up, run in place of the chain of loads. It asks for membership in the
// server's school if one is set, then loads the pupil's data. The chain starts later, from
// Registration_SelfPupilDataSuccess.
void BannerManager::SendDutyLevelEventAfterRegistaration()
{
    AccountsState& state = Accounts();
    // The follow-up runs once: a later sign-in on other screens must not load the registered user's data.
    state.is_registration_logged_in = false;
    auto& selector = qel3::ServerSelector::Instance();
    // With no server selected, or no school in its settings, the text is empty and no request is
    // sent. The pupil's data is loaded in either case.
    const std::string targetSchool =
        selector.IsSelected() ? selector.Current().Setting(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY) : "";
    if (!targetSchool.empty())
        SendDutyToMe(targetSchool);
    PlayerProfile::Instance().SelfPupilDataLoad(state.temp_registration_username,
                                                {this, &BannerManager::Registration_SelfPupilDataSuccess},
                                                {this, &BannerManager::WrongSchoolLogout});
}

// Sends the pupil's own request to join the school at the pupil level. A school equal to the
// constant gets no request.
void BannerManager::SendDutyToMe(const std::string& schoolUUID)
{
    if (schoolUUID == qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_VALUE)
        return;
    qel3::EventsSender::Instance().Send(qel3::EventsDatabase::GetGeneralAssignDutyToMe(
        schoolUUID, "", true, 0, "", qel3::DutyLevel::Pupil, MEMBERSHIP_REQUEST_MESSAGE));
}

// The same school check as on the login form's road, but here the pupil already has a token, so a
// wrong school means signing out again and not merely stopping.
void BannerManager::Registration_SelfPupilDataSuccess()
{
    if (CheckIsRightSchool())
        Accounts().login_data_routine = StartTask(LoadVistalLoginDataRoutine());
    else
        WrongSchoolLogout();
}

// Also the handler for a failed load of the new pupil's data: a school that could not be checked
// is treated like a wrong one.
void BannerManager::WrongSchoolLogout()
{
    DoInternalLogout();
    processing_panel_ui.Hide();
    login_panel_ui.Show();
}

// Signing out, after a question

void BannerManager::Logout()
{
    if (YesNoPanelUI* question = yes_no_panel_ui.get())
        question->Ask(Localize(LOGOUT_QUESTION_KEY), {this, &BannerManager::OnLogoutYesPressed},
                      {this, &BannerManager::OnLogoutNoPressed});
}

void BannerManager::OnLogoutYesPressed()
{
    StartTask(LogoutRoutine());
}

void BannerManager::OnLogoutNoPressed()
{
    HubEvents::Instance().OnLogoutNoPressed.Raise();
}

// Does nothing when the user is already signed out or a sign-out is under way, so a second press
// does not start another. It is a task so that SwitchUserRoutine can await it.
Task BannerManager::LogoutRoutine()
{
    const qel3::IAuth& auth = Auth::Instance();
    if (auth.IsLoggedIn() && !auth.IsLogoutInProcess()) {
        // The stored session is deleted while the user is still signed in, before ForceLogout ends
        // the login.
        DeleteCurrentSession();
        ForceLogout();
    }
    co_return;
}

// The profile's work is aborted before the sign-out, so that loads begun for this pupil are called
// off first. The event comes last, when the hub is already closed.
void BannerManager::ForceLogout()
{
    qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    profile.VistalAbort();
    profile.Abort();
    FastLogout();
    VistalClose();
    HubEvents::Instance().OnLogoutYesPressed.Raise();
}

// Drops the logged-in flag at once, without waiting for the service, so IsVistalLoggedIn() is
// false from here on. The busy panel raised here is taken down by DoLogout when the service
// reports the sign-out.
void BannerManager::FastLogout()
{
    AccountsState& state = Accounts();
    state.m_is_vistal_logged_in = false;
    // Unsubscribed while the public data can still be reached, so experience that arrives late is
    // not written into the panels after the pupil has left.
    if (const auto publicData = PlayerProfile::Instance().PublicData())
        if (const auto experience = publicData->Experience())
            experience->OnLoaded.Remove(this, &BannerManager::OnExperienceLoaded);
    // The pages drop what they show of the pupil when the service reports the sign-out.
    if (ProfilePanelUI* menu = profile_panel_ui.get())
        menu->PanelLogout();
    ShowBusy();
    DoInternalLogout();
    state.was_logout = true;
}

// The clean-up for both a sign-out and a broken session. The latter can come without FastLogout
// before it, so the flags are reset here again and nothing is assumed to have been done.
void BannerManager::DoLogout()
{
    qel3::Analytics::Send("logout", "authentication_ui");
    AccountsState& state = Accounts();
    state.is_registration_logged_in = false;
    state.is_vistal_busy = false;
    state.m_is_vistal_logged_in = false;
    // A chain still in its opening waits would otherwise go on to load data for a pupil who has
    // left. For example, a sign-out in the same frame as the sign-in stops it before its first
    // request.
    std::exchange(state.login_data_routine, {}).Stop();
    Content().m_current_content_type_id = 0;
    // The next pupil starts on the games and on every shop category; the other filters keep their values.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        filters->content_type_filter.SetValue(0);
        filters->item_shop_category_1_filter.SetValue(ALL_SHOP_CATEGORIES);
    }
    processing_panel_ui.Hide();
    if (BannerTopPanelUI* bar = banner_top_panel_ui.get())
        bar->UpdateProfileButton();
    // A pupil who leaves within the two seconds after signing in must not be welcomed afterwards.
    StopWelcomeRoutine();
    // A shared computer: the next pupil must find neither the last one's name nor a password in the forms.
    ForEachSignInForm(*this, [](auto& form) { form.ClearInputs(); });
    // What was queued for the previous pupil is not for the next one, nor is the message on screen.
    if (UserMessagePanelUI* messages = user_message_panel_ui.get()) {
        messages->Clear();
        user_message_panel_ui.HideAtOnce();
    }
}

// Switching the user: a sign-out, and then the login form

void BannerManager::SwitchUser()
{
    if (YesNoPanelUI* question = yes_no_panel_ui.get())
        question->Ask(Localize(LOGOUT_QUESTION_KEY), {this, &BannerManager::OnSwitchUserYesPressed},
                      {this, &BannerManager::OnLogoutNoPressed});
}

void BannerManager::OnSwitchUserYesPressed()
{
    StartTask(SwitchUserRoutine());
}

// The await keeps the order: the sign-out steps run first and the login form is shown after them.
// If nobody was signed in, LogoutRoutine does nothing and the form still opens.
Task BannerManager::SwitchUserRoutine()
{
    co_await LogoutRoutine();
    SetIsVistalOpenFromLogin(true);
    login_panel_ui.Show();
}

// The same sign-out as after a yes, without the question.
void BannerManager::ManualLogout()
{
    StartTask(LogoutRoutine());
}

// Shorter than ForceLogout: the profile's work is not aborted and OnLogoutYesPressed is not
// raised. DeleteCurrentSession is not called here either.
void BannerManager::FastLogoutAndVistlClose()
{
    FastLogout();
    VistalClose();
}

void BannerManager::OnRegistrationLoginComplete(qel3::IAuth& /*auth*/)
{
    // After a sign-out in this run, the maintenance already announced is forgotten, so that it can
    // be announced to the next user as well.
    if (Accounts().was_logout)
        m_maintenance->ForgetAnnouncedMaintenance();
    processing_panel_ui.Hide();
    login_panel_ui.Hide();
}

} // namespace orbisk
