#pragma once

#include "core/json/json_fields.h"

#include <limits>

namespace orbisk::qel3 {

/// The server may send a number that has no name here; it is held unchanged.
enum class VoteType : int { Unknown = std::numeric_limits<int>::min(), Dislike = -1, NotVoted = 0, Like = 1 };

/// How the user voted on one container. Reading an unknown version changes nothing.
class UserSingleVoteInfo final : public IJsonSerializable {
public:
    static constexpr char SERIALIZER_VERSION_KEY[] = "sv";
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr char VOTE_KEY[] = "vote";

    const std::string& UUID() const { return m_uuid; }
    VoteType Type() const { return m_type; }
    void SetUUID(std::string uuid) { m_uuid = std::move(uuid); }
    void SetType(VoteType type) { m_type = type; }

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;
    void DeserializeVersion(const Json& json, int version);

private:
    /// The members, for reading and for writing; when writing, it changes nothing.
    void MapFields(const JsonFields& fields);

    std::string m_uuid;
    VoteType m_type = VoteType::NotVoted;
};

} // namespace orbisk::qel3
