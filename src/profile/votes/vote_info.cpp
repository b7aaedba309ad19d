#include "profile/votes/vote_info.h"

namespace orbisk::qel3 {

Json VoteInfo::Serialize() const
{
    return JsonObject{{SERIALIZER_VERSION_KEY, 0}, {USERNAME_KEY, m_username}, {TYPE_KEY, ToJsonValue(m_type)}};
}

void VoteInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void VoteInfo::DeserializeVersion(const Json& json, int version)
{
    if (version == 0)
        *this = {Read<std::string>(json, USERNAME_KEY), Read<VoteType>(json, TYPE_KEY)};
}

Json VotingResultInfo::Serialize() const
{
    return JsonObject{{SERIALIZER_VERSION_KEY, 0}, {TYPE_KEY, ToJsonValue(m_type)}, {VALUE_KEY, m_value}};
}

void VotingResultInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void VotingResultInfo::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    ReadInto(json, TYPE_KEY, m_type);
    ReadInto(json, VALUE_KEY, m_value);
}

} // namespace orbisk::qel3
