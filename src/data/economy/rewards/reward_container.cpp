#include "data/economy/rewards/reward_container.h"

#include "core/paging/paginable_filter.h"
#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {
namespace {

/// Rewards are the same for every user of a server, so one file serves them all, and one search of the rewards
/// changed since tells which of them to read again.
class RewardCache : public ContainerCache<RewardContainer> {
    Keeping KeepingBetweenStarts() const override
    {
        return {.name = "rewards", .changes = {PayloadTypeField(ContainerType::QEL3Reward)}};
    }
};

} // namespace

RewardContainer::Ptr RewardContainer::GetFromCacheOnDownload(const std::string& uuid,
                                                             const Callback<const Ptr&>& onSuccess,
                                                             const Callback<>& onFailed)
{
    return Runtime::Get<RewardCache>().FindOrDownload(uuid, onSuccess, onFailed);
}

} // namespace orbisk::qel3
