#pragma once

#include "hub/shell/flows/accounts/accounts_state.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <functional>
#include <string>

namespace orbisk {

namespace qel3 {
class IAuth;
struct LoginingInFailedArgs;
} // namespace qel3

class BannerManager;
struct AuthenticationCompleteArgs;

/// Signing in, the chain of loads that follows it, registering, signing out and switching the user, and the pupil's
/// own profile page. The hub owns one; pages reach it through `Current()`. Main thread only.
class AccountsFlow : public Owner {
public:
    explicit AccountsFlow(BannerManager& hub);
    ~AccountsFlow() override;

    /// That of the running hub; null while there is none.
    static AccountsFlow* Current();

    /// The chain of loads after a sign-in is running.
    bool IsVistalBusy() const { return m_state.is_vistal_busy; }
    /// That chain has completed for the present user. Apart from the one above: a second sign-in runs the chain again
    /// while the first pupil's figures still stand.
    bool IsVistalLoggedIn() const { return m_state.m_is_vistal_logged_in; }

    /// Subscribes to the sign-in forms, the menu's sign-out and change of profile, and the authentication service;
    /// called once, when the hub starts.
    void Wire();
    void NewOnLoginPressed(const std::string& name, const std::string& pass);
    void OnCheckExistUsernameCallback(const std::string& username, bool isNotExist);
    void SelfPupilDataSuccess_ForLogin();
    void SelfPupilDataFailed_ForLogin();
    void DoLoggedIn(qel3::IAuth& auth);
    void DoSessionRestored(qel3::IAuth& auth);
    void DoLoginFailed(const qel3::LoginingInFailedArgs& args);
    Task LoadVistalLoginDataRoutine();
    void StartWelcome();
    void StopWelcomeRoutine();
    void LoadAtlasFromBundle();
    /// False, after showing why where there is a reason to show, while no login or registration may start.
    bool CheckIfCanLoginOrRegistration();
    void OnAuthenticationComplete(const AuthenticationCompleteArgs& args);
    void DestroyAuthenticationUI();
    /// Not nested: one unblock ends any number of blocks.
    void BlockVistalControllers();
    void UnblockVistalControllers();
    void OnLoginGuestHemlor();
    void OnLoginCloseHemlor();
    void OnLoginEscMenuPressed();
    void OnShowEscMenu();
    void OnFacebookPressed();
    void OnAbortWaitingLogin();
    /// Signs out, or drops the session when the server cannot be reached.
    void DoInternalLogout();
    void ShowChangeProfile();
    void DoShowChangeProfile();
    /// After the hub has entered or left the island game: the login form's title and the top bar's profile button.
    void ShowTervanMode(bool isTervan);
    void OnAuthenticalUILoginComplete();
    void SetWaitingBeforeVistalLoadRoutine(std::function<Task()> routine);
    /// For a login that the hub starts by itself: they hand the service's events back to the usual handlers.
    void OnAutoLoginComplete(qel3::IAuth& auth);
    void OnAutoLoginFailed(const qel3::LoginingInFailedArgs& args);
    void LoggedInFailed();
    void OnExperienceLoaded();
    void ShowAuthenticalUI();

    void OnOpenRigistrationHemlor();
    void OnRegistrationCloseHemlor();
    void OnRegistrationPressedHemlor(const std::string& name, const std::string& pass);
    void OnRegistrationCompleteCallback(const std::string& username, bool isOk);
    void OnRegistrationPasswordChanged(const std::string& pass);
    void OnRegistrationRePasswordChanged(const std::string& repass);
    /// The form's show-complete and username edits need nothing of the hub.
    void OnRegistrationShowCompleteHemlor() {}
    void OnRegistrationLoginChanged(const std::string& /*username*/) {}
    void SendDutyLevelEventAfterRegistaration();
    void SendDutyToMe(const std::string& schoolUUID);
    void WrongSchoolLogout();
    /// Asks the pupil first.
    void Logout();
    Task LogoutRoutine();
    void ForceLogout();
    void FastLogout();
    void DoLogout();
    void SwitchUser();
    void ManualLogout();
    void FastLogoutAndVistlClose();
    void OnLogoutPressed() { Logout(); }
    /// The profile menu's entry.
    void OnProfileLogoutPressed() { Logout(); }
    /// Takes the close button off the login form; the pupil then has to sign in.
    void SetOffLoginCloseButton();
    /// For a registration's login that a host follows itself.
    void OnRegistrationLoginComplete(qel3::IAuth& auth);
    void OnRegistrationLoginFailed(const qel3::LoginingInFailedArgs& args) { DoLoginFailed(args); }

    // The steps of the chain after a sign-in, and of signing out; the hub's own functions of these names forward here.
    void AutoLoginEnd();
    void OnProcessingPanelHideComplete();
    void OnInfoLoadedSeccess();
    void OnInfoLoadedFailed();
    void PupilProfileLoadSeccess();
    void SubjectsLoadSeccess();
    void NewGamesLoadedSeccess();
    void NewReportCardLoadedSeccess();
    void LoggedInComplete();
    /// Any stage but the first failed: the pupil is signed out.
    void PupilProfileLoadFailedHandler();
    Task WelcomeRoutine();
    void Registration_SelfPupilDataSuccess();
    void DoLogoutYesPressed();
    void DoLogoutNoPressed();
    /// Withdraws the sign-out question, and only that one.
    void YesNoLogoutComplete();
    /// The switch-user question asks as the sign-out one does, with handlers of its own.
    void DoSwitchUserYesPressed();
    void DoSwitchUserNoPressed();
    /// Withdraws the switch-user question, and only that one.
    void YesNoSwitchUserComplete();
    Task SwitchUserRoutine();

private:
    void ShowSchoolSelector();
    void WireRegistrationForm();

    BannerManager& m_hub;
    AccountsState m_state;
};

} // namespace orbisk
