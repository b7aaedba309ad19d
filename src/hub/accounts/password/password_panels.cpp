/*
 * Runs the password change and the reset request, together with the panels that report their
 * outcome. A change goes through two server calls: a token request with the typed old password,
 * then, if that succeeds, the change itself, whose answer picks the success or the failure panel.
 * The failure panel holds a reference back to the form so that it can open it again. The Start
 * methods look up the result panels by name and hide them, and later steps skip a panel that was
 * not found.
 */
#include "hub/accounts/password/password_panels.h"

#include "core/service/auth.h"
#include "core/service/constants.h"
#include "hub/accounts/form_errors.h"
#include "platform/http/http_request.h"
#include "platform/text/unicode.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

/// In UTF-16 units, as the server counts.
constexpr std::size_t SHORTEST_PASSWORD = 6;

// A missing input reads as empty text, so callers need no null test of their own.
std::string TextOf(const Input* input)
{
    return input ? input->Text() : "";
}

} // namespace

void ChangePasswordPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    // An edit of either checked field withdraws the verdict on it, since that verdict was about
    // the earlier text.
    if (old_password_input)
        old_password_input->OnChanged.Add(this, [this] { SetIsOldPasswordWrong(false); });
    if (new_password_input)
        new_password_input->OnChanged.Add(this, &ChangePasswordPanelUI::ApplyButtonRule);
    if (new_repassword_input)
        new_repassword_input->OnChanged.Add(this, [this] { SetIsRePasswordWrong(false); });
}

void ChangePasswordPanelUI::Start()
{
    PanelManager& panels = *PanelManager::Instance();
    change_password_complete_seccesful_panel_ui =
        panels.GetPanelByName<ChangePasswordCompleteSeccesfulPanelUI>(CHANGE_PASSWORD_COMPLETE_SECCESFUL_PANEL_NAME);
    change_password_complete_failed_panel_ui =
        panels.GetPanelByName<ChangePasswordCompleteFailedPanelUI>(CHANGE_PASSWORD_COMPLETE_FAILED_PANEL_NAME);
    if (change_password_complete_seccesful_panel_ui)
        change_password_complete_seccesful_panel_ui->Hide(0.0F);
    if (change_password_complete_failed_panel_ui) {
        // Without this link the failure panel would close on "open again" and show nothing.
        change_password_complete_failed_panel_ui->SetChangePasswordPanel(this);
        change_password_complete_failed_panel_ui->Hide(0.0F);
    }
}

void ChangePasswordPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    for (Input* input : {old_password_input.get(), new_password_input.get(), new_repassword_input.get()})
        if (input)
            input->SetText("");
    // The flags outlive a hide, so they are reset here along with the error lines that they stand
    // for.
    SetIsOldPasswordWrong(false);
    SetIsRePasswordWrong(false);
    // Run after the inputs are emptied: length 0 is below the minimum, so the form opens with the
    // button disabled.
    ApplyButtonRule();
    if (change_button)
        change_button->Object().SetActive(true);
}

void ChangePasswordPanelUI::ApplyButtonRule()
{
    // Five letters leave the button disabled and six enable it. An emoji outside the basic plane
    // takes two UTF-16 units, so three of them are enough.
    if (change_button)
        change_button->SetInteractive(Utf16Length(TextOf(new_password_input)) >= SHORTEST_PASSWORD);
}

void ChangePasswordPanelUI::SetIsRePasswordWrong(bool isWrong)
{
    is_repassword_wrong = isWrong;
    SetErrorKey(new_repassword_input, isWrong ? "registration_error_repassword_wrong" : "");
}

void ChangePasswordPanelUI::SetIsOldPasswordWrong(bool isWrong)
{
    is_old_password_wrong = isWrong;
    SetErrorKey(old_password_input, isWrong ? "change_password_error_tip_1_key" : "");
}

void ChangePasswordPanelUI::DoChangePasswordPressed()
{
    // Disabled for the length of the request, against a second press; the mismatch and
    // wrong-password paths enable it again.
    if (change_button)
        change_button->SetInteractive(false);
    OnButtonChahgePasswordPressed.Raise();
    // The repeated password is compared locally first, so a typing slip costs no request.
    SetIsRePasswordWrong(TextOf(new_password_input) != TextOf(new_repassword_input));
    if (is_repassword_wrong) {
        if (change_button)
            change_button->SetInteractive(true);
        return;
    }
    qel3::IAuth& auth = qel3::Auth::Instance();
    const auto request = Make<HttpRequest>(Uri(qel3::Constants::AUTH), HttpMethod::Post,
                                           HttpCallback{this, &ChangePasswordPanelUI::OnOldPasswordChecked});
    // The name comes from the signed-in session, so the form asks only for the old password.
    request->AddField(qel3::Constants::FORM_PARAM_USERNAME, auth.Username());
    request->AddField(qel3::Constants::FORM_PARAM_PASSWORD, TextOf(old_password_input));
    auth.SendUnautorizedRequest(request, false);
}

void ChangePasswordPanelUI::OnOldPasswordChecked(const HttpRequestPtr& /*request*/, const HttpResponsePtr& response)
{
    // No response at all, or a status other than 200, is handled like a wrong old password, and
    // the new one is not sent.
    if (!response || response->StatusCode() != 200) {
        OldPasswordIncorrect();
        return;
    }
    OldPasswordCorrect();
}

void ChangePasswordPanelUI::OldPasswordCorrect()
{
    SetIsOldPasswordWrong(false);
    qel3::Auth::Instance().ChangePassword(TextOf(new_password_input),
                                          {this, &ChangePasswordPanelUI::OnPasswordChanged});
}

void ChangePasswordPanelUI::OldPasswordIncorrect()
{
    if (change_button)
        change_button->SetInteractive(true);
    SetIsOldPasswordWrong(true);
}

void ChangePasswordPanelUI::OnPasswordChanged(bool isOk)
{
    // The form closes whatever the answer; the result panel carries the news.
    Hide(1.0F);
    HUDAnimationPanel* result = isOk
                                    ? static_cast<HUDAnimationPanel*>(change_password_complete_seccesful_panel_ui.get())
                                    : change_password_complete_failed_panel_ui.get();
    if (result)
        result->Show(1.0F);
}

void ChangePasswordCompleteFailedPanelUI::DoOpenChangePassword()
{
    Hide(1.0F);
    // Show empties the fields, so after a failure the pupil types all three again.
    if (change_password_panel_ui)
        change_password_panel_ui->Show(1.0F);
}

void RemindPasswordSendFormPanelUI::Start()
{
    remind_password_complete_succesful_panel_ui =
        PanelManager::Instance()->GetPanelByName<RemindPasswordCompleteSuccesfulPanelUI>(
            REMIND_PASSWORD_COMPLETE_PANEL_NAME);
    if (remind_password_complete_succesful_panel_ui)
        remind_password_complete_succesful_panel_ui->Hide(0.0F);
}

void RemindPasswordSendFormPanelUI::Show(float time)
{
    HUDAnimationPanel::Show(time);
    if (email_input)
        email_input->SetText("");
}

void RemindPasswordSendFormPanelUI::DoSendPressed()
{
    Hide(1.0F);
    qel3::Auth::Instance().ResetPassword(TextOf(email_input));
    // Shown without waiting for an answer to ResetPassword, which is given no callback here.
    if (remind_password_complete_succesful_panel_ui)
        remind_password_complete_succesful_panel_ui->Show(1.0F);
    OnSendPressed.Raise();
}

} // namespace orbisk
