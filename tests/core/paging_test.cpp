/*
 * Drives container searches against a scripted server: a filter is turned into query text, a
 * downloader follows the links from page to page, and a page browser keeps loaded pages and moves
 * among them. A test starts a load, gives an answer through Server(), and compares what the
 * listeners wrote into one list, so the order of events is checked along with their content. Long
 * answers are finished in later turns of the main loop, which RunUntil and RunFor supply.
 */
#include "core/json/qel3_json_object.h"
#include "core/paging/answer_parsing.h"
#include "core/paging/paginable_container_downloader.h"
#include "core/paging/paginable_downloader.h"
#include "platform/errors.h"
#include "support/core/core_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The smallest payload with a required key. An envelope without n makes the read throw
// KeyNotFoundError, which is how the tests below spoil one row of a page.
struct Row : QEL3JsonObject {
    int SerializatorVersion() const override { return 0; }
    void MapFields(const JsonFields& fields) override { fields.Required("n", n); }

    int n = 0;
};

/// The containers numbered from `first` up to but not including `end`.
std::vector<JsonObject> Rows(int first, int end)
{
    std::vector<JsonObject> rows;
    for (int n = first; n < end; ++n)
        rows.push_back(Envelope("row" + std::to_string(n), JsonObject{{"sv", 0}, {"n", n}}));
    return rows;
}

std::vector<int> Numbers(const auto& containers)
{
    std::vector<int> numbers;
    for (const auto& container : containers)
        numbers.push_back(container->Payload()->n);
    return numbers;
}

// Pages that have a successor hand out this same link, so its offset does not move on; which rows
// come next is decided by the answer a test gives.
constexpr char NEXT[] = "https://school.test/containers/paginated_find/?offset=10";

TEST(PaginableFilterTest, NamesEachParameterByItsPathAndLookup)
{
    auto filter = PaginableFilter(ContainerType::Goods).Equals({"owner", "username"}, "orbisk");
    filter.In({"a"}, "1,2").GreaterThan({"b"}, 0).GreaterOrEqualsThan({"c"}, 1.5).LessThan({"d"}, -1);
    filter.LessOrEqualsThan({"e"}, true);
    for (const bool exact : {true, false})
        filter.Contains({"f"}, "x", exact)
            .StartsWith({"g"}, "x", exact)
            .EndsWith({"h"}, "x", exact)
            .Regex({"i"}, "x", exact);

    // Path parts and the lookup are joined by double underscores, and equality adds no lookup.
    // Values are form-encoded, so the comma of 1,2 becomes %2C, and true is written as True. With
    // exact false the lookup gains an i, and the second round of the loop appends its parameters
    // after those of the first instead of replacing them.
    EXPECT_EQ(EncodeForm(filter.ToQuery()),
              "payload__type=23&owner__username=orbisk&a__in=1%2C2&b__gt=0&c__gte=1.5&d__lt=-1&e__lte=True"
              "&f__contains=x&g__startswith=x&h__endswith=x&i__regex=x"
              "&f__icontains=x&g__istartswith=x&h__iendswith=x&i__iregex=x");
    // A filter type without a known lookup ends in an error instead of a parameter that the server
    // would read differently.
    EXPECT_THROW(filter.Filter(FilterType{14}, {"j"}, 0).ToQuery(), OutOfRangeError);
}

// Found rows and the end of a load go into the same list, so a missing, doubled or early "loaded"
// shows up. The list outlives a load: a test that loads twice clears it or looks at its last
// entry.
class FullSearchTest : public CoreTest {
protected:
    FullSearchTest()
    {
        search->OnContainerLoaded.Add(this, [this](const auto& row) { heard.push_back(row->UUID()); });
        search->OnLoaded.Add(this, [this] { heard.emplace_back("loaded"); });
        search->OnLoadingFailed.Add(this, [this] { heard.emplace_back("failed"); });
    }

    // The false and the true appear in the sent requests as not authorized and as ignoring
    // maintenance; the first test checks them on the followed links too.
    std::shared_ptr<PaginableContainerDownloader<Row>> search =
        Make<PaginableContainerDownloader<Row>>(PaginableFilter(23), false, true);
    std::vector<std::string> heard;
};

TEST_F(FullSearchTest, FollowsTheLinksWithTheFlagsOfTheFirstRequestAndStartsAfreshOnReload)
{
    std::vector<std::string> expected;
    for (int n = 0; n < 25; ++n)
        expected.push_back("row" + std::to_string(n));
    expected.emplace_back("loaded");

    search->Load();
    Server().AnswerTo("paginated_find/?payload__type=23", PageText(Rows(0, 10), 25, NEXT));
    // Ten of the 25 counted rows have arrived: 10 / 25 = 0.4.
    EXPECT_FLOAT_EQ(search->Progress01(), 0.4F);
    Server().AnswerTo("offset=10", PageText(Rows(10, 20), 25, NEXT));
    // This page has no next link, which is what ends the load.
    Server().Answer(PageText(Rows(20, 25), 25));
    EXPECT_THAT(heard, ElementsAreArray(expected));
    for (const auto& sent : Server().SentRequests())
        EXPECT_TRUE(!sent.mode.authorized && sent.mode.ignoreMaintenance);

    std::vector<Json> containers;
    search->OnJsonContainerLoaded.Add(this, [&](const Json& container) { containers.push_back(container); });
    search->Load();
    Server().Answer(PageText(Rows(7, 9)));
    // The reload has dropped the 25 rows of the first load; otherwise 7 and 8 would stand behind
    // them.
    EXPECT_THAT(Numbers(search->DeserializedContainers()), ElementsAre(7, 8));
    const std::vector<JsonObject> rows = Rows(7, 9);
    EXPECT_THAT(containers, ElementsAreArray(std::vector<Json>(rows.begin(), rows.end())));
}

TEST_F(FullSearchTest, StopsAtTheLimitAndReportsEachContainerInOrder)
{
    search->MaxContainers = 1;
    search->OnJsonContainerLoaded.Add(this, [this] { heard.emplace_back("json"); });
    search->OnLoadingProgress.Add(this, [this](auto& item, const Json* data) {
        heard.push_back(data ? "with " + Read<std::string>(*data, "name") : NumberText(item.Progress01()));
    });
    search->Load();
    Server().Answer(PageText(Rows(0, 10), 20, NEXT));
    // One row of 20 gives 1 / 20 = 0.05, reported without data before the row itself. The row is
    // then heard as a container, as JSON and as progress with data. The limit of 1 ends the load
    // there, so progress goes straight to 1 before "loaded", and the nine other rows and the next
    // link are left alone.
    EXPECT_THAT(heard, ElementsAre("0.05", "row0", "json", "with row0", "1", "loaded"));
    EXPECT_EQ(Server().WaitingCount(), 0U);
}

TEST_F(FullSearchTest, TheProgressIsWhatHasArrivedOverTheCount)
{
    std::vector<std::string> progress;
    search->OnLoadingProgress.Add(this, [&](auto& item, const Json* data) {
        // Progress is also reported without data, outside the handing on of a row; those reports
        // are left out here to get one entry a row.
        if (data)
            progress.push_back(NumberText(item.Progress01()));
    });
    search->Load();
    // A container was added after the count was taken: the last one goes past the whole.
    Server().Answer(PageText(Rows(0, 2), 4, NEXT));
    Server().Answer(PageText(Rows(2, 5), 4));
    // Each row is divided by the count of 4 as it is handed on: 1 / 4, 2 / 4 and so on up to 5 / 4
    // = 1.25. The value is not clamped while the load runs, but reads 1 once it has ended.
    EXPECT_THAT(progress, ElementsAre("0.25", "0.5", "0.75", "1", "1.25"));
    EXPECT_EQ(search->Progress01(), 1) << "a finished load";
}

TEST_F(FullSearchTest, ACountOfZeroBesideResultsLeavesTheProgressFinite)
{
    std::vector<std::string> progress;
    search->OnLoadingProgress.Add(this, [&](auto& item, const Json* data) {
        if (data)
            progress.push_back(NumberText(item.Progress01()));
    });
    search->Load();
    Server().Answer(PageText(Rows(0, 2), 0));
    // Progress stays at 0 for both rows instead of turning into 1 / 0 and 2 / 0, and moves to 1
    // only with the end of the load.
    EXPECT_THAT(progress, ElementsAre("0", "0")) << "each container is still reported";
    EXPECT_EQ(search->Progress01(), 1) << "a finished load";
}

TEST_F(FullSearchTest, AFailedOrUnreadablePageFailsTheLoadOnce)
{
    search->Load();
    Server().Answer(PageText(Rows(0, 1), 2, NEXT));
    Server().Answer("overloaded", 503);
    EXPECT_THAT(heard, ElementsAre("row0", "failed"));
    EXPECT_TRUE(Log().Contains("offset=10. Reason: overloaded.\n\nCalled from:\n"));
    // The log also names the source file that called Load, although the failed request was sent
    // later, while the first page was being answered.
    EXPECT_TRUE(Log().Contains("paging_test.cpp"));

    heard.clear();
    auto rows = Rows(0, 3);
    rows[1] = Envelope("broken", JsonObject{{"sv", 0}});
    search->Load();
    // Row 0 was read and handed on before the broken one was met, and row 2 is not reached. The
    // error leaves through Answer, and by then the listeners have heard "failed" exactly once.
    EXPECT_THROW(Server().Answer(PageText(rows)), KeyNotFoundError);
    EXPECT_THAT(heard, ElementsAre("row0", "failed"));
}

TEST_F(FullSearchTest, AListenerMayAbortInTheMiddleOfAPage)
{
    // Aborting from inside a listener must stop the loop over the rows that is calling it and also
    // withdraw the request for the next page. Neither "loaded" nor "failed" follows.
    search->OnContainerLoaded.Add(this, [this] { search->Abort(); });
    search->Load();
    Server().Answer(PageText(Rows(0, 3), 6, NEXT));
    EXPECT_THAT(heard, ElementsAre("row0"));
    EXPECT_FALSE(search->IsReady());
    EXPECT_EQ(Server().WaitingCount(), 0U);
}

// The search reads on to its last page, so it asks for the next while it hands this one on; a load that the limit or
// a failure ends asks for none, or takes it back.
TEST_F(FullSearchTest, AsksForTheNextPageBeforeHandingThisOneOnAndOnlyIfItWillBeRead)
{
    std::vector<std::size_t> asked;
    // Notes how many requests are in flight while each row is handed on. A 1 at the first row
    // proves that the next page was asked for beforehand.
    search->OnContainerLoaded.Add(this, [&] { asked.push_back(Server().ActiveRequests().size()); });
    search->Load();
    Server().Answer(PageText(Rows(0, 10), 25, NEXT));
    EXPECT_EQ(asked.front(), 1U);
    EXPECT_EQ(Server().Targets().back(), "containers/paginated_find/?offset=10");

    auto rows = Rows(10, 20);
    rows[1] = Envelope("broken", JsonObject{{"sv", 0}});
    EXPECT_THROW(Server().Answer(PageText(rows, 25, NEXT)), KeyNotFoundError);
    EXPECT_EQ(heard.back(), "failed");
    EXPECT_EQ(Server().WaitingCount(), 0U);

    const std::size_t sent = Server().SentRequests().size();
    // The limit equals the rows of the first page, so before any row is handed on it is already
    // known that the linked page would not be read.
    search->MaxContainers = 10;
    search->Load();
    Server().Answer(PageText(Rows(0, 10), 25, NEXT));
    EXPECT_EQ(heard.back(), "loaded");
    EXPECT_EQ(Server().SentRequests().size(), sent + 1) << "no page that the limit leaves unread";
}

class PageBrowserTest : public CoreTest {
protected:
    using Container = JsonContainer<Row>;

    // Two rows a page, a cache limit of 0, under which the pages loaded below all stay, and a
    // search parameter whose ampersand has to be encoded in the query.
    PageBrowserTest() { browser->Reinit(2, 0, {{"name", "a&b"}}); }

    // Asks for a page and answers at once with the rows it should hold. Page 2 gets rows 2 and 3;
    // page 3 of 5 rows gets row 4 alone, since the end is cut to min(6, 5).
    void LoadPage(int number, int count = 5)
    {
        browser->LoadPage(number, loaded, failed);
        Server().Answer(PageText(Rows(2 * number - 2, std::min(2 * number, count)), count));
    }

    std::shared_ptr<PaginableDownloader<Container>> browser = Make<PaginableDownloader<Container>>();
    std::vector<std::string> heard;
    ContainersPageLoaded<Container> loaded{
        this, [this](const auto& args) { heard.push_back(Format("page {0} of {1}", args.Number, args.Page.Count())); }};
    ContainersPageLoadingFailed failed{
        this, [this](const auto& args) { heard.push_back(Format("page {0}: {1}", args.PageNumber, args.StatusCode)); }};
};

TEST_F(PageBrowserTest, MovesAmongLoadedPagesWithoutAskingAgain)
{
    browser->LoadNext(loaded, failed);
    Server().Answer(PageText(Rows(0, 2), 5));
    // Loading does not move the browser. It stands before the first page until MoveNext, which
    // steps only onto a page that is loaded and so returns false while page 2 is missing.
    EXPECT_FALSE(browser->CurrentPage());
    EXPECT_TRUE(browser->MoveNext());
    EXPECT_FALSE(browser->MoveNext());

    LoadPage(2, 99);
    // The total of the first answer is kept: page 2 claims 99 rows, yet ItemsCount stays 5, and 5
    // rows at two a page round up to 3 pages.
    EXPECT_EQ(browser->Count(), 3);
    EXPECT_EQ(browser->ItemsCount(), 5);
    EXPECT_TRUE(browser->MoveNext());
    EXPECT_THAT(Numbers(*browser->CurrentPage()), ElementsAre(2, 3));

    browser->LoadNext(loaded, failed);
    Server().Answer("", 503);
    browser->LoadNext(loaded, failed);
    // Page 3 failed just before, so LoadNext asks for it once more. Text that cannot be parsed
    // goes to the failure handler with the status it came with, 200, and leaves one logged
    // exception.
    Server().Answer("<html>");
    EXPECT_EQ(Log().TakeExceptions().size(), 1U);

    EXPECT_TRUE(browser->MovePrev());
    EXPECT_THAT(Numbers(*browser->CurrentPage()), ElementsAre(0, 1));
    EXPECT_THAT(heard, ElementsAre("page 1 of 2", "page 2 of 2", "page 3: 503", "page 3: 200"));
    // Pages 1 and 2 took one request each and page 3 took two; the moves sent none. Page 3 starts
    // at offset 2 * (3 - 1) = 4.
    EXPECT_EQ(Server().Targets().size(), 4U);
    EXPECT_EQ(Server().Targets()[3], "containers/paginated_find/?offset=4&name=a%26b&limit=2");
}

TEST_F(PageBrowserTest, WarnsFromTheSixthReadOfOnePage)
{
    LoadPage(1);
    browser->MoveTo(1);
    for (int read = 0; read < 5; ++read)
        browser->CurrentPage();
    EXPECT_FALSE(Log().Contains("w_QEL_00009"));
    browser->CurrentPage();
    EXPECT_TRUE(Log().Contains("w_QEL_00009"));
}

TEST_F(PageBrowserTest, ReinitForgetsThePagesAndTheRequestsOfTheOldSearch)
{
    LoadPage(1);
    browser->LoadPage(2, loaded, failed);
    EXPECT_THROW(browser->Reinit(0), OutOfRangeError);
    // Ends the waiting request for page 2, whose handler hears -1 in place of a status. The
    // parameters are not given here, so the name of the old search stays, as the queries below
    // show.
    browser->Reinit(20);
    Step();
    EXPECT_THAT(heard, ElementsAre("page 1 of 2", "page 2: -1"));
    EXPECT_FALSE(browser->IsPageLoaded(1));

    browser->LoadPage(2, {}, {});
    // A portion is a free offset and limit, not a page: its handler hears page number 0, and the
    // total of 41 is taken over while the page count stays 0.
    browser->LoadPortion(3, 1, loaded, failed);
    Server().AnswerTo("?offset=3&limit=1&name=a%26b", PageText(Rows(3, 4), 41));
    EXPECT_EQ(heard.back(), "page 0 of 1");
    EXPECT_EQ(browser->ItemsCount(), 41);
    EXPECT_EQ(browser->Count(), 0);

    browser->Dispose();
    // The request for page 2 was still waiting when the browser was disposed; its answer arrives
    // and leaves a log entry instead of running a callback.
    Server().AnswerTo("?offset=20&name=a%26b&limit=20", PageText({}));
    EXPECT_TRUE(Log().Contains("CAN'T RUN CALLBACK PAGINABLE BECAUSE OBJECT DISPOSED"));
}

TEST_F(PageBrowserTest, ALimitedCacheDropsTheOldestPageAndNeverTheReloadedOne)
{
    browser->Reinit(2, 2, {});
    // The second load of page 1 replaces its entry, so the two places hold pages 1 and 2, and it
    // makes page 1 the newer one. Page 3 therefore pushes out page 2.
    for (const int number : {1, 2, 1})
        LoadPage(number);
    EXPECT_TRUE(browser->IsPageLoaded(1) && browser->IsPageLoaded(2));

    LoadPage(3);
    EXPECT_FALSE(browser->IsPageLoaded(2));
    ASSERT_TRUE(browser->MoveTo(1));
    EXPECT_EQ(browser->FindFirstPageWith((*browser->CurrentPage())[1]), 1);
    // Pages are numbered from 1, so 0 stands for a container that no loaded page holds.
    EXPECT_EQ(browser->FindFirstPageWith(Make<Container>()), 0);
}

/// A row that takes 3 ms of the clock to read, so that a page of twenty is read over many turns of the main loop.
struct SlowRow : Row {
    void MapFields(const JsonFields& fields) override
    {
        Row::MapFields(fields);
        ++read;
        clock->Advance(3ms);
    }

    // Static because the downloader creates the rows itself and a test cannot reach them. The
    // clock must be set before the first row is read; the fixture does so and also zeroes the
    // counter, which would otherwise carry over from the test before.
    static inline ManualClock* clock = nullptr;
    static inline int read = 0;
};

class LongPageTest : public PageBrowserTest {
protected:
    using Container = JsonContainer<SlowRow>;

    LongPageTest()
    {
        SlowRow::clock = &GetClock();
        SlowRow::read = 0;
        slow->Reinit(20, 0, {});
    }

    void Answer(int number)
    {
        // Page 2 is found by "offset=20&" and gets rows 20 to 39. The closing ampersand keeps the
        // text from also matching a longer offset that begins with the same digits.
        Server().AnswerTo(Format("offset={0}&", 20 * (number - 1)), PageText(Rows(20 * number - 20, 20 * number), 60));
    }

    std::shared_ptr<PaginableDownloader<Container>> slow = Make<PaginableDownloader<Container>>();
    ContainersPageLoaded<Container> slowLoaded{this, [this](const auto& args) {
                                                   heard.push_back(Format("page {0}: {1} rows from {2}", args.Number,
                                                                          args.Page.Count(),
                                                                          args.Page[0]->Payload()->n));
                                               }};
};

// A long answer is read a slice a turn, and reaches its handler only once it is read whole; one that comes meanwhile
// waits for it.
TEST_F(LongPageTest, ReadsALongPageOverSeveralTurnsAndHandsTheAnswersOnInTheOrderTheyCame)
{
    for (const int number : {1, 3, 2})
        slow->LoadPage(number, slowLoaded, failed);
    Answer(3);
    Answer(1);
    EXPECT_THAT(heard, IsEmpty()) << "read in the answer's turn";
    EXPECT_FALSE(slow->IsPageLoaded(3));
    // Even the total is unknown until the page has been read whole.
    EXPECT_EQ(slow->Count(), 0);

    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_THAT(heard, ElementsAre("page 3: 20 rows from 40", "page 1: 20 rows from 0"));
    EXPECT_EQ(slow->Count(), 3);
    Answer(2);
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard.back(), "page 2: 20 rows from 20");
    // Three pages of twenty: a row is not read again when a later turn takes up a page in the
    // middle.
    EXPECT_EQ(SlowRow::read, 60);
}

// A search cleared while its page is read reads no more of it, and the page's handler hears it as aborted.
TEST_F(LongPageTest, ClearedWhileAPageIsReadReadsNoMoreOfItAndLeavesNoRequest)
{
    slow->LoadPage(1, slowLoaded, failed);
    slow->LoadPage(2, slowLoaded, failed);
    Answer(1);
    const int readBefore = SlowRow::read;
    // Guards the test itself: with the page already read to its end, Reinit would have nothing to
    // cut short.
    ASSERT_LT(readBefore, 20);

    slow->Reinit();
    RunFor(0.2s);
    EXPECT_EQ(SlowRow::read, readBefore);
    // Page 1 was being read and page 2 was still waiting for its answer; both end the same way,
    // with -1.
    EXPECT_THAT(heard, ElementsAre("page 1: -1", "page 2: -1"));
    EXPECT_EQ(Server().WaitingCount(), 0u);
    EXPECT_FALSE(slow->IsPageLoaded(1));
}

// A handler that throws is logged, and the answers that came while its own was read still reach theirs.
TEST_F(LongPageTest, AHandlerThatThrowsLeavesNoLaterAnswerUnread)
{
    const ContainersPageLoaded<Container> faulty{this, [](const auto&) { throw InvalidOperationError("faulty"); }};
    slow->LoadPage(1, faulty, failed);
    slow->LoadPage(2, slowLoaded, failed);
    try {
        Answer(1);
    } catch (const InvalidOperationError&) {
        // Handed on in its answer's own turn, the page throws out of it.
    }
    Answer(2);
    RunFor(0.5s);
    // Page 1 does not reach the failure handler either: its answer was good, and it was the
    // handler that threw.
    EXPECT_THAT(heard, ElementsAre("page 2: 20 rows from 20"));
    EXPECT_TRUE(slow->IsPageLoaded(2));
    Log().TakeExceptions();
}

// A long answer is parsed on a worker, and still reaches its handler before the answers that came after it.
TEST_F(PageBrowserTest, ALongAnswerIsParsedAwayAndHandedOnInTheOrderItCame)
{
    // Spaces after the JSON change nothing in its meaning but bring the answer to the length from
    // which a worker parses it.
    const std::string padding(PARSED_AWAY_FROM, ' ');
    browser->LoadPage(1, loaded, failed);
    browser->LoadPage(2, loaded, failed);
    browser->LoadPage(3, loaded, failed);
    Server().AnswerTo("offset=0&", PageText(Rows(0, 2), 5) + padding);
    // Short enough to be parsed at once, so it could overtake page 1 if the browser did not hold
    // it back.
    Server().AnswerTo("offset=2&", PageText(Rows(2, 4), 5));
    Server().AnswerTo("offset=4&", "<html>" + padding);

    // How soon the worker is done depends on the machine: only the order is the page browser's.
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("page 1 of 2", "page 2 of 2", "page 3: 200"));
    EXPECT_EQ(Log().TakeExceptions().size(), 1U) << "the unreadable one";
    ASSERT_TRUE(browser->MoveTo(1));
    EXPECT_THAT(Numbers(*browser->CurrentPage()), ElementsAre(0, 1));
}

} // namespace
} // namespace orbisk::test
