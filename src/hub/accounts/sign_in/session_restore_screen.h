#pragma once

#include "hub/accounts/sign_in/screen_controller.h"

namespace orbisk {

class Label;

namespace qel3 {
class IAuth;
class SessionData;
struct LoginingInFailedArgs;
} // namespace qel3

/// Asks the service to restore one session, and passes its answer on.
class SessionRestoreModel : public Owner {
public:
    Event<> SessionRestored;
    Event<> SessionRestoringFailed;

    void Initialize(const qel3::SessionData& session);
    void UnsubscribeFromAuth();

private:
    void OnRestored(qel3::IAuth& auth);
    void OnFailed(const qel3::LoginingInFailedArgs& args);
};

class SessionRestoreView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    ButtonViewElement& ContinueButton() const { return *m_continueButton; }
    void EnableMessageMode(const std::string& message);
    void ResetView() override;

private:
    AUTHORED_REF_AS(continueButton, ButtonViewElement, m_continueButton)
    AUTHORED_REF_AS(processingElement, ProcessingElement, m_processingElement)
    AUTHORED_REF_AS(messageText, Label, m_messageText)
};

/// Shown in place of the login screen when the module was handed a session.
class SessionRestoreController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnSessionRestored;
    /// True when the user left with Back, false after Continue on the failure message.
    Event<bool> OnSessionRestoringFailed;

    void Initialize(const qel3::SessionData& session);
    void DisableModule();
    SessionRestoreView& View() const { return *m_sessionRestoreView; }

private:
    void DisableView();
    void Unsubscribe();
    void OnRestored();
    void OnFailed();
    void OnContinueButtonPressed();
    void OnBack();

    AUTHORED_REF_AS(sessionRestoreView, SessionRestoreView, m_sessionRestoreView)
    std::shared_ptr<SessionRestoreModel> m_model;
};

} // namespace orbisk
