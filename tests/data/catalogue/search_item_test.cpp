#include "core/paging/answer_parsing.h"
#include "data/catalogue/general/search_item.h"
#include "platform/json/json_convert.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// A search whose every container takes 3 ms of the clock to read, so that a page of more than two is read over
/// several turns of the main loop. It lists the names that it read.
class NameList : public SearchItem<NameList> {
public:
    explicit NameList(ManualClock& clock) : m_clock(clock) {}

    /// Ends the load as failed, as a part that it waits for may.
    void Fail() { SetIsReady(false); }

    Names read;

protected:
    void DoLoad() override { Send(FirstPageRequest({{"name", "list"}}), SendMode{.authorized = false}); }
    void AddResult(const Json& envelope) override
    {
        read.push_back(Read<std::string>(envelope, "name"));
        m_clock.Advance(3ms);
    }

private:
    ManualClock& m_clock;
};

std::string Page(const Names& names, std::optional<int> next = {})
{
    std::vector<JsonObject> results;
    for (const std::string& name : names)
        results.push_back(Envelope(name, JsonObject{}));
    std::optional<std::string> address;
    if (next)
        address = "https://school.test/containers/paginated_find/?page=" + std::to_string(*next);
    return PageText(results, 13, address);
}

const Names FIRST = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};

class SearchItemTest : public CoreTest {
protected:
    std::shared_ptr<NameList> list = Make<NameList>(GetClock());
};

// The next page is on its way while this one is read, and waits if it comes first; it is read after the last of this
// one, and only then is the page after it asked for.
TEST_F(SearchItemTest, EachPageIsAskedForAsTheOneBeforeComesAndReadInOrderAfterIt)
{
    // The fake's other getters run the main loop's turn first, and that would read on.
    const auto waiting = [&] {
        Names targets;
        for (const HttpRequestPtr& request : Server().ActiveRequests())
            targets.push_back(request->GetUri().ToString());
        return targets;
    };
    list->Load();
    Server().AnswerTo("name=list", Page(FIRST, 2));
    ASSERT_LT(list->read.size(), FIRST.size());
    EXPECT_THAT(waiting(), ElementsAre(HasSubstr("?page=2")));

    Server().AnswerTo("page=2", Page({"k", "l"}, 3));
    ASSERT_LT(list->read.size(), FIRST.size()) << "the second page came while the first is read";
    EXPECT_THAT(waiting(), IsEmpty()) << "no more than one page ahead";

    ASSERT_TRUE(RunUntil([&] { return list->read.size() == 12; }));
    EXPECT_EQ(Server().Targets().back(), "containers/paginated_find/?page=3");
    Server().AnswerTo("page=3", Page({"m"}));
    ASSERT_TRUE(RunUntil([&] { return list->IsReady(); }));

    Names all = FIRST;
    all.insert(all.end(), {"k", "l", "m"});
    EXPECT_THAT(list->read, ElementsAreArray(all));
    EXPECT_EQ(Server().SentRequests().size(), 3u) << "one request a page";
}

// A later page that fails, or cannot be read, fails the load once the page before it is read, and only then.
TEST_F(SearchItemTest, AFailedLaterPageEndsTheLoadAfterThePageBeforeIt)
{
    for (const auto& [body, status] : std::vector<std::pair<std::string, int>>{{"<html>", 200}, {"", 500}}) {
        SCOPED_TRACE(status);
        list = Make<NameList>(GetClock());
        list->Load();
        Server().AnswerTo("name=list", Page(FIRST, 2));
        Server().AnswerTo("page=2", body, status);
        ASSERT_LT(list->read.size(), FIRST.size());
        EXPECT_TRUE(list->IsLoading());

        ASSERT_TRUE(RunUntil([&] { return !list->IsLoading(); }));
        EXPECT_THAT(list->read, ElementsAreArray(FIRST));
        EXPECT_FALSE(list->IsReady());
        EXPECT_EQ(Log().TakeExceptions().size(), status == 200 ? 1u : 0u);
    }
}

// Given up or failed while its first page is read, a search takes back the next page's request, or drops its answer
// if that has come, and reads nothing more.
TEST_F(SearchItemTest, ASearchThatEndsEarlyLeavesNoRequestAndReadsNoPageAfter)
{
    const std::vector<std::pair<const char*, std::function<void(NameList&)>>> ends = {
        {"given up", [](NameList& search) { search.Abort(); }},
        {"failed", [](NameList& search) { search.Fail(); }},
    };
    for (const auto& [how, end] : ends) {
        for (const bool hasComeAlready : {false, true}) {
            SCOPED_TRACE(std::string(how) + (hasComeAlready ? ", the next page come" : ", the next page on its way"));
            list = Make<NameList>(GetClock());
            list->Load();
            Server().AnswerTo("name=list", Page(FIRST, 2));
            if (hasComeAlready)
                Server().AnswerTo("page=2", Page({"k", "l"}));
            const std::size_t readBefore = list->read.size();
            ASSERT_LT(readBefore, FIRST.size());

            end(*list);
            EXPECT_EQ(Server().WaitingCount(), 0u);
            RunFor(0.2s);
            EXPECT_EQ(list->read.size(), readBefore);
            EXPECT_FALSE(list->IsReady());
            EXPECT_FALSE(list->IsLoading());
        }
    }
}

// A long page is parsed on a worker, the first and the one asked for ahead alike, and still read in order.
TEST_F(SearchItemTest, LongPagesAreParsedAwayAndReadInOrder)
{
    const std::string padding(PARSED_AWAY_FROM, ' ');
    list->Load();
    Server().AnswerTo("name=list", Page(FIRST, 2) + padding);
    EXPECT_THAT(list->read, IsEmpty()) << "parsed in the answer's turn";
    ASSERT_TRUE(RunUntil([&] { return Server().ActiveRequests().size() == 1; }));
    Server().AnswerTo("page=2", Page({"k", "l"}) + padding);
    ASSERT_TRUE(RunUntil([&] { return list->IsReady(); }));

    Names all = FIRST;
    all.insert(all.end(), {"k", "l"});
    EXPECT_THAT(list->read, ElementsAreArray(all));
    EXPECT_EQ(Server().SentRequests().size(), 2u);
}

} // namespace

} // namespace orbisk::test
