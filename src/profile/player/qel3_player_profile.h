#pragma once

#include "core/base/singleton.h"
#include "data/player/player_profile.h"
#include "profile/player/done_tasks_watcher.h"
#include "profile/player/duty_selection.h"
#include "profile/player/partial_loader.h"

#include <atomic>

namespace orbisk::qel3 {

class IExperienceData;
class IGeneralDataLoadingSettings;
class SchoolDataPayload;
template <class T>
class JsonContainer;

/// The profile of the signed-in user. It follows the session: the user's data is rebuilt when the user changes and
/// dropped when the session ends, the general data when another server is selected.
///
/// Its four loading events are always posted, never raised inside a call. The listeners of `OnLoaded` and
/// `OnLoadingFailed` hear of one load only. Main thread only.
class QEL3PlayerProfile : public Singleton<QEL3PlayerProfile>, public virtual IPlayerProfile {
public:
    // The data

    std::shared_ptr<IUserDataLoadingSettings> GetSettings() const override { return m_userDataLoading; }
    void SetSettings(std::shared_ptr<IUserDataLoadingSettings> settings) override;
    std::shared_ptr<IGeneralDataLoadingSettings> GeneralDataLoading() const { return m_generalDataLoading; }

    std::optional<std::string> Username() const override { return m_username; }
    /// Throws InvalidOperationError for anybody but the signed-in user.
    void SetUsername(std::optional<std::string> username) override;
    void SetUserNameAfterAutologin();

    std::shared_ptr<IPlayerPublicData> PublicData() const override { return m_publicData; }
    std::shared_ptr<IPlayerPrivateData> PrivateData() const override { return m_privateData; }
    std::shared_ptr<IPlayerGeneralData> GeneralData() const override { return m_generalData; }
    std::shared_ptr<IEducationalProfile> PupilInfo() const override;
    std::shared_ptr<IContent> GetContent() override;

    /// These only store.
    void SetPublicData(std::shared_ptr<IPlayerPublicData> data) { m_publicData = std::move(data); }
    void SetPrivateData(std::shared_ptr<IPlayerPrivateData> data) { m_privateData = std::move(data); }
    void SetGeneralData(std::shared_ptr<IPlayerGeneralData> data) { m_generalData = std::move(data); }
    void SetPupilInfo(std::shared_ptr<IEducationalProfile> info) { m_pupilInfo = std::move(info); }

    void LeaveSchool() { SetPupilInfo(nullptr); }
    /// Only logs the time.
    void UpdateDataOnLogin() const;
    /// 1 for a school with money of its own, 0 for one that has crystals, and -1 for any other.
    static int GetSchoolPriority(const JsonContainer<SchoolDataPayload>& school);

    // The staged load: general, public and private data, then the pupil's duty, then the avatar

    /// The avatar and the educational profile do not count.
    bool IsReady() const override;
    bool IsLoading() const override { return m_isLoading; }
    float Progress01() const override { return m_progress; }
    /// Starts nothing while nobody is signed in.
    void Load() override;
    /// On a ready profile, one of the callbacks runs inside the call.
    void Load(const Loaded<IPlayerProfile>& success, const LoadingFailed<IPlayerProfile>& fail) override;
    bool Abort() override;

    // The partial loaders. A call during a run joins it; the end of the session drops the callbacks.

    void LoadVistal(Callback<> onSuccess, Callback<> onFailed) override;
    void SelfPupilDataLoad(const std::string& username, Callback<> onSuccess, Callback<> onFailed) override;
    void PupilProfileLoad(Callback<> onSuccess, Callback<> onFailed) override;
    void GamesLoad(Callback<> onSuccess, Callback<> onFailed) override;
    void SubjectsLoad(Callback<> onSuccess, Callback<> onFailed) override;
    void OwnRewardsLoad(Callback<> onSuccess, Callback<> onFailed) override;
    void ReportCardLoad(Callback<> onSuccess, Callback<> onFailed) override;
    void PupilProfileLoad() { PupilProfileLoad({}, {}); }
    void GamesLoad() { GamesLoad({}, {}); }
    void SubjectsLoad() { SubjectsLoad({}, {}); }
    void OwnRewardsLoad() { OwnRewardsLoad({}, {}); }
    void ReportCardLoad() { ReportCardLoad({}, {}); }
    void LoadDoneTasks() override;
    void VistalAbort() override;

    // For an owner that discards the profile

    /// Stops following the session.
    void Destruct();
    void Dispose() override;

private:
    using Step = void (QEL3PlayerProfile::*)();

    void OnConstruct() override;
    void OnDispose() override;

    void DoLoggedIn();
    void DoOnConnectionLost() { Abort(); }
    void ClearDataOnLogout();
    void DoOnServerSelected();

    /// The signed-in user's name, or none.
    static std::optional<std::string> SessionUsername();
    /// Gives up the staged load and the duty selection, which wait for this data, and disposes it.
    void DropUserData();
    /// Makes the data of `m_username`; without a name, only empty public data.
    void CreateUserData();

    void LoadStage1();
    void LoadStage2();
    void LoadStage3();
    void LoadStage4();
    void LoadStage5();
    void LoadStage6();
    void DoOnAvatarLoaded();
    /// False if the load was aborted.
    bool EnterStage(int stage) const;
    template <class Data>
    void LoadThen(int stage, std::shared_ptr<Data> data, Step next);
    /// A step that is skipped once its load has been given up for good.
    Callback<> StepOfThisLoad(Step step);
    void PostFailure();
    void SetProgress01(float progress);
    void OnLoadedHandler();
    void OnLoadingFailedHandler();
    void EndLoad(bool success);
    void ForgetLoadListeners();
    void GiveUpLoad();

    /// Makes `PupilInfo` from the user's first duty in the server's target school, if there is one, moves the progress
    /// to 0.8 and calls back with true; with false if there is no target school or the duties are not loaded.
    /// It joins a selection that is under way. The end of the session drops the callback.
    void SelectPupilDuty(Callback<bool> onEnded);
    bool TakePupilDuty();

    // The steps of the partial loaders
    void LoadExperience();
    void LoadMoneyAccounts();
    void LoadAvatar();
    void LoadDuties();
    void LoadDutySchools();
    void DoOnExperienceContainerUpdate(IExperienceData& experience);
    void LoadGames();
    void ReadKeptGames();
    void OnGamesLoadedHandler();
    void LoadSubjects();
    void AwaitSubjects();
    void OnSubjectsLoadedHandler();
    void LoadCurriculums();
    void ResetLoadersOfUserData();
    void ResetLoadersOfSession();
    void RestartLoadersOfGeneralData();

    std::shared_ptr<IUserDataLoadingSettings> m_userDataLoading;
    std::shared_ptr<IGeneralDataLoadingSettings> m_generalDataLoading;
    std::optional<std::string> m_username;
    std::shared_ptr<IPlayerPublicData> m_publicData;
    std::shared_ptr<IPlayerPrivateData> m_privateData;
    std::shared_ptr<IPlayerGeneralData> m_generalData;
    std::shared_ptr<IEducationalProfile> m_pupilInfo;
    std::shared_ptr<IContent> m_content;

    bool m_isLoading = false;
    /// The last load was aborted or has failed. Shared with the partial loaders, each of which clears it.
    std::atomic<bool> m_wasAborted = false;
    float m_progress = 0;
    unsigned m_loadNumber = 0;
    Loaded<IPlayerProfile> m_actionOnLoadedOnce;
    LoadingFailed<IPlayerProfile> m_actionOnFailedOnce;
    DutySelection m_dutySelection;

    bool m_isVistalLoading = false;
    PartialLoader m_selfPupilDataLoader{m_wasAborted};
    PartialLoader m_pupilProfileLoader{m_wasAborted};
    PartialLoader m_gamesLoader{m_wasAborted};
    PartialLoader m_subjectsLoader{m_wasAborted};
    PartialLoader m_ownRewardsLoader{m_wasAborted};
    PartialLoader m_reportCardLoader{m_wasAborted};
    DoneTasksWatcher m_doneTasksWatcher;
};

} // namespace orbisk::qel3
