/*
 * Gives the rest of the program one place on the hub to call for restoring, saving and dropping a
 * session, and passes each call unchanged to the session flow. Results come back as the flow gave
 * them, and no state is kept here. The flow must therefore exist before the first call. At
 * start-up the calls run in a fixed order: look for a session, raise the blocker if one is to be
 * restored, then announce the first server.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/session/session_flow.h"

// The hub's face of the session flow, which lives in flows/session/.

namespace orbisk {

// Null while there is no hub, so code that may run before or after the hub's life must test the
// result.
SessionFlow* SessionFlow::Current()
{
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Session() : nullptr;
}

// Start-up asks this first, and on false goes directly to OnAutoLoginBySessionFailedHandler
// without calling FirstServerSet.
bool BannerManager::CheckIfAnySessionExist()
{
    return m_session->CheckIfAnySessionExist();
}

// Start-up calls this before FirstServerSet, and only if IsNeedRestoreSession is true.
void BannerManager::StartFirstServerSetBlocker()
{
    m_session->StartFirstServerSetBlocker();
}

void BannerManager::OffFirstServerSetBlocker()
{
    m_session->OffFirstServerSetBlocker();
}

void BannerManager::FirstServerSet()
{
    m_session->FirstServerSet();
}

std::string BannerManager::GetRestoreServerName() const
{
    return m_session->GetRestoreServerName();
}

void BannerManager::SaveCurrentServer()
{
    m_session->SaveCurrentServer();
}

void BannerManager::SaveCurrentSession()
{
    m_session->SaveCurrentSession();
}

void BannerManager::DeleteCurrentSession()
{
    m_session->DeleteCurrentSession();
}

void BannerManager::RestoreSessionIfNeed()
{
    m_session->RestoreSessionIfNeed();
}

void BannerManager::RestoreCurrentSession()
{
    m_session->RestoreCurrentSession();
}

void BannerManager::SelfPupilDataSuccess_ForAutoSession()
{
    m_session->SelfPupilDataSuccess_ForAutoSession();
}

void BannerManager::SelfPupilDataFailed_AutoSession()
{
    m_session->SelfPupilDataFailed_AutoSession();
}

void BannerManager::OnSessionRestoringFailed(const qel3::LoginingInFailedArgs& args)
{
    m_session->OnSessionRestoringFailed(args);
}

bool BannerManager::DropAbandonedRestore()
{
    return m_session->DropAbandonedRestore();
}

bool BannerManager::CheckIsRightSchool()
{
    return m_session->CheckIsRightSchool();
}

void BannerManager::ShowWrongSchoolMessage()
{
    m_session->ShowWrongSchoolMessage();
}

bool BannerManager::TryingShowDemoSchoolMessage()
{
    return m_session->TryingShowDemoSchoolMessage();
}

// Also reached at start-up when no session was found at all, so whatever handles it must not count
// on a restore having begun.
void BannerManager::OnAutoLoginBySessionFailedHandler()
{
    m_session->OnAutoLoginBySessionFailedHandler();
}

void BannerManager::RestoreSessionAbort()
{
    m_session->RestoreSessionAbort();
}

void BannerManager::RestoreSessionBlockerMissClickPressed()
{
    m_session->RestoreSessionBlockerMissClickPressed();
}

void BannerManager::OnRestoreSessionAbortYesPressed()
{
    m_session->OnRestoreSessionAbortYesPressed();
}

void BannerManager::OnRestoreSessionAbortNoPressed()
{
    m_session->OnRestoreSessionAbortNoPressed();
}

void BannerManager::YesNoRestoreSessionAbortComplete()
{
    m_session->YesNoRestoreSessionAbortComplete();
}

void BannerManager::TimeOutRestoreSessionMissClickPressed()
{
    m_session->TimeOutRestoreSessionMissClickPressed();
}

void BannerManager::DoWrongSchoolMessageYesPressed()
{
    m_session->DoWrongSchoolMessageYesPressed();
}

void BannerManager::DoDemoSchoolMessageYesPressed()
{
    m_session->DoDemoSchoolMessageYesPressed();
}

void BannerManager::RestoreGameOptionsFromSession(const qel3::SessionData& session)
{
    m_session->RestoreGameOptionsFromSession(session);
}

// Hands on the flow's reference without a copy; take a copy if the text must outlast a change in
// the flow.
const std::string& BannerManager::GetSessionOptions() const
{
    return m_session->GetSessionOptions();
}

void BannerManager::SetNeedRestoreSession(bool isNeeded)
{
    m_session->SetNeedRestoreSession(isNeeded);
}

bool BannerManager::IsNeedRestoreSession() const
{
    return m_session->IsNeedRestoreSession();
}

// Not a coroutine itself: it returns the flow's task, and the caller has to deal with that task as
// if it had asked the flow directly.
Task BannerManager::CheckUpdate()
{
    return m_session->CheckUpdate();
}

bool BannerManager::IsUpdateVersion()
{
    return m_session->IsUpdateVersion();
}

void BannerManager::OnCheckUpdateCompleteUpToDate()
{
    m_session->OnCheckUpdateCompleteUpToDate();
}

void BannerManager::OnCheckUpdateCompleteNeedUpdate()
{
    m_session->OnCheckUpdateCompleteNeedUpdate();
}

void BannerManager::OnCheckUpdateFailed()
{
    m_session->OnCheckUpdateFailed();
}

void BannerManager::CheckUpdateClosePressed()
{
    m_session->CheckUpdateClosePressed();
}

void BannerManager::CheckUpdateUpdatePressed()
{
    m_session->CheckUpdateUpdatePressed();
}

} // namespace orbisk
