#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Button;
class Input;
class Label;

/// The hub's own login form. It checks the user name, asks the hub whether a login may start, and raises its events;
/// the hub signs in. While the service makes the client wait, its wait window counts down.
class LoginPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonRegistrationPressed;
    Event<> OnButtonLoginGuestPressed;
    Event<const std::string& /*username*/, const std::string& /*password*/> OnButtonLoginPressed;
    Event<> OnButtonClosePressed;
    Event<> OnButtonEscMenuPressed;
    Event<> OnButtonFacebookPressed;
    Event<> OnButtonRemindPasswordPressed;
    Event<> OnButtonSelectSchoolPressed;
    /// The user name, every frame while the form is shown.
    Event<const std::string&> OnLoginChanged;

    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;
    void Show(float time) override;
    void Hide(float time) override;

    void ShowWaitingWindow();
    void HideWaitingWindow();
    void SetWaitingTime(int seconds);
    void UpdateLoginTitleName();

    bool CurrentServerIndicatorOn() const { return m_current_server_indicator_on; }
    void SetCurrentServerIndicatorOn(bool isOn);
    bool CurrentServerIndicatorHide() const { return m_current_server_indicator_hide; }
    const std::string& ServerName() const { return m_server_name; }
    void EnableCloseButton(bool isEnabled);
    void SetLoginUserNameInUi(const std::string& loginName);
    /// Empties the name and the password, so that the next pupil finds nothing of the last one.
    void ClearInputs();

    /// Shows the text of the first rule that the name breaks, and answers whether it broke none.
    bool CheckUserNameIsValid(const std::string& username);

    Q_INVOKABLE void DoButtonLoginPressed();
    Q_INVOKABLE void DoLoginSubmit();
    Q_INVOKABLE void DoPasswordSubmit() { DoButtonLoginPressed(); }
    Q_INVOKABLE void DoButtonRegistrationPressed();
    Q_INVOKABLE void DoButtonLoginGuestPressed() { OnButtonLoginGuestPressed.Raise(); }
    Q_INVOKABLE void DoButtonClosePressed() { OnButtonClosePressed.Raise(); }
    Q_INVOKABLE void DoButtonEscMenuPressed() { OnButtonEscMenuPressed.Raise(); }
    Q_INVOKABLE void DoButtonFacebookPressed() { OnButtonFacebookPressed.Raise(); }
    Q_INVOKABLE void DoButtonRemindPasswordPressed() { OnButtonRemindPasswordPressed.Raise(); }
    Q_INVOKABLE void DoButtonSelectSchoolPressed() { OnButtonSelectSchoolPressed.Raise(); }
    Q_INVOKABLE void DoKeyboardSwitch();

protected:
    void OnCreate() override;

private:
    void Start() override;
    void DoOnShowComplete();
    void StopUpdate();
    void UpdateAutoKeyboardInfo();
    Task LoginPanelUpdateRoutine();
    Task LoginLateTabPressedRoutine();

    AUTHORED_REF(SceneObject, m_closeButton)
    AUTHORED_REF(SceneObject, m_escMenuButton)
    AUTHORED_REF(SceneObject, m_tervan_title_obj)
    AUTHORED_REF(SceneObject, m_kelvora_title_obj)
    AUTHORED_REF(SceneObject, m_currentServerIndicator)
    AUTHORED_REF(SceneObject, m_currentServerIndicatorOn)
    AUTHORED_REF(SceneObject, m_currentServerIndicatorOff)
    AUTHORED_REF(Label, m_serverNameLabel)
    AUTHORED_REF(Label, m_versionLabel)
    /// Its error line is the form's error line for the name.
    AUTHORED_REF(Input, m_inputLogin)
    AUTHORED_REF(Input, m_inputPassword)
    AUTHORED_REF(Button, m_loginButton)
    AUTHORED_REF(SceneObject, wait_window_object)
    AUTHORED_REF(Label, wait_window_counter_label)
    AUTHORED_REF(SceneObject, auto_keybord_button_obj)
    AUTHORED_REF(SceneObject, on_keybord_icon_obj)
    AUTHORED_REF(SceneObject, off_keybord_icon_obj)

    std::string m_server_name;
    bool m_current_server_indicator_hide = false;
    bool m_current_server_indicator_on = false;
    TaskHandle update_routine;
};

} // namespace orbisk
