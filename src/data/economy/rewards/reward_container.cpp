#include "data/economy/rewards/reward_container.h"

#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

RewardContainer::Ptr RewardContainer::GetFromCacheOnDownload(const std::string& uuid,
                                                             const Callback<const Ptr&>& onSuccess,
                                                             const Callback<>& onFailed)
{
    return Runtime::Get<ContainerCache<RewardContainer>>().FindOrDownload(uuid, onSuccess, onFailed);
}

} // namespace orbisk::qel3
