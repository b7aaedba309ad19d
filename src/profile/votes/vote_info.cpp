/*
 * Turns single votes and vote totals into JSON and back. One MapFields per class names the fields
 * for both directions; writing stamps version 0, and reading takes the version from the JSON and
 * goes on through DeserializeVersion.
 */
#include "profile/votes/vote_info.h"

namespace orbisk::qel3 {

Json VoteInfo::Serialize() const
{
    JsonObject json{{SERIALIZER_VERSION_KEY, 0}};
    // MapFields is not const, as reading fills the members through it, so a const method needs the
    // cast.
    const_cast<VoteInfo*>(this)->MapFields(JsonFields::Writing(json, 0));
    return json;
}

void VoteInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void VoteInfo::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    // Into a copy first, so that a vote is read whole or not at all.
    VoteInfo read;
    read.MapFields(JsonFields::Reading(json, version));
    *this = std::move(read);
}

void VoteInfo::MapFields(const JsonFields& fields)
{
    fields.Required(USERNAME_KEY, m_username);
    fields.Required(TYPE_KEY, m_type);
}

Json VotingResultInfo::Serialize() const
{
    JsonObject json{{SERIALIZER_VERSION_KEY, 0}};
    const_cast<VotingResultInfo*>(this)->MapFields(JsonFields::Writing(json, 0));
    return json;
}

void VotingResultInfo::Deserialize(const Json& json)
{
    DeserializeVersion(json, Read<int>(json, SERIALIZER_VERSION_KEY));
}

void VotingResultInfo::DeserializeVersion(const Json& json, int version)
{
    if (version == 0)
        MapFields(JsonFields::Reading(json, version));
}

void VotingResultInfo::MapFields(const JsonFields& fields)
{
    // The key here is "type", while a single vote uses "t", so the two JSON forms are not
    // interchangeable.
    fields.Required(TYPE_KEY, m_type);
    fields.Required(VALUE_KEY, m_value);
}

} // namespace orbisk::qel3
