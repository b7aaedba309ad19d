/*
 * Takes the user through the password-reset steps by switching layout groups: choice, e-mail form,
 * processing, success. The form's button checks the address, passes it to Auth and starts a timed
 * change to the success group. The header's back button serves two steps, so its handler is
 * swapped on the way: on the choice it raises Back, on the e-mail form it returns to the choice.
 * Initialize attaches the handlers and DisableModule takes them off again.
 */
#include "hub/accounts/sign_in/restore_password_screen.h"

#include "core/service/auth.h"
#include "hub/accounts/sign_in/email_validation.h"

namespace orbisk {

void RestorePasswordView::ProcessingMode()
{
    EnableLayoutGroupByID(RestorePasswordController::PROCESSING_GROUP);
    m_processingElement->Play();
}

void RestorePasswordView::ResetView()
{
    // Empties the field so that an address typed earlier does not greet the next user of the
    // screen.
    m_emailInput->SetText({});
}

void RestorePasswordController::Initialize()
{
    Header().Initialize(GetText("auth_restore_password_title"), false);
    Header().BackButton().Pressed.AddUnique(this, &RestorePasswordController::OnRestorePasswordBack);
    Header().View().Enable();
    m_restorePasswordView->Localize(GetLocaleProvider());
    Subscribe();
    // The button's handler has an empty body, so the button is disabled on each opening instead of
    // offering a press that does nothing.
    m_restorePasswordView->ContactAdminButton().Disable();
    m_restorePasswordView->EnableLayoutGroupByID(CHOICE_GROUP);
}

void RestorePasswordController::DisableModule()
{
    Unsubscribe();
    m_restorePasswordView->ResetView();
    m_restorePasswordView->Disable();
    // The screen can be closed from the choice or from the e-mail form, and each has its own back
    // handler. Both are removed here, so it does not matter which one is attached.
    Header().BackButton().Pressed.Remove(this, &RestorePasswordController::OnRestorePasswordBack);
    Header().BackButton().Pressed.Remove(this, &RestorePasswordController::OnRestorePasswordEmailBack);
}

void RestorePasswordController::Subscribe()
{
    auto& view = *m_restorePasswordView;
    view.ResetByEmailButton().Pressed.AddUnique(this, &RestorePasswordController::OnResetByEmailButtonPressed);
    view.ContactAdminButton().Pressed.AddUnique(this, &RestorePasswordController::OnContactAdminButtonPressed);
    view.RestorePasswordButton().Pressed.AddUnique(this, &RestorePasswordController::OnRestorePasswordButtonPressed);
    view.ReturnToLoginButton().Pressed.AddUnique(this, &RestorePasswordController::OnReturnToLoginButtonPressed);
    view.EmailInput().InputEndEdit.AddUnique(this, &RestorePasswordController::OnEmailInputEndEdit);
}

void RestorePasswordController::Unsubscribe()
{
    // Mirrors Subscribe line by line: a handler added there needs its removal here.
    auto& view = *m_restorePasswordView;
    view.ResetByEmailButton().Pressed.Remove(this, &RestorePasswordController::OnResetByEmailButtonPressed);
    view.ContactAdminButton().Pressed.Remove(this, &RestorePasswordController::OnContactAdminButtonPressed);
    view.RestorePasswordButton().Pressed.Remove(this, &RestorePasswordController::OnRestorePasswordButtonPressed);
    view.ReturnToLoginButton().Pressed.Remove(this, &RestorePasswordController::OnReturnToLoginButtonPressed);
    view.EmailInput().InputEndEdit.Remove(this, &RestorePasswordController::OnEmailInputEndEdit);
}

void RestorePasswordController::OnResetByEmailButtonPressed()
{
    // If the first handler stayed attached, one press of back on the e-mail form would also raise
    // Back and leave the screen instead of going one step up.
    Header().BackButton().Pressed.Remove(this, &RestorePasswordController::OnRestorePasswordBack);
    Header().BackButton().Pressed.AddUnique(this, &RestorePasswordController::OnRestorePasswordEmailBack);
    m_restorePasswordView->EnableLayoutGroupByID(EMAIL_GROUP);
}

void RestorePasswordController::OnRestorePasswordEmailBack()
{
    Header().BackButton().Pressed.AddUnique(this, &RestorePasswordController::OnRestorePasswordBack);
    Header().BackButton().Pressed.Remove(this, &RestorePasswordController::OnRestorePasswordEmailBack);
    m_restorePasswordView->EnableLayoutGroupByID(CHOICE_GROUP);
}

void RestorePasswordController::OnEmailInputEndEdit(const std::string& text)
{
    // This is an early warning only. It stores nothing and blocks nothing; the button handler
    // checks the address again.
    if (!EmailValidation::IsValidEmailAddress(text))
        Warn(GetText("auth_credentials_error_email_invalid"));
}

void RestorePasswordController::OnRestorePasswordButtonPressed()
{
    // The address in the field is the one that counts: an earlier valid one must not go out in its place.
    const std::string email = m_restorePasswordView->EmailInput().Text();
    // With an invalid address the method ends here: no request goes out, and the e-mail form stays
    // up for correction.
    if (!EmailValidation::IsValidEmailAddress(email)) {
        Warn(GetText("auth_credentials_error_email_invalid"));
        return;
    }
    qel3::Auth::Instance().ResetPassword(email);
    m_restorePasswordView->ProcessingMode();
    // The timer starts whatever becomes of the request, as the answer is not looked at here.
    StartTask(ShowSuccessAfter(1s));
}

Task RestorePasswordController::ShowSuccessAfter(Seconds delay)
{
    co_await Wait(delay);
    m_restorePasswordView->EnableLayoutGroupByID(SUCCESS_GROUP);
}

} // namespace orbisk
