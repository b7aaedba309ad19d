#pragma once

#include "core/base/indexator.h"
#include "core/containers/json_container.h"
#include "core/json/qel3_json_object.h"
#include "core/loading/load_cycle.h"
#include "profile/votes/vote_info.h"

namespace orbisk::qel3 {

/// Everybody who voted on a container. The list may be long, so it is decoded a batch at a time.
class VotingDetailsPayload : public QEL3JsonObject {
public:
    static constexpr int DESERIALIZE_VOTES_FIRSTLY = 100;

    int SerializatorVersion() const override { return 0; }

    int VotesCount() const { return static_cast<int>(Checked(m_contentRaw).size()); }
    int DeserializedVotesCount() const { return static_cast<int>(Checked(m_content).size()); }
    /// Those that have been decoded.
    Indexator<VoteInfo> Content() const { return Checked(m_content); }
    /// Decodes up to `count` more.
    void ContinueDeserializing(int count);

private:
    void MapFields(const JsonFields& fields) override;
    void OnDispose() override;

    std::vector<VoteInfo> m_content;
    JsonArray m_contentRaw;
};

class IVotingDetails : public virtual IDownloadable<IVotingDetails> {
public:
    /// Null before the first successful load.
    virtual std::shared_ptr<VotingDetailsPayload> Votes() const = 0;
};

/// The container of a list of votes, which loads itself. Callbacks given during a load are dropped.
class VotingDetailsContainer : public JsonContainer<VotingDetailsPayload>,
                               public Downloadable<IVotingDetails>,
                               public virtual IVotingDetails {
public:
    explicit VotingDetailsContainer(std::string uuid) : m_uuid(std::move(uuid)) {}

    std::shared_ptr<VotingDetailsPayload> Votes() const override { return Payload(); }
    /// Unlike a data item's, it ends the load as failed.
    bool Abort() override;

private:
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnDispose() override;

    const std::string m_uuid;
};

} // namespace orbisk::qel3
