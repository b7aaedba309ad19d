#pragma once

#include "core/loading/data_item.h"
#include "data/economy/tournaments/tournament_container.h"

namespace orbisk::qel3 {

using JoinedTournamentGuidsLoaded = Callback<const std::vector<Guid>&>;

/// The tournaments of an application that are running by the server's clock.
/// A reload asks with the last entity tag; one that finds nothing new, or fails, leaves the tournaments as they are.
class TournamentsTable : public DataItem<TournamentsTable> {
public:
    explicit TournamentsTable(std::string techName = Constants::TECH_NAME) : m_techName(std::move(techName)) {}

    /// Either may be null. Of several main tournaments the last counts, and the others are left out altogether.
    TournamentContainer::Ptr DefaultTournament;
    TournamentContainer::Ptr MainTournament;

    /// The main tournament, or else the default one, and then the ordinary ones, latest start first.
    const std::vector<TournamentContainer::Ptr>& TournamentsQelDatas() const { return Checked(m_tournaments); }
    /// With neither it logs an error and gives the empty GUID.
    Guid MainOrDefaultTournamentGuid() const;

    /// Finds the tournaments in which the signed-in user has a score. A failure gives an empty list.
    void LoadJoinedTournamentGuids(JoinedTournamentGuidsLoaded callback);

    /// Keeps the tournaments, since the entity tag stands for them.
    void Clear() { CheckDisposed(); }

private:
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void ReadTournaments(const Json& page);

    const std::string m_techName;
    std::optional<std::string> m_etag;
    std::vector<TournamentContainer::Ptr> m_tournaments;
};

} // namespace orbisk::qel3
