#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/http/http_fwd.h"

#include <chrono>
#include <optional>

namespace orbisk {

namespace qel3 {
class IAuth;
class IPlayerProfile;
struct LoginingInFailedArgs;
} // namespace qel3

struct LoginData {
    std::optional<std::string> Username;
    std::optional<std::string> Password;
};

/// Checks what was typed, signs in through the service and loads the profile afterwards. A new one serves each
/// opening of the login screen; main thread only.
class AuthenticationModel : public Owner {
public:
    enum class LoginFailureReasons : int {
        Unknown = 0,
        WrongUsernamePassword = 1,
        TooManyRequests = 2,
        UsernameEmpty = 3,
        PasswordEmpty = 4,
        UsernameInvalid = 5,
    };

    /// Before the profile has loaded.
    Event<> LoginSuccessful;
    Event<LoginFailureReasons> LoginFailed;
    /// Raised on every set, also without a change.
    Event<bool> LoginAvailabilityChanged;
    Event<> SuccessfulAuthentication;

    ~AuthenticationModel() override;

    void Initialize();
    void SubscribeToAuthEvents();
    void UnsubscribeFromAuthEvents();
    void BeginStandardAuthenticationSequence();
    void BeginAuthenticationSequence(const std::optional<std::string>& username,
                                     const std::optional<std::string>& password);
    bool IsLoginAvailable() const { return m_isLoginAvailable; }
    /// Whether the profile holds a duty in the school that the selected server names as its own.
    static bool UserHasDutiesInCurrentSchool();
    void SetIsLoginAvailable(bool available);
    LoginData& CurrentLoginData() { return m_currentLoginData; }

private:
    void FireErrorEvent(LoginFailureReasons reason) { LoginFailed.Raise(reason); }
    void OnLoginRequestSuccess(qel3::IAuth& auth);
    void OnLoginRequestFailed(const qel3::LoginingInFailedArgs& args);
    void OnSessionRestored(qel3::IAuth& auth);
    void OnSessionRestorationFailed(const qel3::LoginingInFailedArgs& args);
    void OnServerBecameUnreachable(const HttpRequestPtr& request);
    void OnProfileLoaded(qel3::IPlayerProfile& profile);
    void OnPlayerProfileLoadingFailed(qel3::IPlayerProfile& profile);
    static bool IsDestroying();

    bool m_isLoginAvailable = false;
    bool m_isSubscribed = false;
    LoginData m_currentLoginData;
};

/// The login screen's view. Return presses the login button, at most once in two seconds of wall-clock time.
class AuthenticationView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    InputViewElement& LoginInput() const { return *m_loginInput; }
    InputViewElement& PasswordInput() const { return *m_passwordInput; }
    ButtonViewElement& LoginButton() const { return *m_loginButton; }
    ButtonViewElement& NewUserButton() const { return *m_newUserButton; }
    ButtonViewElement& ZUPOButton() const { return *m_zupoButton; }
    ButtonViewElement& RestorePasswordButton() const { return *m_restorePasswordButton; }

    void Enable() override;
    void Disable() override;
    void ResetView() override;
    /// The per-frame check of the Return key, apart for a test.
    void OnReturnKey();

private:
    void Update() override;

    AUTHORED_REF_AS(loginInput, InputViewElement, m_loginInput)
    AUTHORED_REF_AS(passwordInput, InputViewElement, m_passwordInput)
    AUTHORED_REF_AS(zupoButton, ButtonViewElement, m_zupoButton)
    AUTHORED_REF_AS(newUserButton, ButtonViewElement, m_newUserButton)
    AUTHORED_REF_AS(loginButton, ButtonViewElement, m_loginButton)
    AUTHORED_REF_AS(restorePasswordButton, ButtonViewElement, m_restorePasswordButton)

    bool m_enabled = false;
    std::chrono::system_clock::time_point m_lastTimeEterPressed{};
};

class LoginController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> BackPressed;
    bool IsInitialized = false;

    void Initialize();
    void DisableModule();
    void DisableController();
    AuthenticationView& LoginView() const { return *m_loginView; }
    AuthenticationModel& Model() const { return *m_authenticationModel; }

private:
    void SubscribeToViewEvents();
    void UnsubscribeFromViewEvents();
    void DetachSignInHandlers();
    void OnLogin();
    void OnRegister() { DisableModule(); }
    void OnRestorePassword() { DisableModule(); }
    void OnZUPO();
    void OnLoginInputEndEdit(const std::string& text) { m_authenticationModel->CurrentLoginData().Username = text; }
    void OnPasswordInputEndEdit(const std::string& text) { m_authenticationModel->CurrentLoginData().Password = text; }
    void OnShowPassword();
    void OnBack();
    void OnLoginAvailabilityChanged(bool available);
    void OnLoginSuccessful();
    void OnLoginFailed(AuthenticationModel::LoginFailureReasons reason);
    void OnSuccessfulAuthentication();

    AUTHORED_REF_AS(loginView, AuthenticationView, m_loginView)
    std::shared_ptr<AuthenticationModel> m_authenticationModel;
};

} // namespace orbisk
