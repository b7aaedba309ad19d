#include "data/economy/rewards/owned_rewards_table_payload.h"

namespace orbisk::qel3 {

void OwnedRewardData::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_uuid);
    fields.Since(1).Required(ID_KEY, m_id);
    fields.Since(1).Required(VIEWED_KEY, m_viewed);
}

void OwnedRewardsTablePayload::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_rewards);
    fields.Since(1).Required(MAX_ID_KEY, m_maxId);
}

} // namespace orbisk::qel3
