/*
 * Declares the password-reset screen: a view that exposes its inputs and buttons, and a controller
 * that moves between the view's layout groups and raises Back when the user leaves.
 */
#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/runtime/task.h"

namespace orbisk {

class RestorePasswordView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    // These accessors dereference the authored references declared below without a check, so the
    // references must be set before the controller subscribes to anything.
    InputViewElement& EmailInput() const { return *m_emailInput; }
    ButtonViewElement& ResetByEmailButton() const { return *m_resetByEmailButton; }
    ButtonViewElement& ContactAdminButton() const { return *m_contactAdminButton; }
    ButtonViewElement& RestorePasswordButton() const { return *m_restorePasswordButton; }
    ButtonViewElement& ReturnToLoginButton() const { return *m_returnToLoginButton; }
    void ProcessingMode();
    void ResetView() override;

private:
    AUTHORED_REF_AS(processingElement, ProcessingElement, m_processingElement)
    AUTHORED_REF_AS(emailInput, InputViewElement, m_emailInput)
    AUTHORED_REF_AS(resetByEmailButton, ButtonViewElement, m_resetByEmailButton)
    AUTHORED_REF_AS(contactAdminButton, ButtonViewElement, m_contactAdminButton)
    AUTHORED_REF_AS(restorePasswordButton, ButtonViewElement, m_restorePasswordButton)
    AUTHORED_REF_AS(returnToLoginButton, ButtonViewElement, m_returnToLoginButton)
};

/// Asks the server to send a password-reset mail. It always shows success a second later, so that nobody learns
/// from it which addresses have an account.
class RestorePasswordController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    // These ids are what the controller passes to EnableLayoutGroupByID. They name groups and do
    // not give the order of steps: processing is 4 yet is shown before success, which is 3.
    static constexpr int CHOICE_GROUP = 0;
    static constexpr int EMAIL_GROUP = 1;
    static constexpr int SUCCESS_GROUP = 3;
    static constexpr int PROCESSING_GROUP = 4;

    Event<> Back;

    void Initialize();
    void DisableModule();
    RestorePasswordView& View() const { return *m_restorePasswordView; }

private:
    void Subscribe();
    void Unsubscribe();
    void OnResetByEmailButtonPressed();
    void OnContactAdminButtonPressed() {}
    void OnRestorePasswordButtonPressed();
    // Raises the same event as the header's back handler but stays a separate method, because the
    // header's handler is detached during the e-mail step while this one stays attached.
    void OnReturnToLoginButtonPressed() { Back.Raise(); }
    void OnEmailInputEndEdit(const std::string& text);
    void OnRestorePasswordBack() { Back.Raise(); }
    void OnRestorePasswordEmailBack();
    Task ShowSuccessAfter(Seconds delay);

    AUTHORED_REF_AS(restorePasswordView, RestorePasswordView, m_restorePasswordView)
};

} // namespace orbisk
