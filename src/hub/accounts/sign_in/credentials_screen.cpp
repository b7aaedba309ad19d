#include "hub/accounts/sign_in/credentials_screen.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "hub/accounts/sign_in/analytics_report_sender.h"
#include "hub/accounts/sign_in/email_validation.h"
#include "platform/log.h"
#include "platform/text/strings.h"
#include "scene/widgets/canvas_group.h"

namespace orbisk {

using CredError = CredentialsModel::CredentialsErrors;

void CredentialsModel::Initialize()
{
    auto& profile = qel3::PlayerProfile::Instance();
    m_privateCredentials = profile.PrivateData() ? profile.PrivateData()->Credentials() : nullptr;
    m_publicCredentials = profile.PublicData() ? profile.PublicData()->Credentials() : nullptr;
    if (m_privateCredentials && !m_privateCredentials->IsReady() && !m_privateCredentials->IsLoading())
        m_privateCredentials->Load({this, &CredentialsModel::Ignore}, {this, &CredentialsModel::OnPrivateFailed});
    if (m_publicCredentials && !m_publicCredentials->IsReady() && !m_publicCredentials->IsLoading())
        m_publicCredentials->Load({this, &CredentialsModel::IgnorePublic}, {this, &CredentialsModel::OnPublicFailed});
}

void CredentialsModel::Reset()
{
    m_privateCredentials = nullptr;
    m_publicCredentials = nullptr;
}

void CredentialsModel::SetFirstName(const std::string& text)
{
    if (m_publicCredentials && m_publicCredentials->IsReady())
        m_publicCredentials->SetFirstName(text);
}

void CredentialsModel::SetLastName(const std::string& text)
{
    if (m_publicCredentials && m_publicCredentials->IsReady())
        m_publicCredentials->SetSecondName(text);
}

void CredentialsModel::SetEmail(const std::string& text)
{
    m_userInputEmailEmpty = IsBlank(text);
    m_typedEmail = text;
    if (m_privateCredentials && m_privateCredentials->IsReady() && EmailValidation::IsValidEmailAddress(text))
        m_privateCredentials->SetEmail(Trim(text));
}

bool CredentialsModel::Validate()
{
    if (m_userInputEmailEmpty) {
        CredentialsError.Raise(CredError::EmptyEmailField);
        return false;
    }
    // What was typed last counts: the profile keeps its earlier address when a new one is refused.
    if (EmailValidation::IsValidEmailAddress(m_typedEmail))
        return true;
    CredentialsError.Raise(CredError::WrongEmailFormat);
    return false;
}

void CredentialsModel::SendCredentials()
{
    if (!Validate())
        return;
    if (!m_privateCredentials || !m_publicCredentials || !m_privateCredentials->IsReady() ||
        !m_publicCredentials->IsReady()) {
        CredentialsError.Raise(!m_privateCredentials || !m_privateCredentials->IsReady()
                                   ? CredError::PrivateCredentialsLoadFailed
                                   : CredError::PublicCredentialsLoadFailed);
        return;
    }
    qel3::EventsSender::Instance().Send(
        qel3::EventsDatabase::GetGeneralChangeCredentials(m_privateCredentials->Value(), m_publicCredentials->Value()));
    CredentialsDataSent.Raise();
}

void CredentialsView::Enable()
{
    EnableLayoutGroupByID(0);
    DisableLayoutGroupByID(SKIP_BUTTON_LAYOUT_GROUP_ID);
    Root().SetShown(true);
    // The e-mail is optional: without the skip button nobody could go on without one.
    SetSkipButtonVisible(true);
}

void CredentialsView::ResetView()
{
    m_firstNameInput->SetText({});
    m_lastNameInput->SetText({});
    m_emailInput->SetText({});
}

void CredentialsController::Initialize()
{
    if (!m_model)
        m_model = Make<CredentialsModel>();
    m_credentialsView->Localize(GetLocaleProvider());
    Header().Initialize(GetText("auth_credentials_header_text"), true);
    Header().View().Enable();
    m_model->Initialize();
    Subscribe();
    m_model->CredentialsError.AddUnique(this, &CredentialsController::OnCredentialsError);
}

void CredentialsController::DisableModule()
{
    m_credentialsView->ResetView();
    Unsubscribe();
    m_model->CredentialsError.Remove(this, &CredentialsController::OnCredentialsError);
    m_model->CredentialsDataSent.Remove(this, &CredentialsController::OnCredentialsDataSent);
    m_model->Reset();
    m_credentialsView->Disable();
}

void CredentialsController::Subscribe()
{
    auto& view = *m_credentialsView;
    view.FirstNameInput().InputEndEdit.AddUnique(this, &CredentialsController::OnFirstName);
    view.LastNameInput().InputEndEdit.AddUnique(this, &CredentialsController::OnLastName);
    view.EmailInput().InputEndEdit.AddUnique(this, &CredentialsController::OnEmail);
    for (InputViewElement* input : {&view.FirstNameInput(), &view.LastNameInput(), &view.EmailInput()})
        input->InputValueChanged.AddUnique(this, &CredentialsController::OnTyped);
    view.ConfirmButton().Pressed.AddUnique(this, &CredentialsController::OnConfirmButtonPressed);
    view.SkipButton().Pressed.AddUnique(this, &CredentialsController::OnSkipButtonPressed);
}

void CredentialsController::Unsubscribe()
{
    auto& view = *m_credentialsView;
    view.FirstNameInput().InputEndEdit.Remove(this, &CredentialsController::OnFirstName);
    view.LastNameInput().InputEndEdit.Remove(this, &CredentialsController::OnLastName);
    view.EmailInput().InputEndEdit.Remove(this, &CredentialsController::OnEmail);
    for (InputViewElement* input : {&view.FirstNameInput(), &view.LastNameInput(), &view.EmailInput()})
        input->InputValueChanged.Remove(this, &CredentialsController::OnTyped);
    view.ConfirmButton().Pressed.Remove(this, &CredentialsController::OnConfirmButtonPressed);
    view.SkipButton().Pressed.Remove(this, &CredentialsController::OnSkipButtonPressed);
}

void CredentialsController::OnTyped(const std::string& text)
{
    auto& view = *m_credentialsView;
    if (!IsBlank(text)) {
        view.EnableLayoutGroup(CredentialsView::CONFIRM_BUTTON_LAYOUT_GROUP_ID);
        return;
    }
    if (view.FirstNameInput().Text().empty() && view.LastNameInput().Text().empty() && view.EmailInput().Text().empty())
        view.DisableLayoutGroupByID(CredentialsView::CONFIRM_BUTTON_LAYOUT_GROUP_ID);
}

void CredentialsController::OnConfirmButtonPressed()
{
    if (!m_model->Validate())
        return;
    AnalyticsReportSender::Send(AnalyticsReportSender::AUTH_UI_CREDENTIALS_CONFIRM_CLICKED);
    m_model->CredentialsDataSent.AddUnique(this, &CredentialsController::OnCredentialsDataSent);
    m_model->SendCredentials();
}

void CredentialsController::OnSkipButtonPressed()
{
    AnalyticsReportSender::Send(AnalyticsReportSender::AUTH_UI_CREDENTIALS_SKIP_CLICKED);
    Unsubscribe();
    m_credentialsView->Disable();
}

void CredentialsController::OnCredentialsDataSent()
{
    m_model->CredentialsDataSent.Remove(this, &CredentialsController::OnCredentialsDataSent);
    CredentialsSent.Raise();
    DisableModule();
}

void CredentialsController::OnCredentialsError(CredentialsModel::CredentialsErrors error)
{
    static constexpr std::pair<CredError, const char*> KEYS[] = {
        {CredError::Unidentified, "auth_credentials_error_unidentified"},
        {CredError::WrongFirstNameFormat, "auth_credentials_error_first_name_invalid"},
        {CredError::WrongLastNameFormat, "auth_credentials_error_last_name_invalid"},
        {CredError::WrongEmailFormat, "auth_credentials_error_email_invalid"},
        {CredError::PrivateCredentialsLoadFailed, "auth_credentials_error_player_profile_loading_failed"},
        {CredError::PublicCredentialsLoadFailed, "auth_credentials_error_player_profile_loading_failed"},
        {CredError::EmptyEmailField, "auth_credentials_error_email_empty"},
    };
    m_model->CredentialsDataSent.Remove(this, &CredentialsController::OnCredentialsDataSent);
    const auto* found = std::ranges::find(KEYS, error, &std::pair<CredError, const char*>::first);
    if (found == std::end(KEYS))
        throw std::invalid_argument("Unknown credentials error");
    LogInfo("Credentials: error " + std::to_string(static_cast<int>(error)));
    ShowError(GetText(found->second));
}

} // namespace orbisk
