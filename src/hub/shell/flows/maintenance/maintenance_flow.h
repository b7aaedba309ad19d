#pragma once

#include "platform/http/http_fwd.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <cstdint>
#include <memory>

namespace orbisk {

namespace qel3 {
class IServerMaintenanceSchedule;
class ServerInfo;
struct ServerMaintenanceStatusChangedArgs;
} // namespace qel3

class BannerManager;

/// The selected school server: its maintenance, whether it answers, and the waits that it imposes on the sign-in
/// forms. The hub owns one; pages reach it through `Current()`. Main thread only.
class MaintenanceFlow : public Owner {
public:
    explicit MaintenanceFlow(BannerManager& hub);
    ~MaintenanceFlow() override;

    /// That of the running hub; null while there is none.
    static MaintenanceFlow* Current();

    /// Subscribes to the no-connection panel, to the server's loss and return, and to the service's throttling;
    /// called once, when the hub starts.
    void Wire();

    void LoadMaintenanceSchedule();
    bool IsMaintenanceNow() const;
    /// Announces maintenance once per schedule, and refuses sign-ins while it lasts.
    void CheckMaintenanceInfo();
    /// The next scheduled maintenance is announced again, even one that was announced already.
    void ForgetAnnouncedMaintenance() { m_announcedScheduleTicks = 0; }
    /// After the caller has selected another school server.
    void DoChangeServer(const qel3::ServerInfo& newServer);
    void ConnectServerWaitingOn();
    void ConnectServerWaitingOff();
    void OnAbortConnectServer();

    void OnServerLostConnection(const HttpRequestPtr& request);
    void OnServerFindConnection();
    void ShowServerConectionProblem();
    void SubscribeNoServerConnection();
    void UnsubscribeNoServerConnection();
    /// Until the server answers again, an outage goes unannounced.
    void StopListeningForOutages();
    void SetupNoServerConnection();
    void ResetNoServerConnection();

    /// The server has refused a request for `seconds`: the sign-in forms count them down.
    void DoOnRegistrationLog(int seconds);
    void StartWaitWindowForTime(int waitTime);
    void StartWaitingAfterSchoolSelected(int waitTime);
    void StopWaitWindowRoutine();
    /// Both show or hide the wait on the sign-in forms, and tell whether there is one.
    bool CheckIfWaitingForTime();
    bool CheckIfWaitingAfterSelectSchool();
    int CurrentWaitErrorTime() const { return m_waitErrorTime; }
    int CurrentTimeAfterSelectSchool() const { return m_timeAfterSelectSchool; }

    // The schedule's handlers.
    void MaintenanceScheduleLoadedSuccess(qel3::IServerMaintenanceSchedule& schedule);
    void MaintenanceScheduleLoadingFailed();
    void OnMaintenanceStatusChanged(const qel3::ServerMaintenanceStatusChangedArgs& args);

private:
    Task RetryScheduleWhileAway();
    void ShowMaintenanceInfo();
    void ShowMaintenanceNow();
    Task WaitWindowForTimeCoroutine(int waitTime);
    Task WaitingAfterSchoolSelectedCoroutine(int waitTime);
    void ShowWaitingWindows(int seconds, bool show);
    void HideWaitingWindows();

    BannerManager& m_hub;

    std::shared_ptr<qel3::IServerMaintenanceSchedule> m_schedule;
    mutable bool m_isMaintenanceNow = false;
    /// The last-modified ticks of the scheduled maintenance that has been announced.
    std::int64_t m_announcedScheduleTicks = 0;
    /// A change of school server waits for its maintenance schedule.
    bool m_isServerConnecting = false;
    /// The schedule did not load, and the school is asked again now and then until it answers.
    bool m_isScheduleFailed = false;
    TaskHandle m_scheduleRetry;
    /// Seconds left of the wait after too many requests, and after a school selection.
    int m_waitErrorTime = 0;
    int m_timeAfterSelectSchool = 0;
    TaskHandle m_waitWindowRoutine;
    int m_noServerConnectionSubscriptions = 0;
};

} // namespace orbisk
