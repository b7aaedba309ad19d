#include "data/player/user_single_vote_info.h"

namespace orbisk::qel3 {

Json UserSingleVoteInfo::Serialize() const
{
    return JsonObject{{SERIALIZER_VERSION_KEY, 0}, {UUID_KEY, m_uuid}, {VOTE_KEY, ToJsonValue(m_type)}};
}

void UserSingleVoteInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void UserSingleVoteInfo::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    ReadInto(json, UUID_KEY, m_uuid);
    ReadInto(json, VOTE_KEY, m_type);
}

} // namespace orbisk::qel3
