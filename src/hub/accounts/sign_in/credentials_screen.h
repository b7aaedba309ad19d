#pragma once

#include "hub/accounts/sign_in/screen_controller.h"

namespace orbisk {

namespace qel3 {
class ICredentialsData;
class IPrivateCredentials;
} // namespace qel3

/// The new user's names and e-mail address, written into the profile's credentials and sent as one event.
class CredentialsModel : public Owner {
public:
    enum class CredentialsErrors : int {
        Unidentified = 0,
        WrongFirstNameFormat = 1,
        WrongLastNameFormat = 2,
        WrongEmailFormat = 3,
        PrivateCredentialsLoadFailed = 4,
        PublicCredentialsLoadFailed = 5,
        EmptyEmailField = 6,
    };

    Event<CredentialsErrors> CredentialsError;
    Event<> CredentialsDataSent;

    void Initialize();
    void Reset();
    void SetFirstName(const std::string& text);
    void SetLastName(const std::string& text);
    void SetEmail(const std::string& text);
    bool Validate();
    /// Sends only while both credentials are loaded, so that no event carries blank data.
    void SendCredentials();

private:
    void OnPrivateFailed(qel3::IPrivateCredentials&)
    {
        CredentialsError.Raise(CredentialsErrors::PrivateCredentialsLoadFailed);
    }
    void OnPublicFailed(qel3::ICredentialsData&)
    {
        CredentialsError.Raise(CredentialsErrors::PublicCredentialsLoadFailed);
    }
    void Ignore(qel3::IPrivateCredentials&) {}
    void IgnorePublic(qel3::ICredentialsData&) {}

    std::shared_ptr<qel3::IPrivateCredentials> m_privateCredentials;
    std::shared_ptr<qel3::ICredentialsData> m_publicCredentials;
    bool m_userInputEmailEmpty = true;
    std::string m_typedEmail;
};

class CredentialsView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int SKIP_BUTTON_LAYOUT_GROUP_ID = 2;
    static constexpr int CONFIRM_BUTTON_LAYOUT_GROUP_ID = 3;

    InputViewElement& FirstNameInput() const { return *m_firstNameInput; }
    InputViewElement& LastNameInput() const { return *m_lastNameInput; }
    InputViewElement& EmailInput() const { return *m_emailInput; }
    ButtonViewElement& SkipButton() const { return *m_skipButton; }
    ButtonViewElement& ConfirmButton() const { return *m_confirmButton; }

    void Enable() override;
    void ResetView() override;
    void EnableLayoutGroup(int id) { EnableOnly(id); }
    void DisableLayoutGroupByID(int id) { SetGroup(id, false); }
    Q_INVOKABLE void SetSkipButtonVisible(bool visible) { SetGroup(SKIP_BUTTON_LAYOUT_GROUP_ID, visible); }
    Q_INVOKABLE void SetConfirmButtonVisible(bool visible) { SetGroup(CONFIRM_BUTTON_LAYOUT_GROUP_ID, visible); }
    /// For a layout that offers either skipping or confirming.
    Q_INVOKABLE void SetSkipFillingCredentialsAvailable(bool skipAvailable)
    {
        SetSkipButtonVisible(skipAvailable);
        SetConfirmButtonVisible(!skipAvailable);
    }
    Q_INVOKABLE void SetSubmittingCredentialsPossible(bool available) { SetConfirmButtonVisible(available); }

private:
    AUTHORED_REF_AS(firstNameInput, InputViewElement, m_firstNameInput)
    AUTHORED_REF_AS(lastNameInput, InputViewElement, m_lastNameInput)
    AUTHORED_REF_AS(emailInput, InputViewElement, m_emailInput)
    AUTHORED_REF_AS(skipButton, ButtonViewElement, m_skipButton)
    AUTHORED_REF_AS(confirmButton, ButtonViewElement, m_confirmButton)
};

class CredentialsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> CredentialsSent;

    void Initialize();
    void DisableModule();
    CredentialsView& View() const { return *m_credentialsView; }

private:
    void Subscribe();
    void Unsubscribe();
    void OnFirstName(const std::string& text) { m_model->SetFirstName(text); }
    void OnLastName(const std::string& text) { m_model->SetLastName(text); }
    void OnEmail(const std::string& text) { m_model->SetEmail(text); }
    void OnTyped(const std::string& text);
    void OnConfirmButtonPressed();
    void OnSkipButtonPressed();
    void OnCredentialsDataSent();
    void OnCredentialsError(CredentialsModel::CredentialsErrors error);

    AUTHORED_REF_AS(credentialsView, CredentialsView, m_credentialsView)
    std::shared_ptr<CredentialsModel> m_model;
};

} // namespace orbisk
