#include "profile/services.h"

#include "connection/connection.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "data/catalogue/items/items.h"
#include "data/economy/profile_services.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "platform/runtime/runtime.h"
#include "profile/default_factory.h"

namespace orbisk::qel3 {
namespace {

/// What the lower tiers want of the profile. It asks each time, because the profile replaces its parts.
class ProfileGateway final : public IMaintenanceState, public IProfileServices {
public:
    MaintenanceGate Gate() override
    {
        const auto schedule = MaintenanceSchedule();
        return schedule ? schedule->Gate() : MaintenanceGate::NotLoaded;
    }

    std::shared_ptr<IServerMaintenanceSchedule> MaintenanceSchedule() override
    {
        const auto general = PlayerProfile::Instance().GeneralData();
        return general ? general->MaintenanceSchedule() : nullptr;
    }

    std::shared_ptr<RewardContainer> FindOwnedReward(const std::string& uuid) override
    {
        const auto data = PlayerProfile::Instance().PrivateData();
        return data ? data->OwnRewards()->Reward(uuid) : nullptr;
    }

    std::shared_ptr<JsonContainer<ItemPayload>> FindCatalogueItem(const std::string& uuid) override
    {
        const auto general = PlayerProfile::Instance().GeneralData();
        return general ? general->Items()->Item(uuid) : nullptr;
    }

    void EnsureIndexedInfoReady() override { ProfileHelper::EnsureIndexedInfoReady(); }
};

} // namespace

void OpenServices()
{
    OpenConnection();
    if (!Runtime::Find<Factory>())
        Factory::SetInstance(std::make_shared<DefaultFactory>());
    // Made now, so that it hears of a sign-in or a server selection ahead of those who then ask it for data.
    PlayerProfile::Instance();
    const auto gateway = std::make_shared<ProfileGateway>();
    Runtime::Provide<IMaintenanceState>(gateway);
    Runtime::Provide<IProfileServices>(gateway);
}

} // namespace orbisk::qel3
