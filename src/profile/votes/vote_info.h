#pragma once

#include "core/json/json_fields.h"
#include "data/player/user_single_vote_info.h"

namespace orbisk::qel3 {

/// Who voted, and how. Reading an unknown version changes nothing.
class VoteInfo final : public IJsonSerializable {
public:
    static constexpr char SERIALIZER_VERSION_KEY[] = "sv";
    static constexpr char USERNAME_KEY[] = "un";
    static constexpr char TYPE_KEY[] = "t";

    VoteInfo() = default;
    VoteInfo(std::string username, VoteType type) : m_username(std::move(username)), m_type(type) {}
    static VoteInfo Empty() { return {}; }

    const std::string& Username() const { return m_username; }
    VoteType Type() const { return m_type; }

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;
    void DeserializeVersion(const Json& json, int version);

private:
    /// The members, for reading and for writing; when writing, it changes nothing.
    void MapFields(const JsonFields& fields);

    std::string m_username;
    VoteType m_type = VoteType::NotVoted;
};

/// How many votes of one kind a container has. Reading an unknown version changes nothing.
class VotingResultInfo final : public IJsonSerializable {
public:
    static constexpr char SERIALIZER_VERSION_KEY[] = "sv";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char VALUE_KEY[] = "value";

    VoteType Type() const { return m_type; }
    int Value() const { return m_value; }

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;
    void DeserializeVersion(const Json& json, int version);

private:
    void MapFields(const JsonFields& fields);

    VoteType m_type = VoteType::NotVoted;
    int m_value = 0;
};

} // namespace orbisk::qel3
