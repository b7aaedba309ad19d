#pragma once

#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"
#include "profile/votes/vote_info.h"

namespace orbisk::qel3 {

class IVotingDetails;

/// The likes and dislikes of one container, as its envelope last gave them. Main thread only.
class IVotingData : public virtual IJsonSerializable {
public:
    /// Who voted how. Made on first use, and not loaded.
    virtual std::shared_ptr<IVotingDetails> Details() = 0;
    /// `Unknown` until the signed-in user's table of votes is ready.
    virtual VoteType MyVote() const = 0;
    virtual int GetVotesCount(VoteType type) const = 0;
    /// Gives the uid of the event that it sent, or nothing while nobody is signed in.
    /// The counts change only when the container is read again.
    virtual std::optional<std::string> Vote(VoteType type) = 0;
};

class VotingData : public QEL3JsonObject, public IVotingData {
public:
    static constexpr char DETAILS_KEY[] = "details";
    static constexpr char CONTENT_KEY[] = "content";

    /// `uuid` is that of the container that is voted on.
    explicit VotingData(std::string uuid) : m_targetUUID(std::move(uuid)) {}

    Indexator<VotingResultInfo> Content() const { return Checked(m_content); }
    std::shared_ptr<IVotingDetails> Details() override;
    VoteType MyVote() const override;
    int GetVotesCount(VoteType type) const override;
    std::optional<std::string> Vote(VoteType type) override;

    int SerializatorVersion() const override { return 0; }
    /// Throws NotImplementedError: only the server counts votes.
    Json Serialize() const override;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_targetUUID;
    std::vector<VotingResultInfo> m_content;
    std::string m_votingDetailsUUID;
    std::shared_ptr<IVotingDetails> m_votingDetails;
};

} // namespace orbisk::qel3
