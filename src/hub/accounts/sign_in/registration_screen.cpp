/*
 * Registers a new player and signs them in. The view's handlers fill one data record in the model,
 * and the register button starts a chain there: local checks, a trial request for the name, the
 * real registration, a login, and the loading of public and private credentials. Each step is
 * started by the answer to the one before. The running flag makes sure that one attempt ends in
 * one event, and the controller turns that event into a closed screen or a message. The model's
 * Initialize has to come before any handler writes to the record.
 */
#include "hub/accounts/sign_in/registration_screen.h"

#include "connection/auth/registration_helper.h"
#include "connection/servers/server_selector.h"
#include "core/log/service_notices.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "hub/accounts/sign_in/web_link.h"
#include "platform/log.h"
#include "platform/text/enum_names.h"

namespace orbisk {
namespace {

using qel3::Auth;
using RegError = RegistrationModel::RegistrationErrors;
namespace Rules = qel3::RegistrationHelper;

// One row for each error: the name goes to the log, the key picks the text for the player, and
// rules names a second text to append, or is null for none.
struct ErrorMessage {
    RegError error;
    const char* name;
    bool isWarning;
    const char* key;
    const char* rules;
};

constexpr char USERNAME_RULES[] = "auth_registration_username_rules";
constexpr char PASSWORD_RULES[] = "auth_registration_password_rules";

// Rows are found by their error value, so their order does not matter. An enumerator without a row
// makes OnRegistrationFailed throw.
constexpr ErrorMessage ERROR_MESSAGES[] = {
    {RegError::Unknown, "Unknown", false, "auth_registration_error_unknown", nullptr},
    {RegError::UsernameEmpty, "UsernameEmpty", true, "auth_registration_error_username_empty", USERNAME_RULES},
    {RegError::UsernameTooShort, "UsernameTooShort", true, "auth_registration_error_username_too_short",
     USERNAME_RULES},
    {RegError::UsernameTooLong, "UsernameTooLong", true, "auth_registration_error_username_too_long", USERNAME_RULES},
    {RegError::UsernameInvalid, "UsernameInvalid", true, "auth_registration_error_username_invalid", USERNAME_RULES},
    {RegError::PasswordEmpty, "PasswordEmpty", true, "auth_registration_error_password_empty", PASSWORD_RULES},
    {RegError::PasswordTooShort, "PasswordTooShort", true, "auth_registration_error_password_too_short",
     PASSWORD_RULES},
    {RegError::PasswordBlacklisted, "PasswordBlacklisted", true, "auth_registration_error_password_blacklisted",
     PASSWORD_RULES},
    {RegError::PasswordConfirmEmpty, "PasswordConfirmEmpty", true, "auth_registration_error_password_confirm_empty",
     nullptr},
    {RegError::PasswordConfirmDoesNotMatch, "PasswordConfirmDoesNotMatch", true,
     "auth_registration_error_password_confirm_doesnt_match", nullptr},
    {RegError::PrivacyPolicyNotAccepted, "PrivacyPolicyNotAccepted", true,
     "auth_registration_error_privacy_policy_not_accepted", nullptr},
    {RegError::UserAgreementNotAccepted, "UserAgreementNotAccepted", true,
     "auth_registration_error_user_agreement_not_accepted", nullptr},
    {RegError::UserAlreadyExist, "UserAlreadyExist", false, "auth_registration_error_user_already_exists", nullptr},
    {RegError::PostRegistrationAuthenticationFailed, "PostRegistrationAuthenticationFailed", false,
     "auth_registration_error_post_registration_authentication_failed", nullptr},
    {RegError::PostRegistrationPlayerProfileLoadingFailed, "PostRegistrationPlayerProfileLoadingFailed", false,
     "auth_registration_error_post_registration_player_profile_loading_failed", nullptr},
    {RegError::UsernameSimilarToPassword, "UsernameSimilarToPassword", false,
     "auth_registration_error_username_similar_to_password", nullptr},
};

// The address from the settings wins, and the selected server's is only the fallback. With
// neither, the result is an empty string.
std::string UrlSetting(std::string fromSettings, const char* serverKey)
{
    if (!fromSettings.empty())
        return fromSettings;
    auto& servers = qel3::ServerSelector::Instance();
    return servers.IsSelected() ? servers.Current().Setting(serverKey) : std::string();
}

} // namespace

RegistrationModel::~RegistrationModel()
{
    StopListening();
}

// Replaces whatever record was there with an empty one, so nothing typed at an earlier opening
// remains.
void RegistrationModel::Initialize()
{
    m_currentData.emplace();
}

// Drops the record along with the typed passwords. Initialize has to run before the fields can be
// written again.
void RegistrationModel::Reset()
{
    m_currentData.reset();
}

// Returns the first broken rule in the order of the form, or nothing if all hold. A field never
// filled in counts as empty. With a good username and password, no confirmation and both boxes
// unticked, the result is PasswordConfirmEmpty alone.
std::optional<RegError> RegistrationModel::ValidateData(const RegistrationData& data)
{
    const std::string username = data.Username.value_or("");
    const std::string password = data.Password.value_or("");
    const std::string confirmation = data.PasswordConfirmation.value_or("");
    if (Rules::IsUsernameEmpty(username))
        return RegError::UsernameEmpty;
    if (Rules::IsUsernameTooShort(username))
        return RegError::UsernameTooShort;
    if (Rules::IsUsernameTooLong(username))
        return RegError::UsernameTooLong;
    if (Rules::DoesUsernameContainInvalidSymbols(username))
        return RegError::UsernameInvalid;
    if (Rules::IsPasswordEmpty(password))
        return RegError::PasswordEmpty;
    if (Rules::IsPasswordToShort(password))
        return RegError::PasswordTooShort;
    if (Rules::IsPasswordContainedByBlackList(password))
        return RegError::PasswordBlacklisted;
    // Tested before the comparison, so an empty confirmation gets its own message and is not
    // called a mismatch.
    if (confirmation.empty())
        return RegError::PasswordConfirmEmpty;
    if (confirmation != password)
        return RegError::PasswordConfirmDoesNotMatch;
    if (!data.IsPrivacyPolicyAccepted)
        return RegError::PrivacyPolicyNotAccepted;
    if (!data.IsUserAgreementAccepted)
        return RegError::UserAgreementNotAccepted;
    if (Rules::DoesPasswordLookLikeTheUsername(username, password))
        return RegError::UsernameSimilarToPassword;
    return std::nullopt;
}

void RegistrationModel::TryRegisterWithAutoLogin()
{
    // Set before the call, because TryRegister may fail on the spot and clears the flag when it
    // does.
    m_doAutoLogin = true;
    TryRegister();
}

// Starts the chain with a trial request that only tests the name; TestRegistrationCallback sends
// the real one.
void RegistrationModel::TryRegister()
{
    if (const auto error = ValidateData(CurrentData())) {
        m_doAutoLogin = false;
        // Raised directly and not through Fail, which stays silent while no attempt is running.
        RegistrationFailed.Raise(*error);
        return;
    }
    // Both flags are set before the request goes out, so the handlers recognise an answer however
    // early it comes.
    m_isRunning = true;
    m_isTestingName = true;
    // The service tells a taken name only as a complaint, so the listener has to be there before the answer.
    qel3::ServiceNotices::OnRegistrationComplaint().Add(this, &RegistrationModel::OnComplaint);
    Auth::Instance().OnServerBeacmeUnreachable.Add(this, &RegistrationModel::OnServerUnreachable);
    // The checks above refuse an empty username or password, so both optionals hold a value when
    // they are dereferenced.
    const RegistrationData& data = CurrentData();
    Auth::Instance().Register(*data.Username, *data.Password, {this, &RegistrationModel::TestRegistrationCallback},
                              true);
}

// Called from every stage of an attempt and from the destructor, so it removes the listeners of
// all stages without asking which were attached.
void RegistrationModel::StopListening()
{
    m_isTestingName = false;
    qel3::ServiceNotices::OnRegistrationComplaint().Remove(this, &RegistrationModel::OnComplaint);
    Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &RegistrationModel::OnServerUnreachable);
    Auth::Instance().OnLoggedIn.Remove(this, &RegistrationModel::OnLoggedIn);
    Auth::Instance().OnLoginingFailed.Remove(this, &RegistrationModel::OnLoginFailed);
}

// The first outcome wins. A taken name arrives as a complaint and ends the attempt here; when the
// refused trial request then calls back, the running flag is already down and no second failure is
// raised.
void RegistrationModel::Fail(RegError error)
{
    if (!std::exchange(m_isRunning, false))
        return;
    StopListening();
    m_doAutoLogin = false;
    ForgetCredentials();
    // Raised last, with all state cleared, so a listener may start a new attempt at once without
    // this method undoing it.
    RegistrationFailed.Raise(error);
}

// The counterpart of Fail, under the same flag, so success cannot follow a failure of the same
// attempt.
void RegistrationModel::Succeed()
{
    if (!std::exchange(m_isRunning, false))
        return;
    StopListening();
    ForgetCredentials();
    RegistrationSuccessful.Raise();
}

void RegistrationModel::OnComplaint(const qel3::RegistrationComplaint& complaint)
{
    // Other complaints are left alone here; TestRegistrationCallback turns the refusal into
    // Unknown.
    if (complaint.problem == qel3::RegistrationProblem::Taken)
        Fail(RegError::UserAlreadyExist);
}

void RegistrationModel::OnServerUnreachable(const HttpRequestPtr&)
{
    // Unreachable servers end the attempt only during the trial request. The later steps report
    // failure through their own callbacks and events.
    if (m_isTestingName)
        Fail(RegError::Unknown);
}

// The trial is over whatever the answer, so its two listeners go first, even if the attempt has
// already failed.
void RegistrationModel::TestRegistrationCallback(const std::string&, bool isOk)
{
    m_isTestingName = false;
    qel3::ServiceNotices::OnRegistrationComplaint().Remove(this, &RegistrationModel::OnComplaint);
    Auth::Instance().OnServerBeacmeUnreachable.Remove(this, &RegistrationModel::OnServerUnreachable);
    if (!m_isRunning)
        return;
    // A taken name has failed already; any other refusal would otherwise leave the screen waiting.
    if (!isOk) {
        Fail(RegError::Unknown);
        return;
    }
    const RegistrationData& data = CurrentData();
    // The last argument is false this time, which makes it the real registration. If Register
    // returns false, the attempt ends here so the screen does not wait.
    if (!Auth::Instance().Register(*data.Username, *data.Password, {this, &RegistrationModel::RegistrationCallback},
                                   false))
        Fail(RegError::Unknown);
}

void RegistrationModel::RegistrationCallback(const std::string&, bool isOk)
{
    // Taken and cleared in one step, so the wish for a login does not carry over to a later
    // attempt.
    const bool autoLogin = std::exchange(m_doAutoLogin, false);
    if (!isOk)
        return Fail(RegError::Unknown);
    if (!autoLogin)
        return Succeed();
    // Attached only now, so logins that happen before this stage are not taken for the answer to
    // this one. They have to be there before Login is called.
    Auth::Instance().OnLoggedIn.Add(this, &RegistrationModel::OnLoggedIn);
    Auth::Instance().OnLoginingFailed.Add(this, &RegistrationModel::OnLoginFailed);
    Auth::Instance().Login(*CurrentData().Username, *CurrentData().Password);
}

void RegistrationModel::OnLoginFailed(const qel3::LoginingInFailedArgs&)
{
    Fail(RegError::PostRegistrationAuthenticationFailed);
}

// The login alone is not enough: success also needs both sets of credentials. Each set is skipped
// if ready, waited for if already loading, and loaded otherwise.
void RegistrationModel::OnLoggedIn(qel3::IAuth&)
{
    Auth::Instance().OnLoggedIn.Remove(this, &RegistrationModel::OnLoggedIn);
    Auth::Instance().OnLoginingFailed.Remove(this, &RegistrationModel::OnLoginFailed);
    auto& profile = qel3::PlayerProfile::Instance();
    m_publicCredentials = profile.PublicData()->Credentials();
    m_privateCredentials = profile.PrivateData()->Credentials();
    // If an answer comes while Load is still running, ForgetCredentials may set the members to
    // null. These local copies keep both items valid to the end of the method.
    const auto keepPublic = m_publicCredentials;
    const auto keepPrivate = m_privateCredentials;
    if (!keepPublic->IsReady()) {
        // The handlers are attached before Load, so an answer that comes at once is not missed.
        keepPublic->OnLoaded.AddUnique(this, &RegistrationModel::OnPublicLoaded);
        keepPublic->OnLoadingFailed.AddUnique(this, &RegistrationModel::OnPublicFailed);
        if (!keepPublic->IsLoading())
            keepPublic->Load();
    }
    if (!keepPrivate->IsReady()) {
        keepPrivate->OnLoaded.AddUnique(this, &RegistrationModel::OnPrivateLoaded);
        keepPrivate->OnLoadingFailed.AddUnique(this, &RegistrationModel::OnPrivateFailed);
        if (!keepPrivate->IsLoading())
            keepPrivate->Load();
    }
    // Needed when both sets were ready from the start, since no loaded event would then come to
    // finish the attempt.
    CheckAllCredentialsLoaded();
}

// Setting each member to null while taking it makes a second call harmless, and tells
// CheckAllCredentialsLoaded that nothing is awaited any more.
void RegistrationModel::ForgetCredentials()
{
    if (const auto item = std::exchange(m_publicCredentials, nullptr)) {
        item->OnLoaded.Remove(this, &RegistrationModel::OnPublicLoaded);
        item->OnLoadingFailed.Remove(this, &RegistrationModel::OnPublicFailed);
    }
    if (const auto item = std::exchange(m_privateCredentials, nullptr)) {
        item->OnLoaded.Remove(this, &RegistrationModel::OnPrivateLoaded);
        item->OnLoadingFailed.Remove(this, &RegistrationModel::OnPrivateFailed);
    }
}

void RegistrationModel::OnCredentialsFailed()
{
    Fail(RegError::PostRegistrationPlayerProfileLoadingFailed);
}

// Whichever set arrives first finds the other not ready and does nothing; the second one completes
// the attempt.
void RegistrationModel::CheckAllCredentialsLoaded()
{
    if (m_publicCredentials && m_privateCredentials && m_publicCredentials->IsReady() &&
        m_privateCredentials->IsReady())
        Succeed();
}

void RegistrationView::Enable()
{
    ModuleView::Enable();
    ToggleRegistration(false);
}

// Exactly one of the two containers is active: the consent part for false, the registration part
// for true.
void RegistrationView::ToggleRegistration(bool isAvailable)
{
    m_privacyContainer->SetActive(!isAvailable);
    m_registerContainer->SetActive(isAvailable);
}

// Both password fields are masked again in case the eye button had revealed them, and the view
// returns to the consent part.
void RegistrationView::ResetView()
{
    m_usernameInput->SetText({});
    m_passwordInput->SetMasked(true);
    m_passwordInput->SetText({});
    m_passwordConfirmationInput->SetMasked(true);
    m_passwordConfirmationInput->SetText({});
    m_privacyToggle->Reset();
    m_userAgreementToggle->Reset();
    ToggleRegistration(false);
}

std::string RegistrationController::UserAgreementUrl()
{
    return UrlSetting(qel3::Constants::DefaultUserAgreementUrl(), qel3::Constants::USER_AGREEMENT_URL_KEY);
}

std::string RegistrationController::PrivacyPolicyUrl()
{
    return UrlSetting(qel3::Constants::DefaultPrivacyPolicyUrl(), qel3::Constants::PRIVACY_POLICY_URL_KEY);
}

void RegistrationController::Initialize()
{
    // The model is made once and kept across openings; its Initialize below supplies the fresh
    // record.
    if (!m_registrationModel)
        m_registrationModel = Make<RegistrationModel>();
    m_registrationView->Localize(GetLocaleProvider());
    Header().Initialize(GetText("auth_registration_header_text"), false);
    Header().BackButton().Pressed.AddUnique(this, &RegistrationController::OnBack);
    Header().View().Enable();
    // Has to come before Subscribe, because the field and toggle handlers write straight into the
    // record.
    m_registrationModel->Initialize();
    Subscribe();
}

// The model's record goes only after the view is cleared and its handlers are off, since a field
// or toggle handler that ran later would find no record to write to. Needs an earlier Initialize,
// as the model is used without a test.
void RegistrationController::DisableModule()
{
    m_registrationView->ResetView();
    DetachResultHandlers();
    Unsubscribe();
    m_registrationModel->Reset();
    m_registrationView->Disable();
}

void RegistrationController::Subscribe()
{
    auto& view = *m_registrationView;
    view.UsernameInput().InputEndEdit.AddUnique(this, &RegistrationController::OnUsername);
    view.PasswordInput().InputEndEdit.AddUnique(this, &RegistrationController::OnPassword);
    view.PasswordConfirmationInput().InputEndEdit.AddUnique(this, &RegistrationController::OnConfirmation);
    view.UsernameInput().InputSelected.AddUnique(this, &RegistrationController::OnUsernameSelected);
    view.UsernameInput().InputDeselected.AddUnique(this, &RegistrationController::OnUsernameDeselected);
    view.PasswordInput().InputSelected.AddUnique(this, &RegistrationController::OnPasswordSelected);
    view.PasswordInput().InputDeselected.AddUnique(this, &RegistrationController::OnPasswordDeselected);
    if (auto* eye = view.PasswordInput().OptionalButton())
        eye->Pressed.AddUnique(this, &RegistrationController::OnShowPasswords);
    view.UserAgreementToggle().Toggled.AddUnique(this, &RegistrationController::OnUserAgreementToggled);
    view.PrivacyToggle().Toggled.AddUnique(this, &RegistrationController::OnPrivacyToggled);
    view.UserAgreementButton().Pressed.AddUnique(this, &RegistrationController::OnUserAgreementPressed);
    view.PrivacyButton().Pressed.AddUnique(this, &RegistrationController::OnPrivacyPressed);
    view.RegisterButton().Pressed.AddUnique(this, &RegistrationController::OnRegisterButtonClicked);
}

void RegistrationController::Unsubscribe()
{
    auto& view = *m_registrationView;
    view.UsernameInput().InputEndEdit.Remove(this, &RegistrationController::OnUsername);
    view.PasswordInput().InputEndEdit.Remove(this, &RegistrationController::OnPassword);
    view.PasswordConfirmationInput().InputEndEdit.Remove(this, &RegistrationController::OnConfirmation);
    view.UsernameInput().InputSelected.Remove(this, &RegistrationController::OnUsernameSelected);
    view.UsernameInput().InputDeselected.Remove(this, &RegistrationController::OnUsernameDeselected);
    view.PasswordInput().InputSelected.Remove(this, &RegistrationController::OnPasswordSelected);
    view.PasswordInput().InputDeselected.Remove(this, &RegistrationController::OnPasswordDeselected);
    if (auto* eye = view.PasswordInput().OptionalButton())
        eye->Pressed.Remove(this, &RegistrationController::OnShowPasswords);
    view.UserAgreementToggle().Toggled.Remove(this, &RegistrationController::OnUserAgreementToggled);
    view.PrivacyToggle().Toggled.Remove(this, &RegistrationController::OnPrivacyToggled);
    view.UserAgreementButton().Pressed.Remove(this, &RegistrationController::OnUserAgreementPressed);
    view.PrivacyButton().Pressed.Remove(this, &RegistrationController::OnPrivacyPressed);
    view.RegisterButton().Pressed.Remove(this, &RegistrationController::OnRegisterButtonClicked);
    // Attached in Initialize and not in Subscribe, but removed here with the others.
    Header().BackButton().Pressed.Remove(this, &RegistrationController::OnBack);
}

void RegistrationController::OnBack()
{
    // Taken off first, so one opening raises BackPressed once, however often the button is
    // pressed.
    Header().BackButton().Pressed.Remove(this, &RegistrationController::OnBack);
    BackPressed.Raise();
}

void RegistrationController::OnUsernameSelected()
{
    // A view may come without hints, so each of these four handlers tests the pointer.
    if (auto* hint = m_registrationView->UsernameHint())
        hint->Show();
}

void RegistrationController::OnUsernameDeselected()
{
    if (auto* hint = m_registrationView->UsernameHint())
        hint->Hide();
}

void RegistrationController::OnPasswordSelected()
{
    if (auto* hint = m_registrationView->PasswordHint())
        hint->Show();
}

void RegistrationController::OnPasswordDeselected()
{
    if (auto* hint = m_registrationView->PasswordHint())
        hint->Hide();
}

// One eye button serves both fields. Each flips its own state, and they stay in step because
// ResetView masks both.
void RegistrationController::OnShowPasswords()
{
    for (InputViewElement* input :
         {&m_registrationView->PasswordInput(), &m_registrationView->PasswordConfirmationInput()})
        input->SetMasked(!input->IsMasked());
}

void RegistrationController::OnUserAgreementToggled(bool isOn)
{
    auto& data = Model().CurrentData();
    data.IsUserAgreementAccepted = isOn;
    // Either box may be ticked last, so both toggle handlers make this test. With the agreement
    // ticked first, it fails here and succeeds in OnPrivacyToggled.
    if (data.IsUserAgreementAccepted && data.IsPrivacyPolicyAccepted)
        m_registrationView->ToggleRegistration(true);
}

void RegistrationController::OnPrivacyToggled(bool isOn)
{
    auto& data = Model().CurrentData();
    data.IsPrivacyPolicyAccepted = isOn;
    if (data.IsUserAgreementAccepted && data.IsPrivacyPolicyAccepted)
        m_registrationView->ToggleRegistration(true);
}

void RegistrationController::OnUserAgreementPressed()
{
    SignIn::OpenWebAddress(UserAgreementUrl());
}

void RegistrationController::OnPrivacyPressed()
{
    SignIn::OpenWebAddress(PrivacyPolicyUrl());
}

// The result handlers, the locked header and the waiting layout all come before the attempt,
// because a failed check raises RegistrationFailed before the last call returns, and its handler
// undoes all three.
void RegistrationController::OnRegisterButtonClicked()
{
    Header().View().SetInteractable(false);
    m_registrationModel->RegistrationSuccessful.AddUnique(this, &RegistrationController::OnRegistrationSuccessful);
    m_registrationModel->RegistrationFailed.AddUnique(this, &RegistrationController::OnRegistrationFailed);
    m_registrationView->EnableLayoutGroupByID(RegistrationView::REGISTERING_GROUP);
    m_registrationModel->TryRegisterWithAutoLogin();
}

void RegistrationController::DetachResultHandlers()
{
    m_registrationModel->RegistrationSuccessful.Remove(this, &RegistrationController::OnRegistrationSuccessful);
    m_registrationModel->RegistrationFailed.Remove(this, &RegistrationController::OnRegistrationFailed);
}

// Unlocks the header that the button click had locked, then closes the screen.
void RegistrationController::OnRegistrationSuccessful()
{
    DetachResultHandlers();
    Header().View().SetInteractable(true);
    DisableModule();
}

// Puts the form back for another try, then looks up the text. The handlers are detached here, and
// the next click attaches them again.
void RegistrationController::OnRegistrationFailed(RegistrationModel::RegistrationErrors error)
{
    DetachResultHandlers();
    m_registrationView->EnableLayoutGroupByID(RegistrationView::FORM_GROUP);
    // Keeps the registration part in view, so the player can correct the fields without going
    // through the consent part again.
    m_registrationView->ToggleRegistration(true);
    Header().View().SetInteractable(true);
    const auto* message = std::ranges::find(ERROR_MESSAGES, error, &ErrorMessage::error);
    if (message == std::end(ERROR_MESSAGES))
        throw std::invalid_argument("Unknown registration error");
    // The log gets the fixed name of the error, not the translated text, and nothing that was
    // typed.
    LogInfo(std::string("Registration failed: ") + message->name);
    std::string text = GetText(message->key);
    // UsernameTooShort becomes its own text, a space and the username rules, shown as a warning.
    // UserAlreadyExist has no rules and is shown alone as an error.
    if (message->rules)
        text += " " + GetText(message->rules);
    if (message->isWarning)
        Warn(text);
    else
        ShowError(text);
}

} // namespace orbisk
