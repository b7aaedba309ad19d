/*
 * Drives the rating table, the tournament list and the watched container against a fake server,
 * whose answers the tests give by hand or by route. A rating load makes up to three kinds of
 * request, and a test must answer them in this order: the user's own score, the count of scores at
 * or above it, then the ranges of positions. The tournament list is one request with an entity
 * tag, and the watched container is fetched again after a push.
 */
#include "data/economy/rating/abstract_rating_table.h"
#include "data/economy/samples.h"
#include "data/economy/tournaments/pvp_watcher_container.h"
#include "data/economy/tournaments/tournaments_table.h"
#include "platform/errors.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;

using testing::EndsWith;

constexpr char OWL_DEFAULT[] = "b0e17981df3e4e78bde2133a08cc90e9";

JsonObject Score(const std::string& login, double score = 120.5)
{
    return Envelope("score", JsonObject{{"sv", 3}, {"score", score}}, 111, login);
}

class RatingTable : public AbstractRatingTable {
public:
    RatingTable() : AbstractRatingTable(Guid::Parse(OWL_DEFAULT)) {}

private:
    ScorePtr CreateEmptyContainer() const override { return Make<RatingContainer<RatingPayload>>(); }
    void DoLoad() override {}
};

class RatingTest : public CoreTest {
public:
    RatingTest()
    {
        Server().SignIn("anna");
        table->OnLoadingFailed.Add(this, [this] { ++failures; });
    }

    /// Answers every range request with nothing, and tells what they asked for.
    std::vector<std::string> DrainRanges()
    {
        std::vector<std::string> asked;
        // Only the newest target is read on each turn, so the ranges must be waiting one at a
        // time: two at once would list the later one twice.
        while (Server().WaitingCount() > 0) {
            const std::string target = Server().Targets().back();
            const auto start = target.find("offset");
            asked.push_back(target.substr(start, target.find("&ordering=-payload.value.score") - start));
            Server().Answer(PageText({}));
        }
        return asked;
    }

    std::shared_ptr<RatingTable> table = Make<RatingTable>();
    int failures = 0;
};

TEST_F(RatingTest, EachVersionHasItsOwnKindOfScore)
{
    const auto read = [](int version, const std::string& score) {
        return Make<RatingPayload>(fmt::format(R"({{"sv":{},"score":{}}})", version, score));
    };
    EXPECT_EQ(read(0, "12")->RealScore(), 12);
    // Truncating, or rounding halves to even, would give 0 here.
    EXPECT_EQ(read(1, "-0.5")->Score(), -1);
    EXPECT_EQ(read(2, R"("042.50")")->StringScore(), "042.50");
    EXPECT_EQ(read(2, R"("042.50")")->RealScore(), 42.5);
    EXPECT_EQ(read(3, "7")->Score(), 7);
    // Each score has the wrong type for its version: a fraction for 0, a whole number for 1, text
    // that is no number for 2, a quoted number for 3.
    for (const auto& [version, score] : {std::pair{0, "1.5"}, {1, "1"}, {2, R"("x")"}, {3, R"("1")"}})
        EXPECT_THROW(read(version, score), Error) << version;
}

TEST_F(RatingTest, EachPositionIsAskedForOnceEvenWithoutAnOwnScore)
{
    // With `false` the range is relative to the user's own position; alone, with that position
    // unknown, it leaves no load running.
    table->Add({-2, 2}, false);
    table->Load();
    EXPECT_FALSE(table->IsLoading());

    // Only positions not yet asked for are requested: {1, 15} shrinks to 1..10, {5, 40} leaves
    // 32..40 and 21..29, sent in that order, and {3, 8} leaves nothing. Positions count from 1 and
    // offsets from 0, so 11..20 becomes offset 10, limit 10.
    for (const Range<int> range : {Range{11, 20}, {1, 15}, {30, 31}, {5, 40}, {3, 8}})
        table->Add(range, true);
    table->Load();
    // No own score is found, so the count request is skipped and anna's position is -1.
    Server().Answer("[]");
    EXPECT_THAT(DrainRanges(), ElementsAre("offset=10&limit=10", "offset=0&limit=10", "offset=29&limit=2",
                                           "offset=31&limit=9", "offset=20&limit=9"));
    EXPECT_TRUE(table->IsReady());
    EXPECT_EQ(table->Item("anna"), -1);
}

TEST_F(RatingTest, TheOwnPositionCountsTheScoresAboveAndAnchorsRelativeRanges)
{
    // The scores at or above hers come in ascending order, 4 in total. Anna at index 2 is at
    // position 4 - 2 = 2; a page without her gives 4 + 1 = 5, and an empty page gives the total,
    // 4.
    const std::vector<std::pair<std::vector<JsonObject>, int>> cases{
        {{}, 4}, {{Score("x")}, 5}, {{Score("x"), Score("y"), Score("anna")}, 2}};
    for (const auto& [results, position] : cases) {
        table->Clear();
        table->Add({1, 1}, true);
        table->Load();
        Server().Answer(FoundText({Score("anna")}));
        EXPECT_EQ(Server().Targets().back(),
                  "containers/paginated_find/?payload__type=111&payload__value__application=orbisk"
                  "&payload__value__tournament_uuid=b0e17981df3e4e78bde2133a08cc90e9&perm=PUBLIC_SERVER_SIDE_ONLY"
                  "&ordering=payload.value.score&payload__value__score__gte=120.5");
        Server().Answer(PageText(results, 4));
        Server().Answer(PageText({Score("max", 900)}));
        EXPECT_EQ(table->Item("anna"), position);
    }
    EXPECT_EQ(table->Item(1)->Score(), 900);

    // Anchored at position 2 from the last case, -5..2 becomes -3..4. Positions below 1 are cut
    // off and 1 is already loaded, so 2..4 remain.
    table->Add({-5, 2}, false);
    table->Load();
    EXPECT_THAT(DrainRanges(), ElementsAre("offset=1&limit=3"));
}

TEST_F(RatingTest, AFailureAtAnyStepEndsTheLoadOnce)
{
    table->Add({1, 10}, true);
    const std::string answers[] = {FoundText({Score("anna")}), PageText({Score("anna")})};
    // Step 0 fails the own score, step 1 the count and step 2 the range. The range is added once,
    // before the loop, so a failed load must leave it to be asked for again.
    for (int step = 0; step < 3; ++step) {
        table->Load();
        for (int i = 0; i < step; ++i)
            Server().Answer(answers[i]);
        Server().Answer("", 500);
        EXPECT_FALSE(table->IsLoading());
        EXPECT_EQ(failures, step + 1);
    }
}

JsonObject Tournament(const std::string& name, bool isMain = false)
{
    JsonObject value = WithTexts(R"({"sv":0,"is_hidden":false,"datetime_start":0,"datetime_end":60,"application":"a",
        "participants_count":1,"prizes":[{"name":"a","prize_type":"BODY"},{"name":"b","prize_type":"cape"}]})",
                                 {"name", "description", "url"});
    value["is_main"] = isMain;
    value["price"] = SampleAmount(5, "DMD");
    JsonObject envelope = Envelope(name == "D" ? OWL_DEFAULT : Guid::NewGuid().ToCompactString(), value);
    envelope["name"] = name;
    return envelope;
}

class TournamentsTest : public CoreTest {
public:
    /// The names of the listed tournaments after a load that got this answer.
    std::string Load(const std::string& body, int status = 200, const std::string& etag = {})
    {
        HttpHeaders headers;
        if (!etag.empty())
            headers.Add("ETag", etag);
        Server().Route("payload__type=110", [=](const HttpRequest&) { return HttpResponse(status, body, headers); });
        table->Load();
        Step();
        std::string names;
        for (const auto& tournament : table->TournamentsQelDatas())
            names += tournament->Name();
        return names;
    }

    std::optional<std::string> SentTag()
    {
        return Server().SentRequests().back().request->Headers().First("If-None-Match");
    }

    std::shared_ptr<TournamentsTable> table = Make<TournamentsTable>("tumble_owl");
};

TEST_F(TournamentsTest, TheMainOrElseTheDefaultTournamentComesFirst)
{
    EXPECT_TRUE(table->MainOrDefaultTournamentGuid().IsEmpty());
    // Of two main tournaments the last, M, goes first; the other, L, and the default, D, are left
    // out.
    EXPECT_EQ(Load(PageText({Tournament("A"), Tournament("L", true), Tournament("D"), Tournament("M", true)})), "MA");
    EXPECT_EQ(table->MainOrDefaultTournamentGuid(), table->TournamentsQelDatas()[0]->Uuid());
    EXPECT_EQ(Load(PageText({Tournament("A"), Tournament("D", true), Tournament("B")})), "DAB");
    EXPECT_FALSE(table->DefaultTournament->IsDefault());

    const auto& payload = *table->DefaultTournament->Payload();
    EXPECT_EQ(payload.EndTime(), DateTime(1970, 1, 1, 0, 1));
    EXPECT_THAT(payload.Prizes(),
                ElementsAre(UserPrizeData{"a", PrizeTypes::Body}, UserPrizeData{"b", PrizeTypes::Hat}));
    EXPECT_TRUE(Log().Contains("Unknown Prize Type: cape"));
}

TEST_F(TournamentsTest, TheListAndItsTagSurviveEverythingButAFullAnswer)
{
    int failures = 0;
    table->OnLoadingFailed.Add(this, [&] { ++failures; });
    EXPECT_EQ(Load(PageText({Tournament("A")}), 200, "one"), "A");
    EXPECT_EQ(Load("", 304), "A");
    EXPECT_TRUE(table->IsReady());
    EXPECT_EQ(Load("", 500), "A");
    // One unreadable entry rejects the whole page: the list stays as it was, and the tag "two" is
    // not kept, as the next request shows.
    EXPECT_EQ(Load(PageText({Tournament("B"), JsonObject()}), 200, "two"), "A");
    EXPECT_EQ(Log().TakeExceptions().size(), 1u);
    // The 500 and the unreadable page count as failures; the 304 does not.
    EXPECT_EQ(failures, 2);

    EXPECT_EQ(Load(PageText({Tournament("B")})), "B");
    EXPECT_EQ(SentTag(), "one");
    // The answer that brought B had no tag, so the stored one is gone and this request is
    // unconditional.
    Load(PageText({}));
    EXPECT_EQ(SentTag(), std::nullopt);
}

TEST_F(TournamentsTest, TheWatchedContainerFollowsChangesOnceItIsFound)
{
    const auto page = [](const char* waiter) {
        return PageText({Envelope("pvp", JsonObject{{"sv", 0}, {"tournaments", JsonObject{{OWL_DEFAULT, waiter}}}})});
    };
    const auto watched = Make<PvpWatcherContainer>();
    watched->Load();
    Server().Drop();
    EXPECT_EQ(Server().WaitingCount(), 0u);

    watched->Load();
    Server().Answer(page("anna"));
    Server().AnswerTo("pvp/watch/", "{}");
    Push().PushContainerUpdated("pvp");
    // This push arrives while the fetch caused by the first is still waiting. That fetch may bring
    // older data, so the container stays loading and fetches once more.
    Push().PushContainerUpdated("pvp");
    Server().Answer(page("outdated"));
    EXPECT_TRUE(watched->IsLoading());
    Server().Answer(page("max"));
    EXPECT_EQ(watched->Payload()->TournamentsWaiters.at(Guid::Parse(OWL_DEFAULT)), "max");

    // The unwatch request is still the last one at the end, so the push after disposal caused no
    // fetch.
    watched->Dispose();
    Push().PushContainerUpdated("pvp");
    EXPECT_THAT(Server().Targets().back(), EndsWith("pvp/unwatch/"));
}

} // namespace

} // namespace orbisk::qel3
