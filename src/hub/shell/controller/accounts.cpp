/*
 * Passes sign-in, registration and sign-out calls made on the hub to the flow that `m_accounts`
 * owns, so that callers need not know the flow's type. Arguments go through unaltered and results
 * come straight back; nothing is queued, checked or caught on the way, so an exception in the flow
 * reaches the caller. The one piece of state kept on the hub itself is `is_tervan`. `m_accounts`
 * is a const pointer set during the hub's construction and used without a null check, so members
 * initialised before it must not call these methods from their constructors.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/accounts/accounts_flow.h"

// The hub's face of the accounts flow, which lives in flows/accounts/.

namespace orbisk {

// Looks the hub up on every call and caches nothing, so the answer follows whichever hub is
// current, and is null while there is none. The hub owns the flow: the pointer is borrowed and
// must not be kept beyond the hub's life.
AccountsFlow* AccountsFlow::Current()
{
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Accounts() : nullptr;
}

// Both strings go by reference and the hub keeps no copy of them, so the password is not held at
// this layer.
void BannerManager::NewOnLoginPressed(const std::string& name, const std::string& pass)
{
    m_accounts->NewOnLoginPressed(name, pass);
}

// The flag is negative and is passed on without inversion: true stands for a name that does not
// exist, false for one that does.
void BannerManager::OnCheckExistUsernameCallback(const std::string& username, bool isNotExist)
{
    m_accounts->OnCheckExistUsernameCallback(username, isNotExist);
}

void BannerManager::SelfPupilDataSuccess_ForLogin()
{
    m_accounts->SelfPupilDataSuccess_ForLogin();
}

void BannerManager::SelfPupilDataFailed_ForLogin()
{
    m_accounts->SelfPupilDataFailed_ForLogin();
}

void BannerManager::DoLoggedIn(qel3::IAuth& auth)
{
    m_accounts->DoLoggedIn(auth);
}

void BannerManager::DoSessionRestored(qel3::IAuth& auth)
{
    m_accounts->DoSessionRestored(auth);
}

// `OnRegistrationLoginFailed` calls this too, so a change here affects failed sign-ins after
// registering as well as ordinary ones.
void BannerManager::DoLoginFailed(const qel3::LoginingInFailedArgs& args)
{
    m_accounts->DoLoginFailed(args);
}

// This is a plain function and not a coroutine: it hands over the flow's own `Task`, adding no
// frame or suspension point. The other methods here that return a `Task` work in the same way.
Task BannerManager::LoadVistalLoginDataRoutine()
{
    return m_accounts->LoadVistalLoginDataRoutine();
}

void BannerManager::StartWelcome()
{
    m_accounts->StartWelcome();
}

void BannerManager::StopWelcomeRoutine()
{
    m_accounts->StopWelcomeRoutine();
}

void BannerManager::LoadAtlasFromBundle()
{
    m_accounts->LoadAtlasFromBundle();
}

bool BannerManager::CheckIfCanLoginOrRegistration()
{
    return m_accounts->CheckIfCanLoginOrRegistration();
}

void BannerManager::OnAuthenticationComplete(const AuthenticationCompleteArgs& args)
{
    m_accounts->OnAuthenticationComplete(args);
}

void BannerManager::DestroyAuthenticationUI()
{
    m_accounts->DestroyAuthenticationUI();
}

void BannerManager::BlockVistalControllers()
{
    m_accounts->BlockVistalControllers();
}

void BannerManager::UnblockVistalControllers()
{
    m_accounts->UnblockVistalControllers();
}

void BannerManager::OnLoginGuestHemlor()
{
    m_accounts->OnLoginGuestHemlor();
}

void BannerManager::SetOffLoginCloseButton()
{
    m_accounts->SetOffLoginCloseButton();
}

void BannerManager::OnLoginCloseHemlor()
{
    m_accounts->OnLoginCloseHemlor();
}

void BannerManager::OnLoginEscMenuPressed()
{
    m_accounts->OnLoginEscMenuPressed();
}

void BannerManager::OnShowEscMenu()
{
    m_accounts->OnShowEscMenu();
}

void BannerManager::OnFacebookPressed()
{
    m_accounts->OnFacebookPressed();
}

void BannerManager::OnAbortWaitingLogin()
{
    m_accounts->OnAbortWaitingLogin();
}

void BannerManager::DoInternalLogout()
{
    m_accounts->DoInternalLogout();
}

void BannerManager::ShowChangeProfile()
{
    m_accounts->ShowChangeProfile();
}

void BannerManager::DoShowChangeProfile()
{
    m_accounts->DoShowChangeProfile();
}

void BannerManager::SetIsTervan(bool isTervan)
{
    // Stored before the flow is told, so that anything `ShowTervanMode` runs already gets the new
    // value from `IsTervan()`. With the two lines swapped, such code would still read the old
    // mode. An unchanged value is not filtered out: setting true twice calls the flow twice.
    is_tervan = isTervan;
    m_accounts->ShowTervanMode(isTervan);
}

void BannerManager::OnAuthenticalUILoginComplete()
{
    m_accounts->OnAuthenticalUILoginComplete();
}

void BannerManager::OnAutoLoginComplete(qel3::IAuth& auth)
{
    m_accounts->OnAutoLoginComplete(auth);
}

void BannerManager::OnAutoLoginFailed(const qel3::LoginingInFailedArgs& args)
{
    m_accounts->OnAutoLoginFailed(args);
}

void BannerManager::LoggedInFailed()
{
    m_accounts->LoggedInFailed();
}

void BannerManager::OnExperienceLoaded()
{
    m_accounts->OnExperienceLoaded();
}

bool BannerManager::IsVistalBusy() const
{
    return m_accounts->IsVistalBusy();
}

bool BannerManager::IsVistalLoggedIn() const
{
    return m_accounts->IsVistalLoggedIn();
}

void BannerManager::OnOpenRigistrationHemlor()
{
    m_accounts->OnOpenRigistrationHemlor();
}

void BannerManager::OnRegistrationCloseHemlor()
{
    m_accounts->OnRegistrationCloseHemlor();
}

void BannerManager::OnRegistrationPressedHemlor(const std::string& name, const std::string& pass)
{
    m_accounts->OnRegistrationPressedHemlor(name, pass);
}

// Success and failure share this one entry, told apart by `isOk` alone, so a caller must report
// both outcomes here.
void BannerManager::OnRegistrationCompleteCallback(const std::string& username, bool isOk)
{
    m_accounts->OnRegistrationCompleteCallback(username, isOk);
}

void BannerManager::OnRegistrationPasswordChanged(const std::string& pass)
{
    m_accounts->OnRegistrationPasswordChanged(pass);
}

void BannerManager::OnRegistrationShowCompleteHemlor()
{
    m_accounts->OnRegistrationShowCompleteHemlor();
}

void BannerManager::OnRegistrationLoginChanged(const std::string& username)
{
    m_accounts->OnRegistrationLoginChanged(username);
}

void BannerManager::OnRegistrationRePasswordChanged(const std::string& repass)
{
    m_accounts->OnRegistrationRePasswordChanged(repass);
}

void BannerManager::SendDutyLevelEventAfterRegistaration()
{
    m_accounts->SendDutyLevelEventAfterRegistaration();
}

void BannerManager::SendDutyToMe(const std::string& schoolUUID)
{
    m_accounts->SendDutyToMe(schoolUUID);
}

void BannerManager::WrongSchoolLogout()
{
    m_accounts->WrongSchoolLogout();
}

// `OnLogoutPressed` ends here as well, so both names follow the same path through the flow.
void BannerManager::Logout()
{
    m_accounts->Logout();
}

Task BannerManager::LogoutRoutine()
{
    return m_accounts->LogoutRoutine();
}

void BannerManager::ForceLogout()
{
    m_accounts->ForceLogout();
}

void BannerManager::FastLogout()
{
    m_accounts->FastLogout();
}

void BannerManager::DoLogout()
{
    m_accounts->DoLogout();
}

void BannerManager::SwitchUser()
{
    m_accounts->SwitchUser();
}

// Goes to the flow's own handler of this name and not through `Logout()` above, so a change made
// to that forward alone would not reach this button.
void BannerManager::OnProfileLogoutPressed()
{
    m_accounts->OnProfileLogoutPressed();
}

void BannerManager::ManualLogout()
{
    m_accounts->ManualLogout();
}

void BannerManager::FastLogoutAndVistlClose()
{
    m_accounts->FastLogoutAndVistlClose();
}

void BannerManager::OnRegistrationLoginComplete(qel3::IAuth& auth)
{
    m_accounts->OnRegistrationLoginComplete(auth);
}

void BannerManager::ShowAuthenticalUI()
{
    m_accounts->ShowAuthenticalUI();
}

// Private on the hub, unlike the other forwards here, so outside code cannot end an automatic
// sign-in through the hub.
void BannerManager::AutoLoginEnd()
{
    m_accounts->AutoLoginEnd();
}

void BannerManager::OnProcessingPanelHideComplete()
{
    m_accounts->OnProcessingPanelHideComplete();
}

// The success handlers from here on follow the order of the loads: info, pupil profile, subjects,
// games, report card, then `LoggedInComplete`. The hub does not record which stage has run, so a
// call made out of turn is passed on like any other.
void BannerManager::OnInfoLoadedSeccess()
{
    m_accounts->OnInfoLoadedSeccess();
}

void BannerManager::OnInfoLoadedFailed()
{
    m_accounts->OnInfoLoadedFailed();
}

void BannerManager::PupilProfileLoadSeccess()
{
    m_accounts->PupilProfileLoadSeccess();
}

void BannerManager::SubjectsLoadSeccess()
{
    m_accounts->SubjectsLoadSeccess();
}

void BannerManager::NewGamesLoadedSeccess()
{
    m_accounts->NewGamesLoadedSeccess();
}

void BannerManager::NewReportCardLoadedSeccess()
{
    m_accounts->NewReportCardLoadedSeccess();
}

void BannerManager::LoggedInComplete()
{
    m_accounts->LoggedInComplete();
}

void BannerManager::PupilProfileLoadFailedHandler()
{
    m_accounts->PupilProfileLoadFailedHandler();
}

Task BannerManager::WelcomeRoutine()
{
    return m_accounts->WelcomeRoutine();
}

void BannerManager::Registration_SelfPupilDataSuccess()
{
    m_accounts->Registration_SelfPupilDataSuccess();
}

// The answer and the later completion arrive as separate calls, and the hub does not remember
// which button was pressed between them.
void BannerManager::DoLogoutYesPressed()
{
    m_accounts->DoLogoutYesPressed();
}

void BannerManager::DoLogoutNoPressed()
{
    m_accounts->DoLogoutNoPressed();
}

void BannerManager::YesNoLogoutComplete()
{
    m_accounts->YesNoLogoutComplete();
}

void BannerManager::DoSwitchUserYesPressed()
{
    m_accounts->DoSwitchUserYesPressed();
}

void BannerManager::DoSwitchUserNoPressed()
{
    m_accounts->DoSwitchUserNoPressed();
}

void BannerManager::YesNoSwitchUserComplete()
{
    m_accounts->YesNoSwitchUserComplete();
}

Task BannerManager::SwitchUserRoutine()
{
    return m_accounts->SwitchUserRoutine();
}

void BannerManager::SetWaitingBeforeVistalLoadRoutine(std::function<Task()> routine)
{
    // The parameter is already this method's own copy, so moving it spares a second copy of the
    // callable and its captures. An empty function is passed on unchecked.
    m_accounts->SetWaitingBeforeVistalLoadRoutine(std::move(routine));
}

} // namespace orbisk
