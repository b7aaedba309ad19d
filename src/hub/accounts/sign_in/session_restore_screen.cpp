/*
 * Restores the given session through Auth and reports the result to the listeners of
 * SessionRestoreController. The model turns Auth's two events into its own pair; the controller
 * passes success straight on, but on failure shows a message and waits for the continue button.
 * Its failure event carries true when the user went back and false when they continued. Each way
 * out hides the view and detaches from the model before raising, so listeners find the screen
 * already closed.
 */
#include "hub/accounts/sign_in/session_restore_screen.h"

#include "core/service/auth.h"
#include "scene/widgets/label.h"

namespace orbisk {

using qel3::Auth;

void SessionRestoreModel::Initialize(const qel3::SessionData& session)
{
    // Both handlers are in place before the request, so a result raised inside RestoreSession is
    // caught.
    Auth::Instance().OnSessionRestored.Add(this, &SessionRestoreModel::OnRestored);
    Auth::Instance().OnSessionRestoringFailed.Add(this, &SessionRestoreModel::OnFailed);
    Auth::Instance().RestoreSession(session);
}

void SessionRestoreModel::UnsubscribeFromAuth()
{
    Auth::Instance().OnSessionRestored.Remove(this, &SessionRestoreModel::OnRestored);
    Auth::Instance().OnSessionRestoringFailed.Remove(this, &SessionRestoreModel::OnFailed);
}

void SessionRestoreModel::OnRestored(qel3::IAuth&)
{
    // One result ends both subscriptions, so later restores through Auth do not reach this model.
    UnsubscribeFromAuth();
    SessionRestored.Raise();
}

void SessionRestoreModel::OnFailed(const qel3::LoginingInFailedArgs&)
{
    UnsubscribeFromAuth();
    SessionRestoringFailed.Raise();
}

void SessionRestoreView::EnableMessageMode(const std::string& message)
{
    m_processingElement->Pause();
    m_messageText->SetText(message);
    EnableLayoutGroupByID(1);
}

void SessionRestoreView::ResetView()
{
    m_messageText->SetText({});
}

void SessionRestoreController::Initialize(const qel3::SessionData& session)
{
    Header().Initialize(GetText("auth_session_restore_header_text"), false);
    Header().BackButton().Pressed.AddUnique(this, &SessionRestoreController::OnBack);
    Header().View().Enable();
    m_sessionRestoreView->Localize(GetLocaleProvider());
    m_model = Make<SessionRestoreModel>();
    m_model->SessionRestored.Add(this, &SessionRestoreController::OnRestored);
    m_model->SessionRestoringFailed.Add(this, &SessionRestoreController::OnFailed);
    m_model->Initialize(session);
}

void SessionRestoreController::DisableModule()
{
    DisableView();
    Unsubscribe();
}

void SessionRestoreController::DisableView()
{
    m_sessionRestoreView->ResetView();
    m_sessionRestoreView->Disable();
}

// Detaches from the model only; a restore already requested is not cancelled.
void SessionRestoreController::Unsubscribe()
{
    if (!m_model)
        return;
    m_model->SessionRestored.Remove(this, &SessionRestoreController::OnRestored);
    m_model->SessionRestoringFailed.Remove(this, &SessionRestoreController::OnFailed);
}

void SessionRestoreController::OnRestored()
{
    // Without a listener the view stays up, as nothing would take over from it.
    if (OnSessionRestored.IsEmpty())
        return;
    DisableView();
    Unsubscribe();
    OnSessionRestored.Raise();
}

void SessionRestoreController::OnFailed()
{
    m_sessionRestoreView->EnableMessageMode(GetText("auth_session_restore_fail"));
    // Nothing is raised yet: the failure goes out when continue or back is pressed.
    m_sessionRestoreView->ContinueButton().Pressed.AddUnique(this, &SessionRestoreController::OnContinueButtonPressed);
}

void SessionRestoreController::OnContinueButtonPressed()
{
    if (OnSessionRestoringFailed.IsEmpty())
        return;
    DisableView();
    Unsubscribe();
    OnSessionRestoringFailed.Raise(false);
}

void SessionRestoreController::OnBack()
{
    // The shared header stays tied to this handler; it acts only while the root listens.
    if (OnSessionRestoringFailed.IsEmpty())
        return;
    DisableView();
    Unsubscribe();
    OnSessionRestoringFailed.Raise(true);
}

} // namespace orbisk
