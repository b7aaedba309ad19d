/*
 * Runs the login screen: the view's fields write what was typed into the model, and the login
 * button makes the controller start a sign-in there. The model checks the text locally, hands it
 * to the Auth singleton, hears the answer through Auth's events and raises its own events for the
 * controller. After a successful login the controller closes the screen while the model goes on to
 * load the player profile. The controller attaches its result handlers anew for each attempt,
 * before the attempt starts.
 */
#include "hub/accounts/sign_in/login_screen.h"

#include "app_services/options/game_options.h"
#include "connection/auth/registration_helper.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/school_tables.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/clock.h"
#include "platform/text/strings.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/input.h"

namespace orbisk {

using qel3::Auth;
using Reason = AuthenticationModel::LoginFailureReasons;

namespace {

// Gives the log a readable reason. The switch has no default, so a value outside the three cases
// falls through to its plain number instead of being lost.
std::string ReasonName(qel3::LoginingFailedReasonType reason)
{
    switch (reason) {
    case qel3::LoginingFailedReasonType::WrongUsernameOrPassword:
        return "WrongUsernameOrPassword";
    case qel3::LoginingFailedReasonType::ToManyRequests:
        return "ToManyRequests";
    case qel3::LoginingFailedReasonType::Undefined:
        return "Undefined";
    }
    return std::to_string(static_cast<int>(reason));
}

} // namespace

// Auth holds handlers bound to this object, so they have to go before the object does. After an
// earlier unsubscribe this does nothing.
AuthenticationModel::~AuthenticationModel()
{
    UnsubscribeFromAuthEvents();
}

void AuthenticationModel::Initialize()
{
    SetIsLoginAvailable(false);
    SubscribeToAuthEvents();
    m_currentLoginData = {};
    SetIsLoginAvailable(true);
}

void AuthenticationModel::SetIsLoginAvailable(bool available)
{
    m_isLoginAvailable = available;
    LoginAvailabilityChanged.Raise(available);
}

void AuthenticationModel::SubscribeToAuthEvents()
{
    // The flag flips in the same step as the test, so a second call returns here and no handler is
    // attached twice.
    if (std::exchange(m_isSubscribed, true))
        return;
    auto& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, &AuthenticationModel::OnLoginRequestSuccess);
    auth.OnLoginingFailed.Add(this, &AuthenticationModel::OnLoginRequestFailed);
    auth.OnSessionRestored.Add(this, &AuthenticationModel::OnSessionRestored);
    auth.OnSessionRestoringFailed.Add(this, &AuthenticationModel::OnSessionRestorationFailed);
    auth.OnServerBeacmeUnreachable.Add(this, &AuthenticationModel::OnServerBecameUnreachable);
}

void AuthenticationModel::UnsubscribeFromAuthEvents()
{
    if (!std::exchange(m_isSubscribed, false))
        return;
    auto& auth = Auth::Instance();
    auth.OnLoggedIn.Remove(this, &AuthenticationModel::OnLoginRequestSuccess);
    auth.OnLoginingFailed.Remove(this, &AuthenticationModel::OnLoginRequestFailed);
    auth.OnSessionRestored.Remove(this, &AuthenticationModel::OnSessionRestored);
    auth.OnSessionRestoringFailed.Remove(this, &AuthenticationModel::OnSessionRestorationFailed);
    auth.OnServerBeacmeUnreachable.Remove(this, &AuthenticationModel::OnServerBecameUnreachable);
}

void AuthenticationModel::BeginStandardAuthenticationSequence()
{
    BeginAuthenticationSequence(m_currentLoginData.Username, m_currentLoginData.Password);
}

// Reports the first rule that is broken and sends nothing in that case: a username with no
// password gives PasswordEmpty without a request. The symbol check comes last because it
// dereferences the username, which the first check has shown to be present.
void AuthenticationModel::BeginAuthenticationSequence(const std::optional<std::string>& username,
                                                      const std::optional<std::string>& password)
{
    SetIsLoginAvailable(false);
    std::optional<Reason> failure;
    if (IsNullOrEmpty(username))
        failure = Reason::UsernameEmpty;
    else if (IsNullOrEmpty(password))
        failure = Reason::PasswordEmpty;
    else if (qel3::RegistrationHelper::DoesUsernameContainInvalidSymbols(*username))
        failure = Reason::UsernameInvalid;
    // Login stays unavailable on this path. The answer arrives through Auth's events, and
    // OnLoginRequestFailed makes it available again.
    if (!failure) {
        Auth::Instance().Login(*username, *password);
        return;
    }
    // Set before the event is raised, so a listener that reacts to the failure already finds login
    // available.
    SetIsLoginAvailable(true);
    FireErrorEvent(*failure);
}

// Any missing link gives false: no public data, no duties, no selected server, or no entry for the
// school. An entry with a count of zero is also false.
bool AuthenticationModel::UserHasDutiesInCurrentSchool()
{
    const auto publicData = qel3::PlayerProfile::Instance().PublicData();
    const auto duties = publicData ? publicData->Duties() : nullptr;
    if (!duties || !qel3::ServerSelector::Instance().IsSelected())
        return false;
    const std::string school =
        qel3::ServerSelector::Instance().Current().Setting(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY);
    const auto found = duties->GetDutyBySchool(school);
    return found && found->Count() > 0;
}

// With no AuthenticationController about, the answer is false and the handlers carry on as usual.
bool AuthenticationModel::IsDestroying()
{
    const auto* root = AuthenticationController::Instance();
    return root && root->IsDestroying;
}

void AuthenticationModel::OnLoginRequestSuccess(qel3::IAuth&)
{
    if (IsDestroying())
        return;
    // A listener of LoginSuccessful may close the screen and let go of this model. The local share
    // keeps it alive until the profile load below has been started.
    const auto keepAlive = KeepAlive();
    LoginSuccessful.Raise();
    qel3::PlayerProfile::Instance().Load({this, &AuthenticationModel::OnProfileLoaded},
                                         {this, &AuthenticationModel::OnPlayerProfileLoadingFailed});
}

void AuthenticationModel::OnLoginRequestFailed(const qel3::LoginingInFailedArgs& args)
{
    if (IsDestroying())
        return;
    SetIsLoginAvailable(true);
    switch (args.Reason) {
    case qel3::LoginingFailedReasonType::WrongUsernameOrPassword:
        FireErrorEvent(Reason::WrongUsernamePassword);
        break;
    case qel3::LoginingFailedReasonType::ToManyRequests:
        FireErrorEvent(Reason::TooManyRequests);
        break;
    // Undefined and any reason added later end up here, so each refusal still raises one failure
    // event.
    default:
        FireErrorEvent(Reason::Unknown);
    }
}

// A restored session goes straight to the profile load. LoginSuccessful is not raised, since
// nobody pressed the login button for it.
void AuthenticationModel::OnSessionRestored(qel3::IAuth&)
{
    if (IsDestroying())
        return;
    qel3::PlayerProfile::Instance().Load({this, &AuthenticationModel::OnProfileLoaded},
                                         {this, &AuthenticationModel::OnPlayerProfileLoadingFailed});
}

void AuthenticationModel::OnSessionRestorationFailed(const qel3::LoginingInFailedArgs& args)
{
    // Logged before the shutdown check, so the reason is recorded even while the screens are being
    // torn down.
    LogWarning("SESSION RESTORATION FAILED! " + ReasonName(args.Reason));
    if (!IsDestroying())
        SetIsLoginAvailable(true);
}

void AuthenticationModel::OnServerBecameUnreachable(const HttpRequestPtr& request)
{
    // The address only: a sign-in request carries the password in its fields.
    LogWarning("No answer from the server to " + request->GetUri().ToString());
    // The buttons stay as they are: nothing would switch them on again once the server answers, and a sign-in under
    // way hears of its own failure.
}

// Both ways in, a fresh login and a restored session, end here once the profile is there.
void AuthenticationModel::OnProfileLoaded(qel3::IPlayerProfile&)
{
    SuccessfulAuthentication.Raise();
}

void AuthenticationModel::OnPlayerProfileLoadingFailed(qel3::IPlayerProfile& profile)
{
    LogWarning("Player profile with Name: " + profile.Username().value_or("") + " Loading Failed! ");
    SetIsLoginAvailable(true);
}

void AuthenticationView::Enable()
{
    ModuleView::Enable();
    m_enabled = true;
    // The keyboard starts in the first empty field. With touch on, a focused field would raise the on-screen keyboard
    // before the pupil asked for it.
    if (!GameOptions::CurrentOptionsData().Touch() && !Input::Focused())
        (m_loginInput->Text().empty() ? m_loginInput : m_passwordInput)->Field().SetFocused(true);
}

void AuthenticationView::Disable()
{
    ModuleView::Disable();
    m_enabled = false;
}

// Masking is switched back on because the eye button may have left the password readable, and the
// next opening should start hidden.
void AuthenticationView::ResetView()
{
    m_loginInput->SetText({});
    m_passwordInput->SetMasked(true);
    m_passwordInput->SetText({});
}

void AuthenticationView::Update()
{
    if (Keyboard::WentDown(Qt::Key_Return))
        OnReturnKey();
}

// Does the work of a click on the login button, but only while the view is enabled and outside the
// two-second pause after the last accepted press.
void AuthenticationView::OnReturnKey()
{
    if (!m_enabled)
        return;
    const auto now = Clock::Instance().UtcNow();
    // Exactly two seconds is still refused: after a press at 10.0 s, one at 12.0 s is ignored and
    // one at 12.1 s passes. The stored time starts at the clock's epoch, so the first press is not
    // held back.
    if (now - m_lastTimeEterPressed <= std::chrono::seconds(2))
        return;
    // Only an accepted press moves the time, so repeated presses during the pause do not lengthen
    // it.
    m_lastTimeEterPressed = now;
    // The field that has the keyboard has to hand over its text first, as a click would make it.
    if (auto* focused = Input::Focused())
        focused->SetFocused(false);
    m_loginButton->OnButtonClick();
}

// Prepares one opening of the screen and returns at once if that is already done.
// DisableController clears the flag, which lets the next opening run through here again.
void LoginController::Initialize()
{
    if (std::exchange(IsInitialized, true))
        return;
    // The new model starts with empty login data, and since it has no listeners yet, the plain Add
    // further down cannot attach a handler twice.
    m_authenticationModel = Make<AuthenticationModel>();
    m_authenticationModel->Initialize();
    Header().Initialize(GetText("auth_login_header_text"), false);
    Header().BackButton().Pressed.AddUnique(this, &LoginController::OnBack);
    Header().View().Enable();
    m_loginView->Localize(GetLocaleProvider());
    m_authenticationModel->LoginAvailabilityChanged.Add(this, &LoginController::OnLoginAvailabilityChanged);
    SubscribeToViewEvents();
}

// The view's handlers are taken off first, so nothing that happens while the fields are cleared
// can write into the model's login data.
void LoginController::DisableModule()
{
    DisableController();
    m_loginView->ResetView();
    m_loginView->Disable();
}

void LoginController::DisableController()
{
    // The model exists only after the first Initialize, and this may be called before that.
    if (m_authenticationModel) {
        m_authenticationModel->LoginAvailabilityChanged.Remove(this, &LoginController::OnLoginAvailabilityChanged);
        DetachSignInHandlers();
        // The controller keeps its share in the model after closing, so the destructor does not
        // run yet and the Auth handlers have to be removed here.
        m_authenticationModel->UnsubscribeFromAuthEvents();
    }
    UnsubscribeFromViewEvents();
    Header().DisableModule();
    IsInitialized = false;
}

void LoginController::SubscribeToViewEvents()
{
    auto& view = *m_loginView;
    view.LoginButton().Pressed.AddUnique(this, &LoginController::OnLogin);
    view.NewUserButton().Pressed.AddUnique(this, &LoginController::OnRegister);
    view.ZUPOButton().Pressed.AddUnique(this, &LoginController::OnZUPO);
    view.LoginInput().InputEndEdit.AddUnique(this, &LoginController::OnLoginInputEndEdit);
    view.PasswordInput().InputEndEdit.AddUnique(this, &LoginController::OnPasswordInputEndEdit);
    // The password field may come without an eye button, so the pointer is tested here and again
    // when unsubscribing.
    if (auto* eye = view.PasswordInput().OptionalButton())
        eye->Pressed.AddUnique(this, &LoginController::OnShowPassword);
    view.RestorePasswordButton().Pressed.AddUnique(this, &LoginController::OnRestorePassword);
}

void LoginController::UnsubscribeFromViewEvents()
{
    auto& view = *m_loginView;
    view.LoginButton().Pressed.Remove(this, &LoginController::OnLogin);
    view.NewUserButton().Pressed.Remove(this, &LoginController::OnRegister);
    view.ZUPOButton().Pressed.Remove(this, &LoginController::OnZUPO);
    view.LoginInput().InputEndEdit.Remove(this, &LoginController::OnLoginInputEndEdit);
    view.PasswordInput().InputEndEdit.Remove(this, &LoginController::OnPasswordInputEndEdit);
    if (auto* eye = view.PasswordInput().OptionalButton())
        eye->Pressed.Remove(this, &LoginController::OnShowPassword);
    view.RestorePasswordButton().Pressed.Remove(this, &LoginController::OnRestorePassword);
    // This handler was attached in Initialize, not in SubscribeToViewEvents, but it goes with the
    // rest.
    Header().BackButton().Pressed.Remove(this, &LoginController::OnBack);
}

void LoginController::DetachSignInHandlers()
{
    auto& model = *m_authenticationModel;
    model.LoginSuccessful.Remove(this, &LoginController::OnLoginSuccessful);
    model.LoginFailed.Remove(this, &LoginController::OnLoginFailed);
    model.SuccessfulAuthentication.Remove(this, &LoginController::OnSuccessfulAuthentication);
}

// Everything is set up before the sequence begins, because an empty or invalid field raises
// LoginFailed before that call returns. Handlers attached afterwards would miss it, and a header
// locked afterwards would stay locked.
void LoginController::OnLogin()
{
    m_authenticationModel->SetIsLoginAvailable(false);
    // Group 1 is shown during an attempt; OnLoginFailed goes back to group 0.
    m_loginView->EnableLayoutGroupByID(1);
    auto& model = *m_authenticationModel;
    model.LoginSuccessful.AddUnique(this, &LoginController::OnLoginSuccessful);
    model.LoginFailed.AddUnique(this, &LoginController::OnLoginFailed);
    model.SuccessfulAuthentication.AddUnique(this, &LoginController::OnSuccessfulAuthentication);
    Header().View().SetInteractable(false);
    model.BeginStandardAuthenticationSequence();
}

void LoginController::OnZUPO()
{
    if (AuthenticationController::ZupoEnabled())
        DisableModule();
}

void LoginController::OnShowPassword()
{
    auto& password = m_loginView->PasswordInput();
    password.SetMasked(!password.IsMasked());
}

void LoginController::OnBack()
{
    // Removed before the event is raised, so a second press does nothing until Initialize attaches
    // the handler again.
    Header().BackButton().Pressed.Remove(this, &LoginController::OnBack);
    BackPressed.Raise();
}

// Only these two buttons follow the availability; the others on the view are left as they are.
void LoginController::OnLoginAvailabilityChanged(bool available)
{
    m_loginView->LoginButton().SetInteractive(available);
    m_loginView->NewUserButton().SetInteractive(available);
}

void LoginController::OnLoginSuccessful()
{
    DetachSignInHandlers();
    DisableModule();
}

// Undoes what OnLogin set up, then shows the reason. Refusals from the service appear as errors,
// and mistakes in the typed text as warnings.
void LoginController::OnLoginFailed(Reason reason)
{
    DetachSignInHandlers();
    Header().View().SetInteractable(true);
    m_loginView->EnableLayoutGroupByID(0);
    switch (reason) {
    case Reason::Unknown:
        return ShowError(GetText("auth_login_error_unknown"));
    case Reason::WrongUsernamePassword:
        return ShowError(GetText("auth_login_error_wrong_username_password"));
    case Reason::TooManyRequests:
        return ShowError(GetText("auth_login_error_too_many_requests"));
    case Reason::UsernameEmpty:
        return Warn(GetText("auth_login_error_login_input_empty"));
    case Reason::PasswordEmpty:
        return Warn(GetText("auth_login_error_password_input_empty"));
    case Reason::UsernameInvalid:
        return Warn(GetText("auth_registration_error_username_invalid") + " " +
                    GetText("auth_registration_username_rules"));
    }
    // Reached only by a reason without a case above, so a new enumerator needs its own text here.
    throw std::out_of_range("Unknown login failure reason");
}

void LoginController::OnSuccessfulAuthentication()
{
    LogInfo("The profile of the signed-in user has loaded");
}

} // namespace orbisk
