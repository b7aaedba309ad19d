#pragma once

#include "hub/accounts/sign_in/authentication_exit_codes.h"
#include "hub/accounts/sign_in/school_select_screen.h"
#include "hub/accounts/sign_in/server_screen.h"
#include "scene/objects/component.h"

#include <memory>

namespace orbisk::qel3 {
class SessionData;
}

namespace orbisk {

class CredentialsController;
class Label;
class LoginAlternativesController;
class LoginController;
class OnScreenKeyboard;
class RegistrationController;
class RestorePasswordController;
class SessionRestoreController;
class VersionCheckController;

/// The root of the sign-in module: it leads from screen to screen, and ends with one exit code.
///
///     auto& module = Instantiate<AuthenticationController>(std::string("SignInModule"), parent);
///     module.OnComplete.Add(this, &Host::OnAuthenticationComplete);    // may destroy module.Object()
///     module.Show("en", techName, false, nullptr);
///
/// A host may destroy the module inside `OnComplete`, with `Destroy()`, which waits for the end of the frame: the
/// screen that reported still closes itself and a usage signal may follow the ending. Everything that the module
/// waits for (answers, the profile, timers) is tied to the lifetime of its own objects, and goes silent with them.
/// The module knows nothing of the hub. Main thread only.
class AuthenticationController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char ZupoConfigUUID[] = "d98e63813e0040a9bbe2aff7a2a8f749";

    /// The module made last, while it lives.
    SCENE_INSTANCE(AuthenticationController)

    Event<const AuthenticationCompleteArgs&> OnComplete;
    /// While set, the login screen ignores the service's sign-in events. Nothing in the module sets it.
    bool IsDestroying = false;

    void Show(const std::string& languageCode, const std::string& techName, bool skipVersionCheck,
              std::shared_ptr<const qel3::SessionData> sessionToRestore);
    /// English, this application, the version check on, no session.
    Q_INVOKABLE void ManualShow();
    [[noreturn]] void InitializeWithSession(const qel3::SessionData& session);
    /// For a host that keeps the module open across a sign-out: attach it to the service's `OnLogout`, and the login
    /// screen comes back once the user has signed out. Nothing in the module attaches it.
    void OnLogout();

    /// Whether the external identity login may be used; kept for the run, across modules.
    static bool ZupoEnabled();
    static void SetZupoEnabled(bool enabled);

    LocaleProvider& GetLocaleProvider() const { return *m_localeProvider; }
    LoginController& Login() const { return *m_loginController; }
    ServerController& Server() const { return *m_serverController; }
    VersionCheckController& VersionCheck() const { return *m_versionController; }
    RegistrationController& Registration() const { return *m_registrationController; }
    CredentialsController& Credentials() const { return *m_credentialsController; }
    SchoolSelectController& SchoolSelect() const { return *m_schoolSelectController; }
    ModalController& Modal() const { return *m_modalController; }
    RestorePasswordController& RestorePassword() const { return *m_restorePasswordController; }
    LoginAlternativesController& LoginAlternatives() const { return *m_loginAlternativesController; }
    SessionRestoreController& SessionRestore() const { return *m_sessionRestoreController; }
    std::string HostText() const;
    /// The on-screen keyboard that the module's fields open under touch input: the one set on the template, else the
    /// scene's own, or none.
    OnScreenKeyboard* Keyboard() const;

private:
    void OnCreate() override;
    void Initialize();
    void SetControllerLocaleProviders();
    void End(AuthenticationExitCodes code);
    void SetMainViewActive(bool active);

    void OnMaintenanceAbort();
    void OnMaintenanceLoaded(const ServerModel::MaintenanceLoadStatusArgs& args);
    void OnMaintenanceMessageConfirm();
    void InitializeVersionCheck();
    void OnVersionCheckComplete();
    void OnVersionControllerAbort();
    void DetachVersionCheck();
    void ShowLoginViewOrRestoreSession();
    void OnSessionRestored();
    void OnSessionRestoringFailed(bool backButtonPressed);
    void EnterLoginScreen(bool returning);
    void LeaveLoginScreen();
    void LoadZUPOConfig();
    void OnZUPOConfigLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnLoginScreenBack();
    void OnLoginButtonPressed();
    void OnSuccessfulLogin();
    void OnZUPOButtonPressed();
    void OnZupoSuccessfulLogin();
    void OnZupoFailedLogin();
    void OnLoginAlternativesBack();
    void DetachLoginAlternatives();
    void OnRestorePasswordButtonPressed();
    void OnRestorePasswordBack();
    void OnRegisterButtonPressed();
    void OnRegistrationBack();
    void OnSuccessfulRegistration();
    void DetachRegistration();
    void OnCredentialsComplete();
    void OnSchoolSelectSkip();
    void OnSchoolSelectConfirm(const SchoolSelectModel::SchoolData& school);
    void OnModalConfirmPressed();

    AUTHORED_REF_AS(mainView, SceneObject, MainView)
    AUTHORED_REF_AS(localeProvider, LocaleProvider, m_localeProvider)
    AUTHORED_REF_AS(hostText, Label, m_hostText)
    AUTHORED_REF_AS(onScreenKeyboard, OnScreenKeyboard, m_onScreenKeyboard)
    AUTHORED_REF_AS(loginController, LoginController, m_loginController)
    AUTHORED_REF_AS(loginAlternativesController, LoginAlternativesController, m_loginAlternativesController)
    AUTHORED_REF_AS(registrationController, RegistrationController, m_registrationController)
    AUTHORED_REF_AS(serverController, ServerController, m_serverController)
    AUTHORED_REF_AS(versionController, VersionCheckController, m_versionController)
    AUTHORED_REF_AS(credentialsController, CredentialsController, m_credentialsController)
    AUTHORED_REF_AS(schoolSelectController, SchoolSelectController, m_schoolSelectController)
    AUTHORED_REF_AS(modalController, ModalController, m_modalController)
    AUTHORED_REF_AS(sessionRestoreController, SessionRestoreController, m_sessionRestoreController)
    AUTHORED_REF_AS(restorePasswordController, RestorePasswordController, m_restorePasswordController)

    bool m_skipVersionCheck = false;
    std::shared_ptr<const qel3::SessionData> m_sessionToRestore;
    bool m_hasEnded = false;
};

} // namespace orbisk
