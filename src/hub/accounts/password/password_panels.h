#pragma once

#include "platform/http/http_fwd.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

class Button;
class Input;

class ChangePasswordCompleteSeccesfulPanelUI;
class ChangePasswordCompleteFailedPanelUI;
class RemindPasswordCompleteSuccesfulPanelUI;

/// The signed-in user's password change. The old password is proved with a token request first; only then is the
/// new one sent, and one of the two result panels tells how it went.
class ChangePasswordPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char CHANGE_PASSWORD_COMPLETE_SECCESFUL_PANEL_NAME[] = "ChangePasswordCompleteSeccesfulPanel";
    static constexpr char CHANGE_PASSWORD_COMPLETE_FAILED_PANEL_NAME[] = "ChangePasswordCompleteFailedPanel";

    /// At every press, before any check.
    Event<> OnButtonChahgePasswordPressed;

    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;
    /// Opens with empty inputs.
    void Show(float time) override;

    bool IsRePasswordWrong() const { return is_repassword_wrong; }
    void SetIsRePasswordWrong(bool isWrong);
    bool IsOldPasswordWrong() const { return is_old_password_wrong; }
    void SetIsOldPasswordWrong(bool isWrong);
    void OldPasswordCorrect();
    void OldPasswordIncorrect();

    Q_INVOKABLE void DoChangePasswordPressed();
    Q_INVOKABLE void DoChangePasswordClose() { Hide(1.0F); }

protected:
    void OnCreate() override;

private:
    void Start() override;
    void ApplyButtonRule();
    void OnOldPasswordChecked(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnPasswordChanged(bool isOk);

    AUTHORED_REF(Input, old_password_input)
    AUTHORED_REF(Input, new_password_input)
    AUTHORED_REF(Input, new_repassword_input)
    AUTHORED_REF(Button, change_button)

    bool is_repassword_wrong = false;
    bool is_old_password_wrong = false;
    Ref<ChangePasswordCompleteSeccesfulPanelUI> change_password_complete_seccesful_panel_ui;
    Ref<ChangePasswordCompleteFailedPanelUI> change_password_complete_failed_panel_ui;
};

class ChangePasswordCompleteSeccesfulPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DoClose() { Hide(1.0F); }
};

/// Offers to open the password form again.
class ChangePasswordCompleteFailedPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetChangePasswordPanel(ChangePasswordPanelUI* panel) { change_password_panel_ui = panel; }

    Q_INVOKABLE void DoOpenChangePassword();
    Q_INVOKABLE void DoClose() { Hide(1.0F); }

private:
    Ref<ChangePasswordPanelUI> change_password_panel_ui;
};

/// Asks the server to send a reset link to an address. It always confirms, so that it tells nobody which addresses
/// have an account.
class RemindPasswordSendFormPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char REMIND_PASSWORD_COMPLETE_PANEL_NAME[] = "RemindPasswordCompleteSuccesfulPanel";

    Event<> OnSendPressed;

    using HUDAnimationPanel::Hide;
    using HUDAnimationPanel::Show;
    void Show(float time) override;

    Q_INVOKABLE void DoSendPressed();
    Q_INVOKABLE void DoClosePressed() { Hide(1.0F); }

private:
    void Start() override;

    AUTHORED_REF(Input, email_input)
    Ref<RemindPasswordCompleteSuccesfulPanelUI> remind_password_complete_succesful_panel_ui;
};

class RemindPasswordCompleteSuccesfulPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DoClose() { Hide(1.0F); }
};

} // namespace orbisk
