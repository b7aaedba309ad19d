#pragma once

#include "hub/shell/content_type.h"
#include "hub/shell/hub_events.h"
#include "platform/http/http_fwd.h"
#include "scene/objects/component.h"
#include "scene/objects/templates.h"

namespace orbisk {

namespace qel3 {
template <class Payload>
class JsonContainer;
class GameDescriptionData;
class IServerMaintenanceSchedule;
class ServerInfo;
class SessionData;
struct ServerMaintenanceStatusChangedArgs;
struct LoginingInFailedArgs;
class IStudySubjects;
class SchoolDataPayload;
class StudySubjectPayload;
class TaskContainer;
class TicketPayload;
struct QELStringPair;
} // namespace qel3

class Deferred;
class OnScreenKeyboard;
class GameItemBase;
class SpriteAtlas;
class TemplateGamePreview;
class VistalEscMenu;
class AccountsFlow;
class CatalogueFlow;
class SchoolItemBase;
struct AuthenticationCompleteArgs;
struct SelectorItemData;
namespace qel3 {
class IAuth;
} // namespace qel3
enum class ScreenOrientation;
class HubFacts;
class HubPanels;
class PanelSlot;
template <class T>
class PanelOf;
class YesNoPanelUI;
class ProcessingPanelUI;
class ProfilePanelUI;
class ReportCardPanelUI;
class GamesViewPanelUI;
class TasksViewPanelUI;
class ChangeProfilePanelUI;
class RegistrationPanelUI;
class NoServerConectionPanelUI;
class BannerTopPanelUI;
class LeavingFlow;
class ReportCardFlow;
class MaintenanceFlow;
class NavigationFlow;
class SchoolSwitchFlow;
class SessionFlow;
class ShopFlow;
class TasksFlow;
class DetailsFlow;

/// The hub's controller: it finds and wires the panels, and moves the pupil between them. Main thread only.
///
/// Each section below is one flow, a class of its own in flows/ that owns its state, subscriptions and tasks; its
/// section here is one-line forwards in controller/, so that every name stays callable on the hub, and what each does
/// is said once, where its flow declares it.
class BannerManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;
    using QueryPairs = std::vector<qel3::QELStringPair>;

    static constexpr char ZENTOR_TECH_NAME_KEY[] = "zentor";

    SCENE_INSTANCE(BannerManager)

    BannerManager();
    ~BannerManager() override;

    /// The setting "hub.debug_log" switches it on too.
    AUTHORED(bool, BannerManagerDebugLog)
    AUTHORED_TEXT(m_common_hud_version, "v1.01")
    /// Where the options page is written, which is built when it is first opened.
    AUTHORED_REF_AS(options, Deferred, m_options)
    /// Where the on-screen keyboard is written. It is raised by the inputs that carry an `AutoKeyboardComponent`, while
    /// touch input is on, and built when it is first raised.
    AUTHORED_REF_AS(keyboard, Deferred, m_keyboard)
    /// What a list shows while it loads.
    AUTHORED_TEMPLATE(loadingIndicatorTemplate)
    /// The row of the shared drop-down list, which that list holds itself; null while the hub has no such list.
    QQmlComponent* GetFilterItemTemplate() const;

    /// What opens and closes the options page; built first if need be, and null if the hub has none.
    VistalEscMenu* EscMenu() const;
    /// Null until it has been built.
    VistalEscMenu* BuiltEscMenu() const;
    /// Where the options page is written; null if the hub has none.
    Deferred* OptionsStandIn() const;
    /// Built first if need be; null if the hub has none.
    OnScreenKeyboard* Keyboard() const;
    /// Null until it has been built.
    OnScreenKeyboard* BuiltKeyboard() const;

    // banner_manager.cpp: what every page may ask for

    bool IsTervan() const { return is_tervan; }
    bool IsVistalOpen() const;
    bool IsVistalOpenFromLogin() const;
    void SetIsVistalOpenFromLogin(bool isOpen);
    bool IsCurrentServerReachable() const { return m_isCurrentServerReachable; }
    void SetIsCurrentServerReachable(bool isReachable);
    void SetNeedRestoreSession(bool isNeeded);
    bool IsNeedRestoreSession() const;
    const std::string& GetCommonHudVersion() const { return m_common_hud_version; }

    /// The language in which to read the server's texts, such as "uk".
    std::string GetLanguage() const;
    /// `GetLanguage()` of the hub that runs, or "en" while there is none.
    static std::string CurrentLanguage();

    /// Null, with an error in the log, until it has arrived after a sign-in.
    std::shared_ptr<const SpriteAtlas> GetIconAtlas() const;
    void GetAtlasFromCallback(std::shared_ptr<const SpriteAtlas> atlas);
    void FailAtlasFromCallback(const std::string& name);

    /// Finds out which currencies the pupil's schools use.
    void InitSchoolCurrency();
    bool IsSCHexist() const { return m_isSCHExist; }
    bool IsDMDexist() const { return m_isDMDExist; }
    std::shared_ptr<qel3::SchoolDataPayload> GetSelectSchool() const;

    /// Whether a panel that holds the keyboard, such as a question, is showing or fading out.
    bool IsDialogOpen() const;
    /// Shows the busy panel without its abort button.
    void ShowBusy();
    /// Logs `text`, or `AtNow(text)`, if the debug switch is on.
    void DebugLog(std::string_view text) const;
    void DebugLogNow(std::string_view text) const;

    /// The hub's panels, a field for each screen of its table that has one (controller/hub_panels.h).
    HubPanels& Panels() const { return *m_panels; }
    /// Some of those fields by themselves. Include the panel's own header to use more than a `PanelSlot` offers.
    PanelOf<YesNoPanelUI>& GetYesNoPanel() const;
    PanelOf<ProcessingPanelUI>& GetProcessingPanel() const;
    PanelOf<ProfilePanelUI>& GetProfilePanel() const;
    PanelOf<ReportCardPanelUI>& GetReportCardPanel() const;
    PanelOf<GamesViewPanelUI>& GetGamesViewPanel() const;
    PanelOf<TasksViewPanelUI>& GetTasksViewPanel() const;
    PanelOf<ChangeProfilePanelUI>& GetChangeProfilePanel() const;
    PanelOf<RegistrationPanelUI>& GetRegistrationPanel() const;
    PanelOf<NoServerConectionPanelUI>& GetNoServerConectionPanel() const;
    /// The top bar, under each of its three names.
    PanelOf<BannerTopPanelUI>& GetTopPanel() const;
    PanelOf<BannerTopPanelUI>& GetTopPanelUI() const;
    PanelOf<BannerTopPanelUI>& GetBannerTopPanel() const;
    /// What pages read of the hub itself (flows/hub_facts.h).
    const HubFacts& Facts() const { return *m_facts; }
    /// Closing pages, the top bar's buttons, and where the pages stand (flows/navigation/).
    NavigationFlow& Navigation() const { return *m_navigation; }
    /// The session resumed at start, its files, and the update check before it (flows/session/).
    SessionFlow& Session() const { return *m_session; }
    /// The school last picked, selecting it, and the lost connection's close (flows/school_switch/).
    SchoolSwitchFlow& SchoolSwitch() const { return *m_schoolSwitch; }
    /// The selected server's maintenance, whether it answers, and its waits (flows/maintenance/).
    MaintenanceFlow& Maintenance() const { return *m_maintenance; }
    /// Quitting, links, other applications and tutoring lessons (flows/leaving/).
    LeavingFlow& Leaving() const { return *m_leaving; }
    /// Signing in and out, registering, and the loads after a sign-in (flows/accounts/).
    AccountsFlow& Accounts() const { return *m_accounts; }
    /// The catalogue of games and books, its single entries, and the subjects (flows/catalogue/).
    CatalogueFlow& Catalogue() const { return *m_catalogue; }
    /// The shop of goods, and what its pages ask of the hub (flows/shop/).
    ShopFlow& Shop() const { return *m_shop; }
    /// The report card: its opening and loads, the subject selected on it, what stands beside it and the filters
    /// (flows/report_card/).
    ReportCardFlow& ReportCard() const { return *m_reportCard; }
    /// The tasks page and the loads of an entry's tasks (flows/tasks/).
    TasksFlow& Tasks() const { return *m_tasks; }
    /// What opens over a page, and the title that the page gets back (flows/details/).
    DetailsFlow& Details() const { return *m_details; }

    // session.cpp: the face of `Session()`, answered by `SessionFlow` (flows/session/session_flow.h)

    bool CheckIfAnySessionExist();
    void StartFirstServerSetBlocker();
    void OffFirstServerSetBlocker();
    void FirstServerSet();
    std::string GetRestoreServerName() const;
    void SaveCurrentServer();
    void SaveCurrentSession();
    void DeleteCurrentSession();
    void RestoreSessionIfNeed();
    void RestoreCurrentSession();
    void SelfPupilDataSuccess_ForAutoSession();
    void SelfPupilDataFailed_AutoSession();
    void OnSessionRestoringFailed(const qel3::LoginingInFailedArgs& args);
    bool DropAbandonedRestore();
    bool CheckIsRightSchool();
    void ShowWrongSchoolMessage();
    bool TryingShowDemoSchoolMessage();
    void OnAutoLoginBySessionFailedHandler();
    void RestoreSessionAbort();
    void RestoreSessionBlockerMissClickPressed();
    void OnRestoreSessionAbortYesPressed();
    void OnRestoreSessionAbortNoPressed();
    void YesNoRestoreSessionAbortComplete();
    void TimeOutRestoreSessionMissClickPressed();
    void DoWrongSchoolMessageYesPressed();
    void DoDemoSchoolMessageYesPressed();
    void RestoreGameOptionsFromSession(const qel3::SessionData& session);
    const std::string& GetSessionOptions() const;
    Task CheckUpdate();
    bool IsUpdateVersion();
    void OnCheckUpdateCompleteUpToDate();
    void OnCheckUpdateCompleteNeedUpdate();
    void OnCheckUpdateFailed();
    void CheckUpdateClosePressed();
    void CheckUpdateUpdatePressed();

    // maintenance.cpp: the face of `Maintenance()`, answered by `MaintenanceFlow`
    // (flows/maintenance/maintenance_flow.h)

    bool IsMaintenanceNow() const;
    void CheckMaintenanceInfo();
    void DoChangeServer(const qel3::ServerInfo& newServer);
    void ConnectServerWaitingOn();
    void ConnectServerWaitingOff();
    void OnAbortConnectServer();
    void OnServerLostConnection(const HttpRequestPtr& request);
    void OnServerFindConnection();
    void ShowServerConectionProblem();
    /// The server has refused a request for `seconds`: the sign-in forms count them down.
    void DoOnRegistrationLog(int seconds);
    void StartWaitWindowForTime(int waitTime);
    void StartWaitingAfterSchoolSelected(int waitTime);
    void StopWaitWindowRoutine();
    bool CheckIfWaitingForTime();
    bool CheckIfWaitingAfterSelectSchool();
    int CurrentWaitErrorTime() const;
    int CurrentTimeAfterSelectSchool() const;
    void SubscribeNoServerConnection();
    void UnsubscribeNoServerConnection();
    void SetupNoServerConnection();
    void ResetNoServerConnection();
    void MaintenanceScheduleLoadedSuccess(qel3::IServerMaintenanceSchedule& schedule);
    void MaintenanceScheduleLoadingFailed();
    void OnMaintenanceStatusChanged(const qel3::ServerMaintenanceStatusChangedArgs& args);

    // leaving.cpp: the face of `Leaving()`, answered by `LeavingFlow` (flows/leaving/leaving_flow.h)

    void Quit();
    void OnQuitYesPressed();
    void OnQuitNoPressed();
    void YesNoQuitComplete();
    void OpenURLWithWarningMessage(std::string url);
    void RunWithWarningMessage(GamePtr entry);
    void TellLinkNotOpened();
    bool CanStartAnotherApp() const;
    void StartAnotherApp();
    bool CanLostFocus() const;
    void StartLostFocus();
    void AttentionZentorLessonRun(std::string lessonContainerName);
    void CheckZentorStatus();
    void OnZentorLessonYesPressed();
    void OnZentorLessonNoPressed();
    void YesNoZentorLessonComplete();
    const std::string& ZentorLessonUUID() const;
    const std::string& ZentorLessonContainerName() const;
    void SetZentorLessonContainerName(std::string name);
    void ShowSqueezeOutAttention();
    void SqueezeOutOkPressed();
    void OnOpenURLYesPressed();
    void OnOpenURLNoPressed();
    void YesNoOpenURLComplete();
    void OnEscMenuOptionsPressed();
    void OnEscMenuExitPressed();

    // school_switch.cpp: the face of `SchoolSwitch()`, answered by `SchoolSwitchFlow`
    // (flows/school_switch/school_switch_flow.h)

    void DoOnSelectSchoolPressed(SchoolItemBase& row);
    void SelectNewSchool(const qel3::ServerInfo* school);
    void ReselectSchool();
    void DoOnRefreshSchoolPressed() {}
    void OnNoServerConnectionCloseHemlor();
    void OnNoServerConnectionShowHemlor();

    // navigation.cpp: the face of `Navigation()`, answered by `NavigationFlow` (flows/navigation/navigation_flow.h):
    // closing pages, the top bar's buttons, and where the pages stand

    void HideAllPanels();
    bool IsTopPanelOnly() const;
    void VistalClose();
    Task VistalCloseCoroutine();
    void OnProfileMissClickPressed();
    /// The task that is opening a page, or an empty handle.
    const TaskHandle& GetProcessingRoutine() const;

    void OnBannerTopProfilePressed();
    void OnBannerTopProfileNotLoggedInPressed();
    void OnBannerTopBackPressed();
    void OnBannerTopLoginPressed();
    void OnBannerTopEscPressed();
    void ShowTopPanelWithProfile();
    void ShowProfileButtonPressed();
    void ShowLogin();
    void ShowAuthenticalUI();
    void OnOptionsPressed();
    void ShowEscMenu();
    void CloseMainBackPanel();

    void OnCheckDeviceOrientation(ScreenOrientation orientation);
    /// The login form calls these as it shows and hides. The hub keeps the screen's orientation as it is.
    void SetVistalScreenOrientationForMobile() {}
    void BackToOriginScreenOrientationAfterVistalForMobile() {}
    void UpdateGamesTableViewOrientation();
    Task UpdateTableViewOrientationCoroutine();
    void UpdateProfilePanelOrientation();
    void UpdateReportCardOrientation();
    void ConnectPanelsToReportCardPanel();

    /// Opens the shared drop-down list with `items` at `parent_widget` (selector_placement.cpp).
    void CreateOmniSelector(const QQuickItem& parent_widget, std::vector<std::shared_ptr<SelectorItemData>> items);

    // catalogue.cpp: the face of `Catalogue()`, answered by `CatalogueFlow` (flows/catalogue/catalogue_flow.h)

    void ShowMoreGames(bool controlProcessingPanel);
    void MoreGameUpdate(bool controlProcessingPanel);
    void OnProfileGamesPressed();
    void OnProfileSchoolBooksPressed();
    void OnProfileIslandPressed();
    void OnZentorPressed();
    void SetIsIslandPanelNeed(bool isNeeded);
    std::shared_ptr<qel3::IStudySubjects> GetAllSubjects() const;
    void SetAllSubjects();
    void SubjectsLoadedSeccess(bool controlProcessingPanel);
    void SubjectsLoadedFailed(bool controlProcessingPanel);
    void GamesLoadedSeccess(bool controlProcessingPanel);
    void GamesLoadedFailed(bool controlProcessingPanel);
    /// The games' view has shown; nothing waits for it.
    void OnTableViewShowComplete() {}
    Task ShowMoreGameCoroutine();
    Task LoadGameDataPlayerProfileCoroutine();
    void OnSignedOut();
    void ShowThePupilOnOpenPages();

    // details.cpp: the face of `Details()`

    void ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview);
    void OnBannerTableViewGameClickPressed(GameItemBase& cell);
    void OnGameDetailPressed(const GamePtr& game);
    void OnGameDetailPressedFromTaskDetails(const GamePtr& game);
    void OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task);
    void OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket);
    void ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart);
    bool CloseDetail();
    bool IsDetailVisible() const;
    void OnDescriptionGameInfoHideComplete();
    void OnDetailTaskInfoHideComplete();
    void OnDetailZentorTicketHideComplete();

    // report_card.cpp: the face of `ReportCard()`: opening it, and the selected subject

    void OnProfileReportCardPressed();
    void OnStatusPanelShowReportCardPressed();
    bool IsReportCardPanelVisible() const;
    /// The card's fades; nothing waits for them.
    void OnReportCardHideStart() {}
    void OnReportCardShowComplete() {}
    /// Ends the wait, and says that the server cannot be reached.
    void LoadDataFailed();
    /// The loads behind it, each after the one before: the subjects, the games, the pupil's own rewards, the card.
    void ReportCardLoadedSeccess_0();
    void ReportCardLoadedSeccess_1();
    void ReportCardLoadedSeccess_2();
    void ReportCardLoadedSeccess();
    /// A load of that chain has failed: each runs `LoadDataFailed`.
    void ReportCardLoadedFailed_0();
    void ReportCardLoadedFailed_1();
    void ReportCardLoadedFailed_2();
    void ReportCardLoadedFailed();
    Task ShowNewReportCardCoroutine();
    void OnReportCardSubjectPressed(SubjectPtr subject);
    Task OnReportCardSubjectPressedCoroutine(SubjectPtr subject);
    /// 0 and null while none is selected.
    int GetCurrentSelectedSubjectId() const;
    SubjectPtr GetCurrentSelectedSubject() const;
    void SetCurrentSelectedSubject(SubjectPtr subject);
    void ResetCurrentSelectedSubject();

    // report_card.cpp: what stands beside it, and the filters

    void ShowContentWithReportCard();
    /// An unknown id shows the games.
    void ShowContentWithReportCardByContentTypeID(int contentTypeId);
    /// `type` is `Games` or `Books`.
    void ShowGamesViewWithReportCard(ContentType type);
    void UpdateGamesViewWithReportCard(ContentType type);
    void ShowTasksViewWithReportCard();
    void ShowLessonsWithReportCard();
    void ShowTemplatesWithReportCard();
    void ShowZentorTicketsWithReportCard();
    void ShowItemsWithReportCard();
    /// Hides every content panel, shown or not.
    void HideAllPanelsWithReportCard();
    /// Hides at once every content panel but `panel`.
    void HideAllPanelsWithReportCardWithoutSelectPanel(const PanelSlot& panel);
    /// Empties the place beside the report card.
    void ShowTicketsWithReportCard();
    void SetContentTypeForReportCard(int contentTypeId);
    /// These three show what the content-type selector holds.
    void ChangeContentType();
    void ReChangeSameContentType();
    void ChangePeriodType();
    void ResetAllContentFilters();
    /// Despite its name, true while the period selector holds *all* periods.
    bool GetIsOnlyCurrentPeriodFilter() const;
    SubjectPtr GetCurrentSubjectGameFilter() const;
    /// Whether the subject passes the period selector.
    bool IsActualSubject(const qel3::StudySubjectPayload& subject) const;
    /// Appends the subject's id under `key`; for a root subject, the ids of its actual children.
    QueryPairs& ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                        const std::string& key) const;

    // tasks.cpp: the face of `Tasks()`

    void OnProfileTasksPressed();
    /// The tasks' view has shown; nothing waits for it.
    void OnTaskViewShowComplete() {}
    void OnDescriptionGameFilterAllTasks(const GamePtr& game);
    void OwnRewardsLoadedSeccess();
    void OwnRewardsLoadedFailed();
    Task DescriptionGameFilterAllTaskCoroutine(GamePtr game);
    void ShowTasks();
    Task ShowTasksCoroutine();
    void CompleteShowTasks();
    Task LoadSubjectsTaskCoroutine(std::string gameTechName);
    Task LoadPlayerProfileCoroutine(std::string gameTechName);
    Task LoadTasksForGameCoroutine(std::string gameTechName);
    Task LoadAllTasksCoroutine();
    void DoTaskLoaded(qel3::GameDescriptionData& entry);
    void DoTaskLoadingFailed(qel3::GameDescriptionData& entry);
    void DoOnDoneTasksLoaded();
    void DoOnDoneTasksLoadingFailed();
    Task LoadTaskInfoCoroutine();
    Task LoadPlayerProfileForReportCardCoroutine();

    // item_shop.cpp: the face of `Shop()`, answered by `ShopFlow` (flows/shop/shop_flow.h)

    void ShowItemShop();
    Task ShowItemShopCoroutine();
    void OnShopItemsPressed();
    void OnShopItemsBuyPressed();
    void OnShopItemsBuyComplete();
    void OnShopItemsBuyFailed();
    void ShowTervanItemShop();
    void OnBuyCompleteOkPressed();

    // accounts.cpp: the face of `Accounts()`, answered by `AccountsFlow` (flows/accounts/accounts_flow.h): signing in,
    // and the loads that follow it

    void NewOnLoginPressed(const std::string& name, const std::string& pass);
    void OnCheckExistUsernameCallback(const std::string& username, bool isNotExist);
    void SelfPupilDataSuccess_ForLogin();
    void SelfPupilDataFailed_ForLogin();
    void DoLoggedIn(qel3::IAuth& auth);
    void DoSessionRestored(qel3::IAuth& auth);
    void DoLoginFailed(const qel3::LoginingInFailedArgs& args);
    void OnProcessingPanelHideComplete();
    Task LoadVistalLoginDataRoutine();
    /// The stages of that chain, each started when the one before it has succeeded; a failure of any stage but the
    /// first ends in `PupilProfileLoadFailedHandler`.
    void OnInfoLoadedSeccess();
    void OnInfoLoadedFailed();
    void PupilProfileLoadSeccess();
    void PupilProfileLoadFailed();
    void SubjectsLoadSeccess();
    void SubjectsLoadFailed();
    void NewGamesLoadedSeccess();
    void NewGamesLoadedFailed();
    void NewReportCardLoadedSeccess();
    void NewReportCardLoadedFailed();
    void LoggedInComplete();
    void PupilProfileLoadFailedHandler();
    void StartWelcome();
    void StopWelcomeRoutine();
    Task WelcomeRoutine();
    void LoadAtlasFromBundle();
    bool CheckIfCanLoginOrRegistration();
    void OnAuthenticationComplete(const AuthenticationCompleteArgs& args);
    void DestroyAuthenticationUI();
    void BlockVistalControllers();
    void UnblockVistalControllers();
    void OnLoginGuestHemlor();
    void OnLoginCloseHemlor();
    void SetOffLoginCloseButton();
    void OnLoginEscMenuPressed();
    void OnShowEscMenu();
    void OnFacebookPressed();
    void OnAbortWaitingLogin();
    void DoInternalLogout();
    void ShowChangeProfile();
    void DoShowChangeProfile();
    void SetIsTervan(bool isTervan);
    void OnAuthenticalUILoginComplete();
    void SetWaitingBeforeVistalLoadRoutine(std::function<Task()> routine);
    void OnAutoLoginComplete(qel3::IAuth& auth);
    void OnAutoLoginFailed(const qel3::LoginingInFailedArgs& args);
    void LoggedInFailed();
    void OnExperienceLoaded();
    bool IsVistalBusy() const;
    bool IsVistalLoggedIn() const;

    // accounts.cpp: registering, signing out and switching the user

    void OnOpenRigistrationHemlor();
    void OnRegistrationCloseHemlor();
    void OnRegistrationPressedHemlor(const std::string& name, const std::string& pass);
    void OnRegistrationCompleteCallback(const std::string& username, bool isOk);
    void OnRegistrationPasswordChanged(const std::string& pass);
    void OnRegistrationShowCompleteHemlor();
    void OnRegistrationLoginChanged(const std::string& username);
    void OnRegistrationRePasswordChanged(const std::string& repass);
    void SendDutyLevelEventAfterRegistaration();
    void SendDutyToMe(const std::string& schoolUUID);
    void Registration_SelfPupilDataSuccess();
    void Registration_SelfPupilDataFailed();
    void WrongSchoolLogout();
    void Logout();
    void DoLogoutYesPressed();
    void DoLogoutNoPressed();
    void YesNoLogoutComplete();
    Task LogoutRoutine();
    /// Another name of `LogoutRoutine`.
    Task LogoutCoroutine();
    void ForceLogout();
    void FastLogout();
    void DoLogout();
    void SwitchUser();
    void DoSwitchUserYesPressed();
    void DoSwitchUserNoPressed();
    void YesNoSwitchUserComplete();
    Task SwitchUserRoutine();
    void ManualLogout();
    void FastLogoutAndVistlClose();
    void OnLogoutPressed() { Logout(); }
    void OnProfileLogoutPressed();
    void OnRegistrationLoginComplete(qel3::IAuth& auth);
    void OnRegistrationLoginFailed(const qel3::LoginingInFailedArgs& args) { DoLoginFailed(args); }
    void OnRegistrationComplete();

private:
    /// The hub runs inside the island game: read with `IsTervan()`, changed with `SetIsTervan()`.
    AUTHORED(bool, is_tervan)

    // start_up.cpp
    void OnCreate() override;
    void Start() override;
    void FindPanels();
    void WireFrame();
    void WirePages();
    void SelectFirstServer();
    void WireSession();
    void LookForSession();
    void OnApplicationFocus(bool hasFocus) override;

    // navigation.cpp
    void SetTitle(const std::string& key);
    /// Ends the task that is opening a page.
    void StopProcessingRoutine();
    void AnchorPanels();
    /// Gives the content panels the screen's width, from `left` screens to the right.
    void StretchContentPanels(float left = 0);
    void PlaceReportCard();
    void CoverReportCardInPortrait();

    // catalogue.cpp
    void LoadGames(bool controlProcessingPanel);
    void SetCatalogueTitle();

    // accounts.cpp
    void AutoLoginEnd();

    /// Before the flows, which may take its fields.
    const std::unique_ptr<HubPanels> m_panels;
    const std::unique_ptr<HubFacts> m_facts;
    const std::unique_ptr<NavigationFlow> m_navigation;
    const std::unique_ptr<SessionFlow> m_session;
    const std::unique_ptr<SchoolSwitchFlow> m_schoolSwitch;
    const std::unique_ptr<LeavingFlow> m_leaving;
    const std::unique_ptr<MaintenanceFlow> m_maintenance;
    const std::unique_ptr<ShopFlow> m_shop;
    const std::unique_ptr<AccountsFlow> m_accounts;
    const std::unique_ptr<CatalogueFlow> m_catalogue;
    const std::unique_ptr<TasksFlow> m_tasks;
    const std::unique_ptr<DetailsFlow> m_details;
    const std::unique_ptr<ReportCardFlow> m_reportCard;

    std::shared_ptr<const SpriteAtlas> m_iconAtlas;
    bool m_isCurrentServerReachable = false;
    bool m_isSCHExist = false;
    bool m_isDMDExist = false;
};

} // namespace orbisk
