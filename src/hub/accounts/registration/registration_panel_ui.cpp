/*
 * Turns a typed name, two passwords and two ticks into a registration request. OnCreate wires the
 * inputs, so that an edit wipes the input's complaint and passes the text on as an event. A press
 * runs the local checks and the accounts flow's gate, then asks the service; the answer comes back
 * in OnUsernameTestCallback, where the two passwords are compared before the final event is
 * raised. The service's complaints take a separate path, through ServiceNotices to
 * OnServiceComplaint. The ticks and the server selection together decide whether the register
 * button is enabled.
 */
#include "hub/accounts/registration/registration_panel_ui.h"

#include "connection/servers/server_selector.h"
#include "core/log/service_notices.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "hub/accounts/form_errors.h"
#include "hub/accounts/login/username_check.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/routine_manager.h"
#include "platform/text/unicode.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/toggle.h"
#include "ui/extensions/scene_object_extensions.h"

namespace orbisk {
namespace {

std::string TextOf(const Input* input)
{
    return input ? input->Text() : "";
}

/// The error line's text for a complaint of the service.
const char* KeyOf(qel3::RegistrationComplaint complaint)
{
    using Problem = qel3::RegistrationProblem;
    // The field is tested before the problem, so a password complaint gets this one text whatever
    // its problem is, and the switch deals only with the rest.
    if (complaint.field == qel3::RegistrationField::Password)
        return "registration_error_password_min";
    switch (complaint.problem) {
    case Problem::TooLong:
        return "registration_error_login_max";
    case Problem::InvalidCharacters:
        return "registration_error_login_invalid_character";
    case Problem::Taken:
        return "registration_error_login_already_exist";
    // Both share the text after the switch, which also serves any value that the cases do not
    // list.
    case Problem::Empty:
    case Problem::TooShort:
        break;
    }
    return "registration_error_login_min";
}

} // namespace

void RegistrationPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    if (m_inputLogin)
        m_inputLogin->OnChanged.Add(this, [this](const std::string& text) {
            m_inputLogin->SetError("");
            // Names are kept in lower case: "Anna" becomes "anna" in the input. The text is
            // written back only when it differs, so a write that raises OnChanged again finds
            // equal text the second time and stops there.
            const std::string lower = ToLower(text);
            if (lower != text)
                m_inputLogin->SetText(lower);
            OnLoginChanged.Raise(lower);
        });
    if (m_inputPassword)
        m_inputPassword->OnChanged.Add(this, [this](const std::string& text) {
            m_inputPassword->SetError("");
            // The mismatch mark depends on both password inputs, so an edit of either one removes
            // it. The two are compared again after the next press.
            SetIsRePasswordWrong(false);
            OnPasswordChanged.Raise(text);
        });
    if (m_inputRePassword)
        m_inputRePassword->OnChanged.Add(this, [this](const std::string& text) {
            SetIsRePasswordWrong(false);
            OnRePasswordChanged.Raise(text);
        });
    // For the life of the form: another screen's failed registration also lands here.
    qel3::ServiceNotices::OnRegistrationComplaint().Add(this, &RegistrationPanelUI::OnServiceComplaint);
}

void RegistrationPanelUI::Start()
{
    const HubFacts* hub = HubFacts::Current();
    // Without a hub the menu button is switched off and the server indicator keeps its present
    // state.
    SetActive(m_escMenuButton, hub && hub->IsTervan());
    if (hub)
        SetCurrentServerIndicatorOn(hub->IsCurrentServerReachable());
}

void RegistrationPanelUI::Show()
{
    HUDAnimationPanel::Show();
    HideErrors();
}

void RegistrationPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    // The setters are used rather than the fields, so that the tick widgets and the register
    // button follow.
    SetIsAgreementCheck(false);
    SetIsPrivacyRulesCheck(false);
    if (const HubFacts* hub = HubFacts::Current())
        SetCurrentServerIndicatorOn(hub->IsCurrentServerReachable());
    // The check after a school choice runs only when the first check returns false.
    if (MaintenanceFlow* maintenance = MaintenanceFlow::Current(); maintenance && !maintenance->CheckIfWaitingForTime())
        maintenance->CheckIfWaitingAfterSelectSchool();
}

bool RegistrationPanelUI::CheckRegistrationButtonEnable()
{
    // All three must hold: two ticks without a selected server still leave the button disabled.
    // The result is returned even when there is no button widget, and DoRePasswordSubmit relies on
    // it.
    const bool isEnabled =
        m_is_agreement_check && m_is_privacy_rules_check && qel3::ServerSelector::Instance().IsSelected();
    if (m_registration_button)
        m_registration_button->SetInteractive(isEnabled);
    return isEnabled;
}

// A tick reports every change of its value, also the form's own: so a press follows the tick, rather than inverting.

void RegistrationPanelUI::DoClickAgreementCheck()
{
    SetIsAgreementCheck(m_agreement_sprite ? m_agreement_sprite->Value() : !m_is_agreement_check);
}

void RegistrationPanelUI::DoClickPrivacyRulesCheck()
{
    SetIsPrivacyRulesCheck(m_privacy_rules_sprite ? m_privacy_rules_sprite->Value() : !m_is_privacy_rules_check);
}

void RegistrationPanelUI::SetIsAgreementCheck(bool isChecked)
{
    // The field is set first and the button is recomputed last. If SetValue reports the change
    // back to DoClickAgreementCheck, that reads the new value from the tick and arrives at the
    // same state.
    m_is_agreement_check = isChecked;
    if (m_agreement_sprite)
        m_agreement_sprite->SetValue(isChecked);
    CheckRegistrationButtonEnable();
}

void RegistrationPanelUI::SetIsPrivacyRulesCheck(bool isChecked)
{
    m_is_privacy_rules_check = isChecked;
    if (m_privacy_rules_sprite)
        m_privacy_rules_sprite->SetValue(isChecked);
    CheckRegistrationButtonEnable();
}

std::string RegistrationPanelUI::Login() const
{
    return TextOf(m_inputLogin);
}

void RegistrationPanelUI::SetLogin(const std::string& text)
{
    if (m_inputLogin)
        m_inputLogin->SetText(text);
}

std::string RegistrationPanelUI::Password() const
{
    return TextOf(m_inputPassword);
}

void RegistrationPanelUI::SetPassword(const std::string& text)
{
    if (m_inputPassword)
        m_inputPassword->SetText(text);
}

std::string RegistrationPanelUI::RePassword() const
{
    return TextOf(m_inputRePassword);
}

void RegistrationPanelUI::SetRePassword(const std::string& text)
{
    if (m_inputRePassword)
        m_inputRePassword->SetText(text);
    // Compared after SetText, because the input's OnChanged handler clears the mark; in the other
    // order a mismatch found here could be wiped at once.
    SetIsRePasswordWrong(text != Password());
}

void RegistrationPanelUI::SetIsRePasswordWrong(bool isWrong)
{
    m_is_repassword_wrong = isWrong;
    if (m_inputRePassword)
        SetErrorKey(m_inputRePassword, isWrong ? "registration_error_repassword_wrong" : "");
}

void RegistrationPanelUI::ClearInputs()
{
    for (Input* input : {m_inputLogin.get(), m_inputPassword.get(), m_inputRePassword.get()}) {
        if (input) {
            input->SetText("");
            input->SetError("");
        }
    }
}

void RegistrationPanelUI::SetCurrentServerIndicatorOn(bool isOn)
{
    SetActive(m_currentServerIndicatorOn, isOn);
    SetActive(m_currentServerIndicatorOff, !isOn);
    // A name given through SetServerName wins: the selector's name is used only while
    // m_server_name is empty, so a refresh of the indicator does not overwrite the given one.
    if (m_serverNameLabel && m_server_name.empty() && qel3::ServerSelector::Instance().IsSelected())
        m_serverNameLabel->SetText(qel3::ServerSelector::Instance().Current().Name);
}

void RegistrationPanelUI::SetServerName(const std::string& name)
{
    m_server_name = name;
    if (m_serverNameLabel)
        m_serverNameLabel->SetText(name);
    // The button also depends on whether a server is selected, so it is recomputed when the
    // server's name is set.
    CheckRegistrationButtonEnable();
}

void RegistrationPanelUI::ShowWaitingWindow()
{
    SetActive(wait_window_object, true);
}

void RegistrationPanelUI::HideWaitingWindow()
{
    SetActive(wait_window_object, false);
}

void RegistrationPanelUI::SetWaitingTime(int seconds)
{
    // Shown as plain seconds: 90 reads "90", not "1:30".
    if (wait_window_counter_label)
        wait_window_counter_label->SetText(std::to_string(seconds));
}

void RegistrationPanelUI::DoButtonRegisterPressed()
{
    const std::string username = Login();
    const std::string password = Password();
    if (!CheckUserNameAndPasswordIsValid(username, password) || !CheckUserNameIsValid(username))
        return;
    // The accounts flow has the last word before the service is asked; without a flow nothing is
    // sent.
    if (AccountsFlow* accounts = AccountsFlow::Current(); !accounts || !accounts->CheckIfCanLoginOrRegistration())
        return;
    // Old errors go before the request starts, so that a complaint which the request brings stays
    // visible.
    HideErrors();
    qel3::Auth::Instance().Register(username, password, {this, &RegistrationPanelUI::OnUsernameTestCallback}, true);
}

void RegistrationPanelUI::OnUsernameTestCallback(const std::string& /*username*/, bool isOk)
{
    // A taken name has been reported through the log already.
    if (!isOk)
        return;
    // The passwords are compared only here, once the service has accepted the name. A mismatch
    // marks the second password and ends the attempt without raising the event.
    if (Password() != RePassword()) {
        SetIsRePasswordWrong(true);
        return;
    }
    OnButtonRegisterPressed.Raise(Login(), Password());
}

bool RegistrationPanelUI::CheckUserNameAndPasswordIsValid(const std::string& username, const std::string& password)
{
    if (!CheckUserNameIsValid(username))
        return false;
    // A null key means that the password is acceptable. It is tested only after the name has
    // passed, so the form shows one local error at a time, the name's first.
    if (const char* key = NewPasswordErrorKey(username, password)) {
        ShowError(m_inputPassword, key);
        return false;
    }
    return true;
}

bool RegistrationPanelUI::CheckUserNameIsValid(const std::string& username)
{
    if (const char* key = UsernameErrorKey(username)) {
        ShowError(m_inputLogin, key);
        return false;
    }
    return true;
}

void RegistrationPanelUI::OnServiceComplaint(const qel3::RegistrationComplaint& complaint)
{
    const bool isAboutName = complaint.field == qel3::RegistrationField::Username;
    ShowError(isAboutName ? m_inputLogin.get() : m_inputPassword.get(), KeyOf(complaint));
}

void RegistrationPanelUI::ShowError(Input* input, const char* key)
{
    SetErrorKey(input, key);
}

void RegistrationPanelUI::HideErrors()
{
    for (Input* input : {m_inputLogin.get(), m_inputPassword.get(), m_inputRePassword.get()})
        if (input)
            input->SetError("");
    // The flag is reset directly, since the loop has already emptied the second password's error
    // line.
    m_is_repassword_wrong = false;
}

void RegistrationPanelUI::DoLoginSubmit()
{
    if (RoutineManager::Instance())
        RoutineManager::Instance()->StartTask(FocusLater(m_inputPassword));
}

void RegistrationPanelUI::DoPasswordSubmit()
{
    if (RoutineManager::Instance())
        RoutineManager::Instance()->StartTask(FocusLater(m_inputRePassword));
}

// The input is taken by value, so the coroutine holds its own reference across the wait. It is
// tested after the frame has passed, because the widget may be gone by then.
Task RegistrationPanelUI::FocusLater(Ref<Input> next)
{
    co_await NextFrame();
    if (next)
        next->SetFocused(true);
}

void RegistrationPanelUI::DoRePasswordSubmit()
{
    // A submit from the keyboard does not go through the button, so the ticks and the server are
    // checked here; DoButtonRegisterPressed does not look at them itself.
    if (CheckRegistrationButtonEnable())
        DoButtonRegisterPressed();
}

void RegistrationPanelUI::DoClickAgreementOpenURL()
{
    OpenServerPage(qel3::Constants::USER_AGREEMENT_URL_KEY);
}

void RegistrationPanelUI::DoClickPrivacyRulesOpenURL()
{
    OpenServerPage(qel3::Constants::PRIVACY_POLICY_URL_KEY);
}

void RegistrationPanelUI::OpenServerPage(const char* key)
{
    auto& selector = qel3::ServerSelector::Instance();
    if (!selector.IsSelected())
        return;
    // The address is a setting of the selected server, which is why nothing opens before a
    // selection. An empty setting fails the prefix test below and opens nothing either.
    const std::string address = selector.Current().Setting(key);
    // The address comes from the server: only a web page may open.
    const bool isWebPage = address.starts_with("https://") || address.starts_with("http://");
    if (LeavingFlow* leaving = LeavingFlow::Current(); isWebPage && leaving)
        leaving->OpenURLWithWarningMessage(address);
}

} // namespace orbisk
