#pragma once

#include "connection/maintenance/maintenance_schedule_payload.h"
#include "connection/time/named_timer.h"
#include "core/containers/json_container.h"
#include "core/loading/data_item.h"
#include "core/service/maintenance_state.h"

namespace orbisk::qel3 {

class IWatcher;

using MaintenanceStatus = ServerMaintenanceSchedulePayload::StatusType;
using MaintenanceContainer = JsonContainer<ServerMaintenanceSchedulePayload>;

struct ServerMaintenanceStatusChangedArgs {
    MaintenanceStatus From;
    MaintenanceStatus To;

    bool operator==(const ServerMaintenanceStatusChangedArgs&) const = default;
};

/// The selected server's maintenance window. Until it is loaded, the request gate lets no ordinary request out; its
/// holder gives it, or something that asks its `Gate()`, to `Runtime::Provide<IMaintenanceState>`.
class IServerMaintenanceSchedule : public virtual IDownloadable<IServerMaintenanceSchedule>, public IMaintenanceState {
public:
    Event<const ServerMaintenanceStatusChangedArgs&> OnStatusChanged;

    /// Its payload is null until a load has succeeded.
    virtual std::shared_ptr<MaintenanceContainer> Container() const = 0;
    /// The payload's status; undefined while there is none.
    virtual MaintenanceStatus Status() const = 0;
};

/// Loads the clock and then the window, wakes at the window's start and end, and signs the user out when maintenance
/// begins. While somebody is signed in it also follows the operators' changes by push.
/// It serves one server: once another is selected it can no longer load, and its holder makes a new one.
class ServerMaintenanceSchedule : public DataItem<IServerMaintenanceSchedule>,
                                  public virtual IServerMaintenanceSchedule {
public:
    static constexpr char STATUS_TRACKING_THREAD_NAME[] =
        "maintenance_status_tracking_2aeb07a081d140fabd6534258e9f1e7c";

    explicit ServerMaintenanceSchedule(std::shared_ptr<ITime> serverTime);

    std::shared_ptr<MaintenanceContainer> Container() const override { return Checked(m_container); }
    MaintenanceStatus Status() const override;
    MaintenanceGate Gate() override;

    /// Run by themselves at each sign-in and sign-out.
    void StartStatusTracking();
    void StopStatusTracking();

protected:
    void AfterConstruction() override;
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void OnDispose() override;

private:
    void SendFind();
    void Reload();
    void DropReload();
    void TakeNewWindow(MaintenanceStatus from);

    void OnStatusChangedHandler(MaintenanceStatus from, MaintenanceStatus to);
    void CheckStatus();
    void SleepUntilNextCheck();

    void DoOnSignedIn();
    void DoOnSignedOut();
    bool MayLogOut();
    void DoOnServerSelected();

    std::shared_ptr<ITime> m_time;
    std::shared_ptr<MaintenanceContainer> m_container;
    std::shared_ptr<IWatcher> m_watcher;
    HttpRequestPtr m_reload;
    NamedTimer m_tracker{STATUS_TRACKING_THREAD_NAME};
    /// The status that the tracker is waiting to see change.
    MaintenanceStatus m_trackedStatus = MaintenanceStatus::Undefined;
};

} // namespace orbisk::qel3
