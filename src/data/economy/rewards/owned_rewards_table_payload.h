#pragma once

#include "data/economy/read_only_payload.h"

namespace orbisk::qel3 {

class RewardContainer;
class RewardPayload;

/// One grant of a reward to the user. Several grants may name the same reward.
class OwnedRewardData : public ReadOnlyPayload {
public:
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr char ID_KEY[] = "id";
    static constexpr char VIEWED_KEY[] = "viewed";

    int SerializatorVersion() const override { return 1; }

    /// The reward's uuid.
    const std::string& UUID() const { return Checked(m_uuid); }
    /// The grant's own number, by which it is taken or marked as viewed.
    int Id() const { return Checked(m_id); }
    bool Viewed() const { return Checked(m_viewed); }

    void SetUUID(std::string uuid) { m_uuid = std::move(uuid); }

    /// Both are null until the signed-in player's owned rewards have loaded this one; from then on it is kept.
    std::shared_ptr<RewardContainer> Reward() const;
    std::shared_ptr<RewardPayload> Payload() const;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_uuid;
    int m_id = -1;
    bool m_viewed = true;
    mutable std::shared_ptr<RewardContainer> m_reward;
};

/// The rewards that a user has received: the payload of "8002_rewards".
class OwnedRewardsTablePayload : public ReadOnlyPayload {
public:
    static constexpr char CONTENT_KEY[] = "content";
    static constexpr char MAX_ID_KEY[] = "max_id";

    using Entries = std::vector<std::shared_ptr<OwnedRewardData>>;

    int SerializatorVersion() const override { return 1; }

    const Entries& Rewards() const { return Checked(m_rewards); }
    int MaxId() const { return Checked(m_maxId); }

private:
    void MapFields(const JsonFields& fields) override;

    Entries m_rewards;
    int m_maxId = -1;
};

} // namespace orbisk::qel3
