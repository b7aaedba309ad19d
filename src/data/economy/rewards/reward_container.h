#pragma once

#include "core/containers/json_container.h"
#include "data/economy/rewards/reward_payload.h"

namespace orbisk::qel3 {

/// A reward of the service. Rewards belong to no user, so their cache is never emptied. Main thread only.
class RewardContainer : public JsonContainer<RewardPayload> {
public:
    using Ptr = std::shared_ptr<RewardContainer>;

    /// The cached reward; or else null, and one of the callbacks follows. A failure may come inside this call.
    static Ptr GetFromCacheOnDownload(const std::string& uuid, const Callback<const Ptr&>& onSuccess,
                                      const Callback<>& onFailed);
};

} // namespace orbisk::qel3
