#pragma once

#include "core/base/range.h"
#include "core/loading/data_item.h"
#include "data/economy/rating/rating_payload.h"
#include "platform/identity/guid.h"
#include "platform/identity/uri.h"

#include <map>

namespace orbisk::qel3 {

/// Chosen positions of a tournament's ranking. The best player is at 1.
class IRatingTable : public virtual IDownloadable<IRatingTable> {
public:
    static constexpr int NO_POSITION = -1;

    /// Null unless that position has been loaded.
    virtual std::shared_ptr<IRatingContainer> Item(int position) const = 0;
    /// The player's position in the latest answer that had them, or NO_POSITION.
    virtual int Item(const std::string& username) const = 0;

    /// Adds positions for the next load, leaving out those that were added before and those above the first.
    /// A relative range counts from the signed-in player, and adds nothing while that position is unknown.
    virtual void Add(Range<int> positionsRange, bool absolute) = 0;
    /// Forgets the ranges and the scores, and aborts a running load.
    virtual void Clear() = 0;
};

/// A load finds the signed-in player's position, unless it is known or the player has no score, and then fetches the
/// ranges that are not loaded yet, one request at a time. Without such a range, `Load` does nothing.
///
/// A concrete table supplies `CreateEmptyContainer`, and `DoLoad` as a step of its own that runs ahead of all this.
class AbstractRatingTable : public DataItem<IRatingTable>, public virtual IRatingTable {
public:
    /// Of this application's default tournament.
    AbstractRatingTable();
    explicit AbstractRatingTable(Guid tournamentGuid) : TournamentGuid(tournamentGuid) {}

    Guid TournamentGuid;

    std::shared_ptr<IRatingContainer> Item(int position) const override;
    int Item(const std::string& username) const override;
    void Add(Range<int> positionsRange, bool absolute) override;
    void Clear() override;

    using DataItem::Load;
    void Load() override;

protected:
    using ScorePtr = std::shared_ptr<IRatingContainer>;

    virtual ScorePtr CreateEmptyContainer() const = 0;

    virtual std::string GetOrderingParameter() const { return "-payload.value.score"; }
    virtual std::string GetReverseOrderingParameter() const { return "payload.value.score"; }
    virtual std::string GetLoadSelfPositionParamener() const { return "payload__value__score__gte"; }

    // The steps of a load, in their order
    virtual void DoOnSelfScoreLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    virtual void LoadSelfPosition(const ScorePtr& own);
    virtual void DoOnSelfPositionLoaded(const ScorePtr& own, const HttpResponsePtr& response);
    virtual void ContinueLoading();
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;

private:
    void AddMissing(Range<int> range);
    UrlFields Query(const UrlFields& conditions) const;
    ScorePtr ReadScore(const Json& envelope) const;
    void Place(int position, ScorePtr score, const std::string& login);
    bool HasUnloadedRange() const { return m_loadedRanges < m_addedRanges.size(); }

    std::vector<Range<int>> m_addedRanges;
    std::size_t m_loadedRanges = 0;
    std::map<int, ScorePtr> m_ratings;
    std::map<std::string, int> m_positions;
};

} // namespace orbisk::qel3
