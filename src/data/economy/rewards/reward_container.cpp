#include "data/economy/rewards/reward_container.h"

#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {
namespace {

/// Rewards are the same for every user of a server, so one file serves them all.
class RewardCache : public ContainerCache<RewardContainer> {
    Keeping KeepingBetweenStarts() const override { return {"rewards"}; }
};

} // namespace

RewardContainer::Ptr RewardContainer::GetFromCacheOnDownload(const std::string& uuid,
                                                             const Callback<const Ptr&>& onSuccess,
                                                             const Callback<>& onFailed)
{
    return Runtime::Get<RewardCache>().FindOrDownload(uuid, onSuccess, onFailed);
}

} // namespace orbisk::qel3
