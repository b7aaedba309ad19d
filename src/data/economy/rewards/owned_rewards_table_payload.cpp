/*
 * Reads the grants of rewards, and looks up the reward that a grant names when first asked for it.
 */
#include "data/economy/rewards/owned_rewards_table_payload.h"

#include "data/economy/profile_services.h"
#include "data/economy/rewards/reward_container.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

std::shared_ptr<RewardContainer> OwnedRewardData::Reward() const
{
    // A null answer is not remembered, so each call asks again until the reward is found.
    if (!Checked(m_reward))
        m_reward = Runtime::Get<IProfileServices>().FindOwnedReward(m_uuid);
    return m_reward;
}

std::shared_ptr<RewardPayload> OwnedRewardData::Payload() const
{
    return Reward() ? m_reward->Payload() : nullptr;
}

void OwnedRewardData::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_uuid);
    // Version 0 has only the uuid, which leaves the id at -1 and the grant viewed.
    fields.Since(1).Required(ID_KEY, m_id);
    fields.Since(1).Required(VIEWED_KEY, m_viewed);
}

void OwnedRewardsTablePayload::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_rewards);
    fields.Since(1).Required(MAX_ID_KEY, m_maxId);
}

} // namespace orbisk::qel3
