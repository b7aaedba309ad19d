#pragma once

#include <memory>
#include <string>

namespace orbisk::qel3 {

class IServerMaintenanceSchedule;
class ItemPayload;
class RewardContainer;
template <class T>
class JsonContainer;

/// What the economy asks of the signed-in player's profile, which stands a tier above it.
/// The profile's tier gives one to `Runtime::Provide<IProfileServices>`.
class IProfileServices {
public:
    virtual ~IProfileServices() = default;

    /// Null unless the player's owned rewards have loaded that reward.
    virtual std::shared_ptr<RewardContainer> FindOwnedReward(const std::string& uuid) = 0;
    /// Null unless the general data's items catalogue holds that item.
    virtual std::shared_ptr<JsonContainer<ItemPayload>> FindCatalogueItem(const std::string& uuid) = 0;
    /// The general data's.
    virtual std::shared_ptr<IServerMaintenanceSchedule> MaintenanceSchedule() = 0;
    /// Starts to load the player's indexed info unless it is ready or loading. Logs nothing.
    virtual void EnsureIndexedInfoReady() = 0;
};

} // namespace orbisk::qel3
