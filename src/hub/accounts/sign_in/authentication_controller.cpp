/*
 * Leads a user through signing in, one screen after another: the maintenance state of the server,
 * the version check, then a stored session or the login screen, from which registration, password
 * recovery and another way of logging in branch off. A step is entered by initialising its
 * controller and attaching handlers, and left by removing them, so that a screen left behind does
 * not move the flow on. A run closes through End, which gives the host one exit code; the host may
 * destroy the controller there, so cleaning up comes first.
 */
#include "hub/accounts/sign_in/authentication_controller.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/catalogue/apps/application_manifest.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/accounts/sign_in/analytics_report_sender.h"
#include "hub/accounts/sign_in/credentials_screen.h"
#include "hub/accounts/sign_in/login_alternatives_screen.h"
#include "hub/accounts/sign_in/login_screen.h"
#include "hub/accounts/sign_in/registration_screen.h"
#include "hub/accounts/sign_in/restore_password_screen.h"
#include "hub/accounts/sign_in/session_restore_screen.h"
#include "hub/accounts/sign_in/version_check_screen.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "scene/objects/deferred.h"
#include "scene/stage/scene.h"
#include "scene/widgets/label.h"
#include "ui/keyboard/on_screen_keyboard.h"

namespace orbisk {
namespace {

namespace Signals = AnalyticsReportSender;
using Code = AuthenticationExitCodes;
using Status = ServerModel::Status;

constexpr char DEFAULT_SCHOOL_UUID[] = "c7fbc6450a3e463a8506b132edfffcbe";

/// Kept in the runtime scope, so that it outlives one module and not the run.
struct ZupoFlag {
    // Off by default, so the button only shows a warning until a loaded configuration turns this
    // on.
    bool enabled = false;
};

// Lets the steps after a failed one still run. Only exceptions derived from std::exception are
// caught and logged; anything else passes through.
void GuardedStep(std::string_view step, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        LogError(std::string("OnSuccessfulLogin: ") + std::string(step) + " is disabled : " + error.what());
    }
}

} // namespace

bool AuthenticationController::ZupoEnabled()
{
    return Runtime::Get<ZupoFlag>().enabled;
}

void AuthenticationController::SetZupoEnabled(bool enabled)
{
    Runtime::Get<ZupoFlag>().enabled = enabled;
}

void AuthenticationController::OnCreate()
{
    SetInstance(this);
}

// Tries the authored keyboard, then one already in the scene, even if inactive, then one that is
// registered to be built later. Null means that there is none at all, so callers must test for it.
OnScreenKeyboard* AuthenticationController::Keyboard() const
{
    if (m_onScreenKeyboard)
        return m_onScreenKeyboard.get();
    if (auto* found = Scene::Instance().Find<OnScreenKeyboard>(Inactive::Include))
        return found;
    // The hub builds its keyboard when it is first needed.
    Deferred* later = Deferred::Naming(OnScreenKeyboard::OBJECT_NAME);
    return later ? later->Get<OnScreenKeyboard>() : nullptr;
}

std::string AuthenticationController::HostText() const
{
    return m_hostText ? m_hostText->Text() : std::string();
}

void AuthenticationController::ManualShow()
{
    Show("en", qel3::ApplicationManifest::TechName(), false, nullptr);
}

// Throws on every call. A stored session is restored by passing it to Show instead.
void AuthenticationController::InitializeWithSession(const qel3::SessionData&)
{
    throw std::logic_error("InitializeWithSession is not implemented");
}

// Handles one logout, as it removes itself first. The login screen is then set up again in place,
// without the maintenance and version steps.
void AuthenticationController::OnLogout()
{
    qel3::Auth::Instance().OnLogout.Remove(this, &AuthenticationController::OnLogout);
    // Cleared so that Initialize finds the controller in the same condition as at its first use.
    m_loginController->IsInitialized = false;
    m_loginController->Initialize();
    auto& view = m_loginController->LoginView();
    view.Enable();
    view.LoginButton().Pressed.AddUnique(this, &AuthenticationController::OnLoginButtonPressed);
    view.NewUserButton().Pressed.AddUnique(this, &AuthenticationController::OnRegisterButtonPressed);
    view.RestorePasswordButton().Pressed.AddUnique(this, &AuthenticationController::OnRestorePasswordButtonPressed);
    Signals::Send(Signals::AUTH_UI_LOGOUT_SUCCESS);
}

// Starts a run. The language is set before Initialize hands the provider to the screens, and the
// ended mark is cleared before it too, because the steps it starts can lead to End.
void AuthenticationController::Show(const std::string& languageCode, const std::string& techName, bool skipVersionCheck,
                                    std::shared_ptr<const qel3::SessionData> sessionToRestore)
{
    m_sessionToRestore = std::move(sessionToRestore);
    m_localeProvider->GenerateLanguages();
    m_localeProvider->SetLanguage(languageCode);
    SetMainViewActive(true);
    m_versionController->TechName = techName;
    m_skipVersionCheck = skipVersionCheck;
    m_hasEnded = false;
    Signals::Send(Signals::AUTH_UI_SHOWN);
    Initialize();
}

void AuthenticationController::SetMainViewActive(bool active)
{
    if (MainView)
        MainView->SetActive(active);
}

void AuthenticationController::End(Code code)
{
    // The first result wins. After a successful login, for example, a late cancel finds the mark
    // set and raises nothing until Show starts another run.
    if (std::exchange(m_hasEnded, true))
        return;
    // The host may destroy the module here; nothing below may touch it.
    OnComplete.Raise(AuthenticationCompleteArgs{code});
}

// A new screen controller has to be added to this list, or it gets no texts from the current
// language.
void AuthenticationController::SetControllerLocaleProviders()
{
    LocaleProvider& provider = *m_localeProvider;
    for (ScreenController* screen : std::initializer_list<ScreenController*>{
             m_loginController.get(), m_registrationController.get(), m_serverController.get(),
             m_versionController.get(), m_credentialsController.get(), m_schoolSelectController.get(),
             m_sessionRestoreController.get(), m_loginAlternativesController.get(), m_restorePasswordController.get()})
        screen->SetLocaleProvider(provider);
}

// Begins with the maintenance check alone; OnMaintenanceLoaded decides what follows. AddUnique
// keeps a repeated Show from attaching a handler twice.
void AuthenticationController::Initialize()
{
    SetControllerLocaleProviders();
    m_serverController->Initialize();
    m_serverController->Abort.AddUnique(this, &AuthenticationController::OnMaintenanceAbort);
    m_serverController->Model().MaintenanceLoaded.AddUnique(this, &AuthenticationController::OnMaintenanceLoaded);
    m_serverController->View().Enable();
    // This is a static setting, so it applies outside the sign-in module as well.
    qel3::Debugger::SetLevel(qel3::Debugger::LevelType::Disabled);
}

// Chooses between three ways on. A failed load leaves only the way out, a planned or running
// maintenance waits for the user to confirm the message, and NotScheduled goes straight on.
void AuthenticationController::OnMaintenanceLoaded(const ServerModel::MaintenanceLoadStatusArgs& args)
{
    m_serverController->Model().MaintenanceLoaded.Remove(this, &AuthenticationController::OnMaintenanceLoaded);
    if (m_hostText)
        m_hostText->SetText(args.CurrentHost);
    auto& confirm = m_serverController->View().WarningConfirmButton().Pressed;
    // The Abort handler stays attached here, so leaving the screen and confirming the warning end
    // in the same place.
    if (!args.IsSuccessfullyLoaded) {
        confirm.AddUnique(this, &AuthenticationController::OnMaintenanceAbort);
        return;
    }
    // From here on the maintenance screen no longer cancels the run.
    m_serverController->Abort.Remove(this, &AuthenticationController::OnMaintenanceAbort);
    if (args.MaintenanceStatus != Status::NotScheduled) {
        confirm.AddUnique(this, &AuthenticationController::OnMaintenanceMessageConfirm);
        return;
    }
    if (m_skipVersionCheck)
        ShowLoginViewOrRestoreSession();
    else
        InitializeVersionCheck();
}

void AuthenticationController::OnMaintenanceMessageConfirm()
{
    m_serverController->View().WarningConfirmButton().Pressed.Remove(
        this, &AuthenticationController::OnMaintenanceMessageConfirm);
    const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
    const auto container = schedule ? schedule->Container() : nullptr;
    const auto payload = container ? container->Payload() : nullptr;
    // The status is read again at the press, as time has passed since the message appeared.
    // Running maintenance ends the sign-in; one that is only scheduled has been announced and lets
    // the user continue.
    if (payload && payload->Status() == qel3::MaintenanceStatus::InProgress) {
        SetMainViewActive(false);
        End(Code::PreventedByMaintenance);
        return;
    }
    InitializeVersionCheck();
}

// Reached from the screen's own Abort and from the confirm button after a failed load, so both
// handlers are removed before the run ends.
void AuthenticationController::OnMaintenanceAbort()
{
    m_serverController->Abort.Remove(this, &AuthenticationController::OnMaintenanceAbort);
    m_serverController->View().WarningConfirmButton().Pressed.Remove(this,
                                                                     &AuthenticationController::OnMaintenanceAbort);
    m_serverController->Model().Abort();
    m_serverController->DisableModule();
    End(Code::CancelledByUser);
}

// The handlers are attached before the view is enabled, so that what the user does there is heard.
void AuthenticationController::InitializeVersionCheck()
{
    m_versionController->Initialize();
    m_versionController->Abort.AddUnique(this, &AuthenticationController::OnVersionControllerAbort);
    m_versionController->VersionCheckComplete.AddUnique(this, &AuthenticationController::OnVersionCheckComplete);
    m_versionController->View().Enable();
}

// Both outcomes of the check call this first, so that the run goes on or ends once and not both.
void AuthenticationController::DetachVersionCheck()
{
    m_versionController->Abort.Remove(this, &AuthenticationController::OnVersionControllerAbort);
    m_versionController->VersionCheckComplete.Remove(this, &AuthenticationController::OnVersionCheckComplete);
}

void AuthenticationController::OnVersionCheckComplete()
{
    DetachVersionCheck();
    ShowLoginViewOrRestoreSession();
}

void AuthenticationController::OnVersionControllerAbort()
{
    DetachVersionCheck();
    m_versionController->DisableModule();
    End(Code::CancelledByUser);
}

// A stored session takes precedence over the login screen. Both ends of restoring clear it, so
// coming back here after a failure leads to the login screen and not to another attempt.
void AuthenticationController::ShowLoginViewOrRestoreSession()
{
    if (m_sessionToRestore) {
        m_sessionRestoreController->Initialize(*m_sessionToRestore);
        m_sessionRestoreController->OnSessionRestored.AddUnique(this, &AuthenticationController::OnSessionRestored);
        m_sessionRestoreController->OnSessionRestoringFailed.AddUnique(
            this, &AuthenticationController::OnSessionRestoringFailed);
        m_sessionRestoreController->View().Enable();
        return;
    }
    EnterLoginScreen(false);
    LoadZUPOConfig();
}

void AuthenticationController::OnSessionRestored()
{
    m_sessionToRestore = nullptr;
    m_sessionRestoreController->OnSessionRestored.Remove(this, &AuthenticationController::OnSessionRestored);
    m_sessionRestoreController->OnSessionRestoringFailed.Remove(this,
                                                                &AuthenticationController::OnSessionRestoringFailed);
    End(Code::SessionRestored);
}

// Only the back button cancels the run. If restoring itself failed, the user is sent to the login
// screen instead.
void AuthenticationController::OnSessionRestoringFailed(bool backButtonPressed)
{
    m_sessionToRestore = nullptr;
    m_sessionRestoreController->OnSessionRestored.Remove(this, &AuthenticationController::OnSessionRestored);
    m_sessionRestoreController->OnSessionRestoringFailed.Remove(this,
                                                                &AuthenticationController::OnSessionRestoringFailed);
    if (backButtonPressed)
        End(Code::CancelledByUser);
    else
        ShowLoginViewOrRestoreSession();
}

// Entered with false at the start of a run and with true when coming back from a side screen.
// AddUnique makes it harmless to enter again with handlers still attached.
void AuthenticationController::EnterLoginScreen(bool returning)
{
    if (returning)
        m_loginController->IsInitialized = false;
    m_loginController->Initialize();
    auto& view = m_loginController->LoginView();
    view.Enable();
    m_loginController->BackPressed.AddUnique(this, &AuthenticationController::OnLoginScreenBack);
    view.LoginButton().Pressed.AddUnique(this, &AuthenticationController::OnLoginButtonPressed);
    view.NewUserButton().Pressed.AddUnique(this, &AuthenticationController::OnRegisterButtonPressed);
    view.ZUPOButton().Pressed.AddUnique(this, &AuthenticationController::OnZUPOButtonPressed);
    view.RestorePasswordButton().Pressed.AddUnique(this, &AuthenticationController::OnRestorePasswordButtonPressed);
}

// Mirrors EnterLoginScreen and also removes the success handler that OnLoginButtonPressed
// attached. A handler added there must be removed here, or a hidden login screen could still drive
// the flow.
void AuthenticationController::LeaveLoginScreen()
{
    auto& view = m_loginController->LoginView();
    m_loginController->BackPressed.Remove(this, &AuthenticationController::OnLoginScreenBack);
    m_loginController->Model().LoginSuccessful.Remove(this, &AuthenticationController::OnSuccessfulLogin);
    view.LoginButton().Pressed.Remove(this, &AuthenticationController::OnLoginButtonPressed);
    view.NewUserButton().Pressed.Remove(this, &AuthenticationController::OnRegisterButtonPressed);
    view.ZUPOButton().Pressed.Remove(this, &AuthenticationController::OnZUPOButtonPressed);
    view.RestorePasswordButton().Pressed.Remove(this, &AuthenticationController::OnRestorePasswordButtonPressed);
}

// The login screen is already in use while this request runs; OnZUPOConfigLoaded adjusts it when
// the answer arrives. No user is signed in yet, hence the unauthorised request.
void AuthenticationController::LoadZUPOConfig()
{
    const std::string address =
        Replace(qel3::Constants::CONTAINER_ENDPOINT_BY_UUID, qel3::Constants::FORM_PARAM_UUID_TEMPLATE, ZupoConfigUUID);
    const auto request = Make<HttpRequest>(Uri(address), HttpMethod::Get,
                                           HttpCallback{this, &AuthenticationController::OnZUPOConfigLoaded});
    qel3::Auth::Instance().SendUnautorizedRequest(request, false);
}

void AuthenticationController::OnZUPOConfigLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // Without an answer or after a refusal the flag keeps its value and the button is not enabled
    // here. The other ways of signing in do not depend on it.
    if (!response) {
        LogWarning("The configuration of the identity platform got no answer");
        return;
    }
    if (!response->IsSuccess()) {
        LogWarning("The configuration of the identity platform was refused: " + std::to_string(response->StatusCode()) +
                   " " + response->Text());
        return;
    }
    // Any successful response enables the button, even if the flag is off. OnZUPOButtonPressed
    // then explains to the user that this way is not available.
    m_loginController->LoginView().ZUPOButton().Enable();
    const auto body = TryParseJson(response->Text());
    // Descends level by level and stops at the first one that is missing or not an object. A body
    // such as {"payload":{"value":{"enabled":true}}} sets the flag to true; a missing or
    // non-boolean value leaves the flag as it was.
    const Json* flag = nullptr;
    if (body && body->is_object())
        if (const auto* payload = body->as_object().if_contains("payload"); payload && payload->is_object())
            if (const auto* value = payload->as_object().if_contains("value"); value && value->is_object())
                flag = value->as_object().if_contains("enabled");
    if (flag && flag->is_bool())
        SetZupoEnabled(flag->as_bool());
}

void AuthenticationController::OnLoginScreenBack()
{
    m_loginController->BackPressed.Remove(this, &AuthenticationController::OnLoginScreenBack);
    LeaveLoginScreen();
    m_loginController->DisableModule();
    SetMainViewActive(false);
    End(Code::CancelledByUser);
}

// The press itself does not log in here; it only starts listening for success. AddUnique keeps
// several presses from reporting one login several times.
void AuthenticationController::OnLoginButtonPressed()
{
    m_loginController->Model().LoginSuccessful.AddUnique(this, &AuthenticationController::OnSuccessfulLogin);
}

// The user is logged in by now, so a failure while tidying the screens is only logged and must not
// keep End from telling the host.
void AuthenticationController::OnSuccessfulLogin()
{
    GuardedStep("LoginController", [this] {
        LeaveLoginScreen();
        m_loginController->DisableModule();
    });
    GuardedStep("MainView", [this] { SetMainViewActive(false); });
    End(Code::LoginSuccess);
    // Runs after End and therefore captures nothing: the controller may no longer exist. A step
    // that needs a member belongs above End.
    GuardedStep("AnalyticsReportSender", [] { Signals::Send(Signals::AUTH_UI_LOGIN_SUCCESS); });
}

// Leaves the login screen only when this way is enabled; otherwise the user stays there with a
// warning.
void AuthenticationController::OnZUPOButtonPressed()
{
    if (!ZupoEnabled()) {
        if (auto* messages = MessageController::Instance())
            messages->MakeWarningMessage(m_localeProvider->GetText("auth_zupo_not_availiable"));
        return;
    }
    LeaveLoginScreen();
    auto& screen = *m_loginAlternativesController;
    // Success and failure are attached before Initialize, so that a result raised during it is not
    // missed.
    screen.OnLoginSuccess.AddUnique(this, &AuthenticationController::OnZupoSuccessfulLogin);
    screen.OnLoginFailed.AddUnique(this, &AuthenticationController::OnZupoFailedLogin);
    screen.Initialize();
    screen.BackPressed.AddUnique(this, &AuthenticationController::OnLoginAlternativesBack);
    screen.View().Enable();
}

void AuthenticationController::DetachLoginAlternatives()
{
    auto& screen = *m_loginAlternativesController;
    screen.OnLoginSuccess.Remove(this, &AuthenticationController::OnZupoSuccessfulLogin);
    screen.OnLoginFailed.Remove(this, &AuthenticationController::OnZupoFailedLogin);
    screen.BackPressed.Remove(this, &AuthenticationController::OnLoginAlternativesBack);
}

void AuthenticationController::OnZupoSuccessfulLogin()
{
    DetachLoginAlternatives();
    m_loginAlternativesController->DisableModule();
    SetMainViewActive(false);
    End(Code::LoginSuccess);
}

// Keeps the back handler attached, so that the user can still return to the login screen from
// here.
void AuthenticationController::OnZupoFailedLogin()
{
    m_loginAlternativesController->OnLoginSuccess.Remove(this, &AuthenticationController::OnZupoSuccessfulLogin);
    m_loginAlternativesController->OnLoginFailed.Remove(this, &AuthenticationController::OnZupoFailedLogin);
}

// The side screen is detached and disabled before the login screen is entered, so that the two do
// not listen at the same time.
void AuthenticationController::OnLoginAlternativesBack()
{
    DetachLoginAlternatives();
    m_loginAlternativesController->DisableModule();
    EnterLoginScreen(true);
}

void AuthenticationController::OnRestorePasswordButtonPressed()
{
    LeaveLoginScreen();
    m_restorePasswordController->Back.AddUnique(this, &AuthenticationController::OnRestorePasswordBack);
    m_restorePasswordController->View().Enable();
    m_restorePasswordController->Initialize();
}

// Entering with true sets the login screen up anew and attaches again the handlers that
// LeaveLoginScreen removed.
void AuthenticationController::OnRestorePasswordBack()
{
    m_restorePasswordController->Back.Remove(this, &AuthenticationController::OnRestorePasswordBack);
    m_restorePasswordController->DisableModule();
    EnterLoginScreen(true);
}

// The flow now depends on two outcomes, back or a successful registration. DetachRegistration
// removes both, whichever comes first.
void AuthenticationController::OnRegisterButtonPressed()
{
    LeaveLoginScreen();
    m_registrationController->Initialize();
    m_registrationController->BackPressed.AddUnique(this, &AuthenticationController::OnRegistrationBack);
    m_registrationController->Model().RegistrationSuccessful.AddUnique(
        this, &AuthenticationController::OnSuccessfulRegistration);
    m_registrationController->View().Enable();
    Signals::Send(Signals::AUTH_UI_REGISTRATION_INITIATED);
}

void AuthenticationController::DetachRegistration()
{
    m_registrationController->BackPressed.Remove(this, &AuthenticationController::OnRegistrationBack);
    m_registrationController->Model().RegistrationSuccessful.Remove(
        this, &AuthenticationController::OnSuccessfulRegistration);
}

void AuthenticationController::OnRegistrationBack()
{
    DetachRegistration();
    m_registrationController->DisableModule();
    EnterLoginScreen(true);
}

// Registration does not end the run: the user may add credentials and choose a school first. Both
// steps can be skipped, and the run still ends with RegistrationSuccess.
void AuthenticationController::OnSuccessfulRegistration()
{
    DetachRegistration();
    m_credentialsController->Initialize();
    m_credentialsController->View().Enable();
    m_credentialsController->CredentialsSent.AddUnique(this, &AuthenticationController::OnCredentialsComplete);
    m_credentialsController->View().SkipButton().Pressed.AddUnique(this,
                                                                   &AuthenticationController::OnCredentialsComplete);
    Signals::SendRegistrationSuccess();
}

// Sending the credentials and skipping them both lead here. Both handlers are removed first, so
// that the second of them cannot open the school choice again.
void AuthenticationController::OnCredentialsComplete()
{
    m_credentialsController->CredentialsSent.Remove(this, &AuthenticationController::OnCredentialsComplete);
    m_credentialsController->View().SkipButton().Pressed.Remove(this, &AuthenticationController::OnCredentialsComplete);
    auto& screen = *m_schoolSelectController;
    screen.SchoolSelected.AddUnique(this, &AuthenticationController::OnSchoolSelectConfirm);
    screen.View().SkipButton().Pressed.AddUnique(this, &AuthenticationController::OnSchoolSelectSkip);
    screen.Initialize();
    screen.View().Enable();
}

void AuthenticationController::OnSchoolSelectSkip()
{
    m_schoolSelectController->SchoolSelected.Remove(this, &AuthenticationController::OnSchoolSelectConfirm);
    m_schoolSelectController->View().SkipButton().Pressed.Remove(this, &AuthenticationController::OnSchoolSelectSkip);
    End(Code::RegistrationSuccess);
    // Sent after End, so it uses a constant and no member of the controller.
    Signals::Send(Signals::AUTH_UI_SCHOOL_SELECT_SKIPPED);
}

// A school that approves automatically, or the default one, ends the run at once. For any other
// school a message is shown first, and the run ends when the user confirms it.
void AuthenticationController::OnSchoolSelectConfirm(const SchoolSelectModel::SchoolData& school)
{
    m_schoolSelectController->SchoolSelected.Remove(this, &AuthenticationController::OnSchoolSelectConfirm);
    m_schoolSelectController->View().SkipButton().Pressed.Remove(this, &AuthenticationController::OnSchoolSelectSkip);
    if (school.IsAutoApproval || school.SchoolUUID == DEFAULT_SCHOOL_UUID) {
        SetMainViewActive(false);
        End(Code::RegistrationSuccess);
    } else {
        m_modalController->Initialize(m_localeProvider->GetText("auth_shool_select_popup_title"),
                                      m_localeProvider->GetText("auth_shool_select_popup_text"),
                                      m_localeProvider->GetText("auth_shool_select_button_text"));
        m_modalController->View().ConfirmButton().Pressed.AddUnique(this,
                                                                    &AuthenticationController::OnModalConfirmPressed);
    }
    // In the first case End has already run, so neither members nor the school argument may be
    // used from here on.
    Signals::Send(Signals::AUTH_UI_SCHOOL_SELECT_CONFIRMED);
}

// Closes the path on which a school was chosen that does not approve automatically. The main view
// is hidden before End, since the controller may be gone afterwards.
void AuthenticationController::OnModalConfirmPressed()
{
    m_modalController->View().ConfirmButton().Pressed.Remove(this, &AuthenticationController::OnModalConfirmPressed);
    SetMainViewActive(false);
    End(Code::RegistrationSuccess);
}

} // namespace orbisk
