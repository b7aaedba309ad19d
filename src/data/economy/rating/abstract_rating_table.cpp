/*
 * Fetches chosen positions of a tournament's ranking over a chain of requests. Ranges from Add are
 * kept free of overlaps, and Load takes them in order: it first settles the signed-in player's own
 * position, unless that is known, and then ContinueLoading and DoOnLoaded alternate, one range to
 * a request, until none is left. Scores by position and positions by login are filled together by
 * Place, and Clear drops both along with the ranges.
 */
#include "data/economy/rating/abstract_rating_table.h"

#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "data/economy/tournaments/tournament_container.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/numeric/rounding.h"
#include "platform/numeric/wrapping.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

namespace {

/// `page` lists the scores at or above the player's own, lowest first. Equal scores stand in the server's order.
int OwnPosition(const Json& page, const std::string& login)
{
    // The count is of scores not below the player's own, so it is the player's position if theirs
    // is the lowest of them.
    const int count = std::max(1, Read<int>(page, Constants::RESPONSE_FIELD_COUNT));
    const JsonArray& results = AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS));
    if (results.empty())
        return count;

    const auto own = std::ranges::find(results, login, [](const Json& score) {
        return Helper::GetStringValueFromUrl(Read<std::string>(score, "owner"));
    });
    const bool isListed = own != results.end();
    // With a count of 7 and the player third on the page, at index 2, two equal scores stand below
    // them and the position is 5. A player missing from the page gets 8, just after those counted.
    const int position = isListed ? count - static_cast<int>(own - results.begin()) : WrappingAdd(count, 1);
    if (position != count) {
        LogInfo(Format("Shift position from {0} to {1} because {2}", count, position,
                       isListed ? "user container shifted in output" : "user container not in output"));
    }
    return position;
}

} // namespace

AbstractRatingTable::AbstractRatingTable() : AbstractRatingTable(TournamentTableHelper::GetDefaultGuid()) {}

std::shared_ptr<IRatingContainer> AbstractRatingTable::Item(int position) const
{
    return Checked(m_ratings).contains(position) ? m_ratings.at(position) : nullptr;
}

int AbstractRatingTable::Item(const std::string& username) const
{
    return Checked(m_positions).contains(username) ? m_positions.at(username) : NO_POSITION;
}

void AbstractRatingTable::Add(Range<int> positionsRange, bool absolute)
{
    CheckDisposed();
    // For a player at 10, a relative range of -2 to 2 becomes 8 to 12; an absolute one counts from
    // 0 and stays as given.
    const int origin = absolute ? 0 : Item(Auth::Instance().Username());
    if (origin == NO_POSITION)
        return;
    const auto place = [origin](double offset) { return SaturatingCast<int>(origin + offset); };
    AddMissing({std::max(1, place(positionsRange.Minimum)), place(positionsRange.Maximum)});
}

// Stores only the parts of the range that no earlier one covers, calling itself for what sticks
// out on either side. With 5 to 10 added, a request for 3 to 12 adds 11 to 12 and then 3 to 4.
// Where nothing sticks out below, the range passed on is inverted, and the validity check drops
// it.
void AbstractRatingTable::AddMissing(Range<int> range)
{
    if (!range.IsValid())
        return;
    const auto found = std::ranges::find_if(m_addedRanges, [&](const Range<int>& added) {
        return range.Minimum <= added.Maximum && added.Minimum <= range.Maximum;
    });
    if (found == m_addedRanges.end())
        return m_addedRanges.push_back(range);

    // A copy, because the first recursive call may push to the vector and leave `found` dangling
    // before the second call needs it.
    const Range<int> met = *found;
    if (range.Maximum > met.Maximum)
        AddMissing({met.Maximum + 1, range.Maximum});
    AddMissing({range.Minimum, met.Minimum - 1});
}

void AbstractRatingTable::Clear()
{
    // Comes before the ranges are emptied, since DoOnLoaded indexes them for the load that is
    // running.
    Abort();
    m_addedRanges.clear();
    m_loadedRanges = 0;
    m_ratings.clear();
    m_positions.clear();
}

void AbstractRatingTable::Load()
{
    if (IsLoading() || !HasUnloadedRange())
        return;

    const auto self = KeepAlive();
    // A listener that aborts this load and starts another leaves a different generation, and the
    // check below then keeps this call from sending a second chain of requests.
    const unsigned generation = LoadGeneration() + 1;
    DataItem::Load();
    // A listener, or the concrete table's own step, may have ended this load already.
    if (IsDisposed() || LoadGeneration() != generation || !IsLoading())
        return;

    const std::string username = Auth::Instance().Username();
    if (Item(username) != NO_POSITION)
        return ContinueLoading();
    Send(ContainerRequests::Find(Query({{"owner__username", username}})),
         {this, &AbstractRatingTable::DoOnSelfScoreLoaded});
}

void AbstractRatingTable::DoOnSelfScoreLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    LogInfo(Format("DoOnSelfScoreLoaded: {0}\n{1}", request->GetUri(), response->Text()));
    const Json found = ParseJson(response->Text());
    // A player without a score still gets the ranges; their position just stays unknown.
    if (AsArray(found).empty())
        ContinueLoading();
    else
        LoadSelfPosition(ReadScore(AsArray(found).front()));
}

void AbstractRatingTable::LoadSelfPosition(const ScorePtr& own)
{
    // Asks for the scores from the player's own upwards, lowest first, so that the answer's count
    // gives the position. The number is written in full, as one rounded up would leave out the
    // player's own score.
    const HttpRequestPtr request = ContainerRequests::PaginatedFind(Query({
        {"ordering", GetReverseOrderingParameter()},
        {GetLoadSelfPositionParamener(), RoundTripText(own->RealScore())},
    }));
    LogInfo(Format("Detect self position: {0}", Helper::PrepareURI(request->GetUri())));
    const auto onAnswer = [this, own](const HttpRequestPtr&, const HttpResponsePtr& response) {
        DoOnSelfPositionLoaded(own, response);
    };
    Send(request, {this, onAnswer});
}

void AbstractRatingTable::DoOnSelfPositionLoaded(const ScorePtr& own, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    const int position = response->Text().empty() ? 1 : OwnPosition(ParseJson(response->Text()), own->OwnerLogin());
    LogInfo(Format("Adding Self Position {0}", position));
    Place(position, own, Auth::Instance().Username());
    ContinueLoading();
}

void AbstractRatingTable::ContinueLoading()
{
    if (!HasUnloadedRange())
        return SetIsReady(true);

    // Positions start at 1 and offsets at 0: the range 11 to 20 gives offset 10 and limit 10.
    const Range<int> range = m_addedRanges[m_loadedRanges];
    const int offset = range.Minimum - 1;
    const int limit = range.Maximum - offset;
    const HttpRequestPtr request = ContainerRequests::PaginatedFind(
        Query({{"offset", ToText(offset)}, {"limit", ToText(limit)}, {"ordering", GetOrderingParameter()}}));
    LogInfo(Format("ContinueLoading ratings: ranges {0}: [{1} - {2}] {3}", m_loadedRanges, offset, limit,
                   Helper::PrepareURI(request->GetUri())));
    Send(request);
}

void AbstractRatingTable::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (!IsSuccess(response)) {
        LogInfo(Format("Error loading: {0}: {1}", request->GetUri(), response ? response->Text() : ""));
        // The range is not counted as loaded, so the next load starts again from it.
        return SetIsReady(false);
    }

    const Json page = ParseJson(response->Text());
    // The answer carries no positions, so they are counted up from the start of the range, relying
    // on the order asked for. A short page leaves the rest of the range without scores.
    int position = m_addedRanges[m_loadedRanges].Minimum;
    for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        const ScorePtr score = ReadScore(envelope);
        Place(position, score, score->OwnerLogin());
        position = WrappingAdd(position, 1);
    }
    // Has to come before ContinueLoading, which would otherwise request the same range again.
    ++m_loadedRanges;
    ContinueLoading();
}

UrlFields AbstractRatingTable::Query(const UrlFields& conditions) const
{
    UrlFields query{
        PayloadTypeField(ContainerType::TournamentScore),
        {"payload__value__application", Constants::TECH_NAME},
        {"payload__value__tournament_uuid", TournamentGuid.ToCompactString()},
        {"perm", Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY},
    };
    query.insert(query.end(), conditions.begin(), conditions.end());
    return query;
}

AbstractRatingTable::ScorePtr AbstractRatingTable::ReadScore(const Json& envelope) const
{
    ScorePtr score = CreateEmptyContainer();
    score->Deserialize(envelope);
    return score;
}

void AbstractRatingTable::Place(int position, ScorePtr score, const std::string& login)
{
    m_ratings[position] = std::move(score);
    m_positions[login] = position;
}

} // namespace orbisk::qel3
