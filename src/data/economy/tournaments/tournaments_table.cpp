/*
 * Asks the server for the tournaments running now and sorts them into the main one, the default
 * one and the rest. `DoLoad` builds the search, `DoOnLoaded` judges the answer, and
 * `ReadTournaments` replaces the three results together. The entity tag of the last answer read
 * goes out with the next search, so tag and tournaments must change together. The search for
 * joined tournaments is separate and touches none of this state.
 */
#include "data/economy/tournaments/tournaments_table.h"

#include "connection/time/server_time_state.h"
#include "core/paging/paginable_filter.h"
#include "core/service/container_requests.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

namespace {

constexpr char LIMIT[] = "1000";

// Both searches share the type, the permission and the application, and the caller's conditions
// are added after these.
HttpRequestPtr Search(ContainerType type, const std::string& techName, const UrlFields& conditions)
{
    UrlFields query{
        PayloadTypeField(type),
        {"perm", Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY},
        {"payload__value__application", techName},
    };
    query.insert(query.end(), conditions.begin(), conditions.end());
    return ContainerRequests::PaginatedFind(query);
}

// Gives one GUID for each score, in the order of the answer and with any duplicates. Nothing is
// caught here, so the caller has to guard against an unreadable page.
std::vector<Guid> ReadJoinedGuids(const HttpResponse& response)
{
    const Json page = ParseJson(response.Text());
    std::vector<Guid> guids;
    for (const Json& score : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)))
        guids.push_back(Read<Guid>(Member(Member(score, "payload"), "value"), "tournament_uuid"));
    return guids;
}

} // namespace

Guid TournamentsTable::MainOrDefaultTournamentGuid() const
{
    // The main tournament wins even if a default one is loaded too.
    if (const auto& tournament = MainTournament ? MainTournament : DefaultTournament)
        return tournament->Uuid();
    LogError("No Tournaments Loaded or Server data problems: no Main or Default Tournament set");
    return {};
}

void TournamentsTable::DoLoad()
{
    // Both bounds are strict: at 1000, a tournament from 900 to 1100 is found, but one that starts
    // at exactly 1000 is not yet.
    const std::string now = std::to_string(ServerTimeState::Instance().Value().ToUnixSeconds32());
    const HttpRequestPtr request = Search(ContainerType::TournamentConfig, m_techName,
                                          {
                                              {"payload__value__datetime_start__lt", now},
                                              {"payload__value__datetime_end__gt", now},
                                              {"offset", "0"},
                                              {"limit", LIMIT},
                                              {"ordering", "-payload.value.datetime_start"},
                                          });
    // Lets the server answer that nothing has changed instead of sending the page again.
    if (m_etag)
        request->SetHeader("If-None-Match", *m_etag);
    LogInfo(m_etag ? "Reload Tournaments Data using etag: " + *m_etag : "Loading Tournaments Data without etag");
    Send(request);
}

void TournamentsTable::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!IsSuccess(response)) {
        // The response can be null here, so its text is read only if there is one.
        LogError(Format("Error loading: {0}: {1}", request->GetUri(), response ? response->Text() : ""));
        return SetIsReady(false);
    }

    LogInfo(Format("Tournaments Table got response: {0}\n{1}", request->GetUri(), response->Text()));
    // Such an answer carries no page to parse. The tournaments and their tag stay, and the table
    // still becomes ready.
    if (response->StatusCode() == HTTP_NOT_MODIFIED) {
        LogInfo("containers was not modified since last request");
    } else {
        ReadTournaments(ParseJson(response->Text()));
        // Only now: the tag of an unreadable answer would pass the old tournaments off as current.
        m_etag = response->Headers().First("etag");
    }
    LogInfo(Format("Tournaments Table loaded, total: {0}", m_tournaments.size()));
    SetIsReady(true);
}

void TournamentsTable::ReadTournaments(const Json& page)
{
    // Gathered in locals and moved to the members at the end, so that an exception on the way
    // leaves the old tournaments whole.
    TournamentContainer::Ptr byDefault;
    TournamentContainer::Ptr main;
    std::vector<TournamentContainer::Ptr> listed;
    for (auto& tournament : Read<std::vector<TournamentContainer::Ptr>>(page, Constants::RESPONSE_FIELD_RESULTS)) {
        // The default is tested first, so a tournament that is both default and main counts only
        // as the default.
        if (tournament->IsDefault(m_techName))
            byDefault = tournament;
        else if (tournament->Payload()->IsMain())
            main = tournament;
        else
            listed.push_back(tournament);
    }
    // With main M, default D and ordinary A and B the list is M, A, B, and D is reachable only
    // through `DefaultTournament`. Without M it is D, A, B. This must come before the moves below,
    // which empty the locals.
    if (const auto& first = main ? main : byDefault)
        listed.insert(listed.begin(), first);

    DefaultTournament = std::move(byDefault);
    MainTournament = std::move(main);
    m_tournaments = std::move(listed);
}

void TournamentsTable::LoadJoinedTournamentGuids(JoinedTournamentGuidsLoaded callback)
{
    const HttpRequestPtr request =
        Search(ContainerType::TournamentScore, m_techName,
               {{"offset", "0"}, {"limit", LIMIT}, {"owner__username", Auth::Instance().Username()}});
    // The callback is captured by value, since the answer may come after this method has returned.
    request->OnFinished.Add(this, [callback](const HttpRequestPtr&, const HttpResponsePtr& response) {
        std::vector<Guid> guids;
        // An exception while reading is stopped here, so the callback still runs. The list is
        // assigned as a whole and is therefore either complete or empty.
        if (IsSuccess(response))
            Guarded("Reading the joined tournaments", [&] { guids = ReadJoinedGuids(*response); });
        callback(guids);
    });
    // Sent directly and not through the table's own `Send`, so the answer goes to the listener
    // above and leaves the table's readiness alone.
    Auth::Instance().Send(request);
}

} // namespace orbisk::qel3
