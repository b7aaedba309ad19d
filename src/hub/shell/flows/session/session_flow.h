#pragma once

#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <memory>
#include <string>

namespace orbisk {

namespace qel3 {
class SessionData;
struct LoginingInFailedArgs;
} // namespace qel3

class BannerManager;

/// The session that the hub resumes when it starts, the files that keep it, and the update check that comes before
/// it. The hub owns one; pages reach it through `Current()`. Main thread only.
class SessionFlow : public Owner {
public:
    /// How far the road of the resumed session has come. It only moves forward.
    enum class Road {
        /// The restore blocker may still start.
        Open,
        /// The blocker has ended for good: the session was restored, or given up.
        Ended,
        /// The restore failed: no session counts as existing for the rest of the run.
        Failed,
    };

    /// The one attempt that the first server allows.
    enum class Attempt {
        /// None may start, or one is loading the pupil's own data.
        None,
        /// The first server was selected, and its session may be restored once.
        Allowed,
        /// The service is refreshing the session's token, and has not answered yet.
        InFlight,
    };

    explicit SessionFlow(BannerManager& hub);
    ~SessionFlow() override;

    /// That of the running hub; null while there is none.
    static SessionFlow* Current();

    /// Subscribes to the panels of this road; called once, when the hub starts.
    void Wire();

    Road CurrentRoad() const { return m_road; }
    Attempt CurrentAttempt() const { return m_attempt; }
    /// A found session is to be restored. Set by the hub scene's starter, and apart from the road: the two start in
    /// either order, and a sign-in that the hub starts by itself clears it too.
    void SetNeedRestoreSession(bool isNeeded) { m_isNeedRestoreSession = isNeeded; }
    bool IsNeedRestoreSession() const { return m_isNeedRestoreSession; }
    /// After the first server was selected at start.
    void AllowRestore() { m_attempt = Attempt::Allowed; }

    /// A handed-over session that is signed in, or else the session file. False for good after a failed restore.
    bool CheckIfAnySessionExist();
    /// Starts the restore's time-out, and covers the hub.
    void StartFirstServerSetBlocker();
    /// Ends the time-out and the cover, and withdraws the question whether to stop; for good in this run.
    void OffFirstServerSetBlocker();
    /// Gives up the restore if no server was remembered.
    void FirstServerSet();
    std::string GetRestoreServerName() const;
    void SaveCurrentServer();
    /// Writes the present sign-in, readable only by this user.
    void SaveCurrentSession();
    void DeleteCurrentSession();
    void RestoreSessionIfNeed();
    void RestoreCurrentSession();
    void SelfPupilDataSuccess_ForAutoSession();
    void SelfPupilDataFailed_AutoSession();
    void OnSessionRestoringFailed(const qel3::LoginingInFailedArgs& args);
    /// The service restored the session: its failure is no longer listened for.
    void StopListeningForRestoreFailure();
    /// True, after signing out again, for the answer to a restore that was given up while the service refreshed it.
    bool DropAbandonedRestore();
    /// False, after showing the server's message, if the pupil has no duty in the school that the server serves.
    bool CheckIsRightSchool();
    void ShowWrongSchoolMessage();
    /// Shows the server's message if the pupil's school has no currency.
    bool TryingShowDemoSchoolMessage();
    /// Every failure of the restore ends here: the notice, no session file, signed out.
    void OnAutoLoginBySessionFailedHandler();
    void RestoreSessionAbort();
    void RestoreSessionBlockerMissClickPressed();
    void OnRestoreSessionAbortYesPressed();
    void OnRestoreSessionAbortNoPressed();
    void YesNoRestoreSessionAbortComplete();
    void TimeOutRestoreSessionMissClickPressed();
    void DoWrongSchoolMessageYesPressed();
    void DoDemoSchoolMessageYesPressed();
    /// Hands the options that a session carries to whoever listens to `OnRestoreGameOptionsFromSession`.
    void RestoreGameOptionsFromSession(const qel3::SessionData& session);
    const std::string& GetSessionOptions() const { return m_sessionOptions; }

    /// Whether this application is the version that the school's catalogue names.
    Task CheckUpdate();
    /// Shows the update panel unless the last check found this version up to date.
    bool IsUpdateVersion();
    // The update check's handlers, and the update panel's close.
    void OnCheckUpdateCompleteUpToDate();
    void OnCheckUpdateCompleteNeedUpdate();
    void OnCheckUpdateFailed();
    void CheckUpdateClosePressed();
    /// The link to the update is opened by the panel itself; the hub only hides it.
    void CheckUpdateUpdatePressed();

private:
    Task TimeOutRestoreSessionCoroutine();
    Task RestoreSessionAbortCoroutine();
    void RetryRestoreLater();
    Task RetryRestoreCoroutine();

    BannerManager& m_hub;

    Road m_road = Road::Open;
    /// Apart from the road: a failure before the first schedule arrived leaves the attempt allowed.
    Attempt m_attempt = Attempt::None;
    bool m_isNeedRestoreSession = false;
    /// Whether the blocker and the time-out notice cover the hub while a session is restored.
    bool m_isNeedStartBlockForRestoreSession = true;
    /// In ticks of one second.
    int m_restoreSessionTimeout = 10;
    int m_currentRestoreSessionTime = 0;
    TaskHandle m_timeoutRestoreSessionRoutine;
    TaskHandle m_retryRestoreRoutine;
    /// The one handed over in the start parameters; null if there was none.
    std::shared_ptr<const qel3::SessionData> m_inputSession;
    /// The one read from the session file.
    std::shared_ptr<qel3::SessionData> m_tempSaveSession;
    /// The options text that a handed-over session carried.
    std::string m_sessionOptions;
    /// Whether the last update check found this version up to date.
    bool m_isUpToDateVersion = false;
};

} // namespace orbisk
