#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
struct RegistrationComplaint;
}

class Button;
class Input;
class Label;
class Toggle;

/// The hub's own registration form. It checks the name and the passwords, asks the service whether the name is free,
/// and only then raises `OnButtonRegisterPressed`, on which the hub registers. The service's complaints about a
/// registration, whoever caused them, also land on its error lines.
class RegistrationPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<const std::string& /*username*/, const std::string& /*password*/> OnButtonRegisterPressed;
    Event<> OnButtonClosePressed;
    Event<const std::string&> OnLoginChanged;
    Event<const std::string&> OnPasswordChanged;
    Event<const std::string&> OnRePasswordChanged;

    using HUDAnimationPanel::Hide;
    /// Also hides the error lines.
    void Show() override;
    /// Keeps the error lines; both ticks are cleared either way.
    void Show(float time) override;

    /// Both ticks set and a server selected. Enables the register button accordingly.
    virtual bool CheckRegistrationButtonEnable();

    bool IsAgreementCheck() const { return m_is_agreement_check; }
    void SetIsAgreementCheck(bool isChecked);
    bool IsPrivacyRulesCheck() const { return m_is_privacy_rules_check; }
    void SetIsPrivacyRulesCheck(bool isChecked);
    std::string Login() const;
    void SetLogin(const std::string& text);
    std::string Password() const;
    void SetPassword(const std::string& text);
    std::string RePassword() const;
    void SetRePassword(const std::string& text);
    bool IsRePasswordWrong() const { return m_is_repassword_wrong; }
    void SetIsRePasswordWrong(bool isWrong);

    void SetCurrentServerIndicatorOn(bool isOn);
    /// Empties the name and both passwords, so that the next pupil finds nothing of the last one.
    void ClearInputs();
    void SetServerName(const std::string& name);
    void ShowWaitingWindow();
    void HideWaitingWindow();
    void SetWaitingTime(int seconds);

    Q_INVOKABLE void DoButtonRegisterPressed();
    Q_INVOKABLE void DoLoginSubmit();
    Q_INVOKABLE void DoPasswordSubmit();
    Q_INVOKABLE void DoRePasswordSubmit();
    Q_INVOKABLE void DoButtonClosePressed() { OnButtonClosePressed.Raise(); }
    Q_INVOKABLE void DoClickAgreementCheck();
    Q_INVOKABLE void DoClickPrivacyRulesCheck();
    Q_INVOKABLE void DoClickAgreementOpenURL();
    Q_INVOKABLE void DoClickPrivacyRulesOpenURL();

protected:
    void OnCreate() override;

private:
    void Start() override;
    bool CheckUserNameAndPasswordIsValid(const std::string& username, const std::string& password);
    bool CheckUserNameIsValid(const std::string& username);
    void OnUsernameTestCallback(const std::string& username, bool isOk);
    void OnServiceComplaint(const qel3::RegistrationComplaint& complaint);
    void ShowError(Input* input, const char* key);
    void HideErrors();
    void OpenServerPage(const char* key);
    Task FocusLater(Ref<Input> next);

    AUTHORED_REF(SceneObject, m_escMenuButton)
    // Each input's error line is the form's error line for it.
    AUTHORED_REF(Input, m_inputLogin)
    AUTHORED_REF(Input, m_inputPassword)
    AUTHORED_REF(Input, m_inputRePassword)
    AUTHORED_REF(SceneObject, m_currentServerIndicatorOn)
    AUTHORED_REF(SceneObject, m_currentServerIndicatorOff)
    AUTHORED_REF(Label, m_serverNameLabel)
    AUTHORED_REF(Button, m_registration_button)
    // The two ticks.
    AUTHORED_REF(Toggle, m_agreement_sprite)
    AUTHORED_REF(Toggle, m_privacy_rules_sprite)
    AUTHORED_REF(SceneObject, wait_window_object)
    AUTHORED_REF(Label, wait_window_counter_label)

    bool m_is_agreement_check = false;
    bool m_is_privacy_rules_check = false;
    bool m_is_repassword_wrong = false;
    std::string m_server_name;
};

} // namespace orbisk
