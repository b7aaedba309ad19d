/*
 * Declares a user's reward table, in which one uuid leads both to the grant, through Item, and to
 * its reward container, through Reward.
 */
#pragma once

#include "data/economy/rewards/reward_container.h"
#include "profile/user_data/referring_table.h"

namespace orbisk::qel3 {

class UserRewards : public ReferringTable<IOwnedRewardsData, OwnedRewardsTablePayload,
                                          Constants::USER_PRIVATE_DATA_REWARDS_KEY, RewardContainer> {
public:
    std::shared_ptr<OwnedRewardData> Item(const std::string& uuid) const override;
    RewardContainer::Ptr Reward(const std::string& uuid) const override { return FindEntry(uuid); }

    using ReferringTable::Load;
    /// Does nothing while a load runs.
    void Load() override;

private:
    // These are the grants' own uuids, which Item compares too.
    std::vector<std::string> EntryUuids() const override;
};

} // namespace orbisk::qel3
