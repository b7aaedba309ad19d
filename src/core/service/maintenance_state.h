#pragma once

namespace orbisk::qel3 {

enum class MaintenanceGate {
    /// The schedule is missing or not ready.
    NotLoaded,
    InProgress,
    /// Ordinary requests may go out.
    Open,
};

/// What the request gate asks before each ordinary request. The owner of the maintenance schedule is given to
/// `Runtime::Provide<IMaintenanceState>`; without one, the schedule counts as not loaded.
class IMaintenanceState {
public:
    virtual ~IMaintenanceState() = default;

    /// Called on the sending thread, with no lock held. Throws ObjectDisposedError if the schedule is disposed.
    virtual MaintenanceGate Gate() = 0;
};

} // namespace orbisk::qel3
