/*
 * Reads and writes one vote as JSON through a single field list, MapFields, so both directions use
 * the same keys.
 */
#include "data/player/user_single_vote_info.h"

namespace orbisk::qel3 {

Json UserSingleVoteInfo::Serialize() const
{
    JsonObject json{{SERIALIZER_VERSION_KEY, 0}};
    // MapFields cannot be const, because reading fills the members; the cast lets this const
    // method share it.
    const_cast<UserSingleVoteInfo*>(this)->MapFields(JsonFields::Writing(json, 0));
    return json;
}

void UserSingleVoteInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void UserSingleVoteInfo::DeserializeVersion(const Json& json, int version)
{
    if (version == 0)
        MapFields(JsonFields::Reading(json, version));
}

void UserSingleVoteInfo::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_uuid);
    fields.Required(VOTE_KEY, m_type);
}

} // namespace orbisk::qel3
