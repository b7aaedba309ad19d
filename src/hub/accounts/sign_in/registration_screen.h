/*
 * Declares the sign-up screen in three parts: a model that runs the registration, a view that
 * holds the form's elements, and a controller that ties them together. Text typed into the form
 * goes through the controller's handlers straight into the model's current entries, which the
 * static check can examine without a running registration. The model reports back through two
 * events, one for success and one carrying an error code. The four handlers for public and private
 * credentials feed two shared methods, so it makes no difference which set arrives or fails first.
 * The controller's accessors dereference their pointers at once, so the model must exist before an
 * input handler runs.
 */
#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/http/http_fwd.h"

#include <optional>

namespace orbisk {

class Label;

namespace qel3 {
// These types appear below as references, shared pointers or callback parameters, for which a
// forward declaration is enough. Code that uses their members has to include their own headers.
class IAuth;
class ICredentialsData;
class IPrivateCredentials;
struct LoginingInFailedArgs;
struct RegistrationComplaint;
} // namespace qel3

struct RegistrationEntries {
    // An unset optional means that nothing has been stored for the field yet, which is different
    // from an empty string. Code that reads these fields has to allow for both.
    std::optional<std::string> Username;
    std::optional<std::string> Password;
    std::optional<std::string> PasswordConfirmation;
    // Both consents start as false, so a fresh record counts as not accepted until a toggle says
    // otherwise.
    bool IsPrivacyPolicyAccepted = false;
    bool IsUserAgreementAccepted = false;
};

/// Checks the new account's data, asks whether the name is free, registers, signs in and waits for the new user's
/// credentials. Every outcome ends in exactly one of its two events. Main thread only.
class RegistrationModel : public Owner {
public:
    // The numbers are written out, so moving an entry does not change its value; a new error needs
    // a number not yet taken. A value-initialised error reads as Unknown, since that is 0.
    enum class RegistrationErrors : int {
        Unknown = 0,
        UsernameEmpty = 1,
        UsernameTooShort = 2,
        UsernameTooLong = 3,
        UsernameInvalid = 4,
        PasswordEmpty = 5,
        PasswordTooShort = 6,
        PasswordBlacklisted = 7,
        PasswordConfirmEmpty = 8,
        PasswordConfirmDoesNotMatch = 9,
        PrivacyPolicyNotAccepted = 10,
        UserAgreementNotAccepted = 11,
        UserAlreadyExist = 12,
        PostRegistrationAuthenticationFailed = 13,
        PostRegistrationPlayerProfileLoadingFailed = 14,
        UsernameSimilarToPassword = 15,
    };

    using RegistrationData = RegistrationEntries;

    Event<> RegistrationSuccessful;
    Event<RegistrationErrors> RegistrationFailed;

    ~RegistrationModel() override;

    void Initialize();
    void Reset();
    // Gives direct access to the model's own record, so a write through the reference takes effect
    // at once. The optional is dereferenced without a check and must hold a record by then.
    RegistrationData& CurrentData() { return *m_currentData; }
    void TryRegisterWithAutoLogin();
    void TryRegister();

    /// The first local check that fails, if any.
    static std::optional<RegistrationErrors> ValidateData(const RegistrationData& data);

private:
    void Fail(RegistrationErrors error);
    void Succeed();
    void StopListening();
    void OnComplaint(const qel3::RegistrationComplaint& complaint);
    void OnServerUnreachable(const HttpRequestPtr& request);
    void TestRegistrationCallback(const std::string& username, bool isOk);
    void RegistrationCallback(const std::string& username, bool isOk);
    void OnLoggedIn(qel3::IAuth& auth);
    void OnLoginFailed(const qel3::LoginingInFailedArgs& args);
    // The argument is ignored on purpose: each arrival leads to the same check of the whole set,
    // so public and private credentials may come in either order.
    void OnPublicLoaded(qel3::ICredentialsData&) { CheckAllCredentialsLoaded(); }
    void OnPrivateLoaded(qel3::IPrivateCredentials&) { CheckAllCredentialsLoaded(); }
    // Failure of either set ends up in one handler, whichever of the two it was.
    void OnPublicFailed(qel3::ICredentialsData&) { OnCredentialsFailed(); }
    void OnPrivateFailed(qel3::IPrivateCredentials&) { OnCredentialsFailed(); }
    void OnCredentialsFailed();
    void ForgetCredentials();
    void CheckAllCredentialsLoaded();

    std::optional<RegistrationData> m_currentData;
    bool m_doAutoLogin = false;
    bool m_isRunning = false;
    bool m_isTestingName = false;
    // Shared ownership keeps both credential objects alive for as long as the model holds them,
    // even if their source lets go earlier.
    std::shared_ptr<qel3::ICredentialsData> m_publicCredentials;
    std::shared_ptr<qel3::IPrivateCredentials> m_privateCredentials;
};

class RegistrationView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int FORM_GROUP = 0;
    static constexpr int REGISTERING_GROUP = 3;

    // The elements returned by reference are dereferenced on the spot, so their authored
    // references must be set before these accessors are used.
    InputViewElement& UsernameInput() const { return *m_usernameInput; }
    InputViewElement& PasswordInput() const { return *m_passwordInput; }
    InputViewElement& PasswordConfirmationInput() const { return *m_passwordConfirmationInput; }
    ToggleViewElement& PrivacyToggle() const { return *m_privacyToggle; }
    ToggleViewElement& UserAgreementToggle() const { return *m_userAgreementToggle; }
    ButtonViewElement& RegisterButton() const { return *m_registerButton; }
    ButtonViewElement& PrivacyButton() const { return *m_privacyButton; }
    ButtonViewElement& UserAgreementButton() const { return *m_userAgreementButton; }
    // The hints come back as pointers, unlike the elements above, so a caller has to allow for
    // null.
    HintViewElement* UsernameHint() const { return m_usernameHint.get(); }
    HintViewElement* PasswordHint() const { return m_passwordHint.get(); }

    void Enable() override;
    void ToggleRegistration(bool isAvailable);
    void ResetView() override;

private:
    AUTHORED_REF_AS(usernameInput, InputViewElement, m_usernameInput)
    AUTHORED_REF_AS(passwordInput, InputViewElement, m_passwordInput)
    AUTHORED_REF_AS(passwordConfirmationInput, InputViewElement, m_passwordConfirmationInput)
    AUTHORED_REF_AS(privacyToggle, ToggleViewElement, m_privacyToggle)
    AUTHORED_REF_AS(userAgreementToggle, ToggleViewElement, m_userAgreementToggle)
    AUTHORED_REF_AS(registerButton, ButtonViewElement, m_registerButton)
    AUTHORED_REF_AS(privacyButton, ButtonViewElement, m_privacyButton)
    AUTHORED_REF_AS(userAgreementButton, ButtonViewElement, m_userAgreementButton)
    AUTHORED_REF_AS(usernameHint, HintViewElement, m_usernameHint)
    AUTHORED_REF_AS(passwordHint, HintViewElement, m_passwordHint)
    AUTHORED_REF_AS(privacyContainer, SceneObject, m_privacyContainer)
    AUTHORED_REF_AS(registerContainer, SceneObject, m_registerContainer)
};

class RegistrationController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> BackPressed;

    void Initialize();
    void DisableModule();
    // A const controller still hands out a mutable model, and the pointer is not checked: calling
    // this before the model is created is undefined behaviour.
    RegistrationModel& Model() const { return *m_registrationModel; }
    RegistrationView& View() const { return *m_registrationView; }

    static std::string UserAgreementUrl();
    static std::string PrivacyPolicyUrl();

private:
    void Subscribe();
    void Unsubscribe();
    void OnBack();
    // The three text handlers store what they are given without judging it. If a user types "ann"
    // and then clears the field, and the input reports the change, Username holds an empty string
    // and does not go back to unset.
    void OnUsername(const std::string& text) { Model().CurrentData().Username = text; }
    void OnPassword(const std::string& text) { Model().CurrentData().Password = text; }
    void OnConfirmation(const std::string& text) { Model().CurrentData().PasswordConfirmation = text; }
    void OnUsernameSelected();
    void OnUsernameDeselected();
    void OnPasswordSelected();
    void OnPasswordDeselected();
    void OnShowPasswords();
    void OnUserAgreementToggled(bool isOn);
    void OnPrivacyToggled(bool isOn);
    void OnUserAgreementPressed();
    void OnPrivacyPressed();
    void OnRegisterButtonClicked();
    void DetachResultHandlers();
    void OnRegistrationSuccessful();
    void OnRegistrationFailed(RegistrationModel::RegistrationErrors error);

    AUTHORED_REF_AS(registrationView, RegistrationView, m_registrationView)
    std::shared_ptr<RegistrationModel> m_registrationModel;
};

} // namespace orbisk
