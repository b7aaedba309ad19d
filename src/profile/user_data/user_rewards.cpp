/*
 * Finds a user's granted rewards by uuid, lists the uuids, and drops old entries before a new
 * load.
 */
#include "profile/user_data/user_rewards.h"

namespace orbisk::qel3 {

std::shared_ptr<OwnedRewardData> UserRewards::Item(const std::string& uuid) const
{
    const auto grants = All();
    const auto found = std::ranges::find(grants, uuid, &OwnedRewardData::UUID);
    return found == grants.end() ? nullptr : *found;
}

void UserRewards::Load()
{
    if (IsLoading())
        return;
    // Comes after the guard, so that a call during a load cannot drop what has already arrived.
    ForgetEntries();
    UserPrivateItemBase::Load();
}

std::vector<std::string> UserRewards::EntryUuids() const
{
    const auto table = Value();
    std::vector<std::string> uuids;
    for (const auto& grant : table->Rewards())
        uuids.push_back(grant->UUID());
    return uuids;
}

} // namespace orbisk::qel3
