/*
 * Drives the games catalogue against the demo school server: loading by pages, skipping and
 * replacing entries, caching, working without a server, and starting sibling applications. The
 * tests change or stop the server, load, and then compare the entries, the requests the server
 * logged or the text in the cache. Catalogue() is the profile's own catalogue, while Make<Games>()
 * gives a separate one, so a second object can show what the cache really holds. Long answers are
 * read and written on worker threads, which is why tests that inspect writes or memory call
 * Games::AwaitWork first.
 */
#include "connection/push/receiver_behaviour.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "connection/time/server_time_state.h"
#include "core/files/picture.h"
#include "core/threads/threads_manager.h"
#include "data/catalogue/apps/book_interactions_helper.h"
#include "data/catalogue/catalogue_fixture.h"
#include "data/catalogue/games/games_offline.h"
#include "data/catalogue/games/games_state.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/tasks/task_container.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "school_server/client_setup.h"
#include "support/core/envelopes.h"
#include "support/heap_in_use.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;
using Status = GameDescriptionData::StatusType;
namespace demo = school::demo;

/// Tells how many entries the catalogue held as each answer's turn ended, and may act then.
class WatchedGames : public Games {
public:
    std::vector<int> countsAfterAnswers;
    std::function<void(WatchedGames&)> afterAnswer;

protected:
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override
    {
        // The base class goes first, so the recorded count includes whatever it took in during
        // this turn. A page handed to a worker is not in it yet.
        Games::DoOnLoaded(request, response);
        countsAfterAnswers.push_back(Count());
        // The step is moved out before it runs, so it acts after one answer and not again after
        // the next.
        if (const auto step = std::exchange(afterAnswer, nullptr))
            step(*this);
    }
};

class CatalogueTest : public CatalogueFixture {
protected:
    IGames& Catalogue() { return *General().GamesData(); }

    void EditEntry(const std::string& techName, const std::function<void(JsonObject&)>& change)
    {
        // The entry is found by its owner and payload type, but edited by its uuid, and the change
        // works directly on the stored JSON value.
        Server().Edit(Server().Get(techName, "gamedata").uuid,
                      [&](school::Container& container) { change(AsObject(container.value)); });
    }

    /// `count` more entries than the demo school's own, "extra_0" and on, after them in the catalogue's order: with a
    /// thousand, the first page holds a thousand and the second the rest.
    void AddEntries(int count)
    {
        // Each copy of this entry has its uuid cleared, so Put adds an entry instead of
        // overwriting one. Numbering starts at "extra_0" in every call: after 1000 entries, a call
        // for one more adds a second "extra_0", and 19 + 1000 + 1 makes 1020.
        school::Container entry = Server().Get("word_bee", "gamedata");
        for (int n = 0; n < count; ++n) {
            entry.uuid.clear();
            entry.owner = "extra_" + std::to_string(n);
            AsObject(entry.value)["tech_name"] = entry.owner;
            AsObject(entry.value)["order"] = 100 + n;
            Server().Put(entry);
        }
    }

    /// Makes this process one that the atlas has started for an exercise.
    void BeStartedByABook()
    {
        // The session carries the exercise and travels as base64 of its JSON in the "session"
        // start parameter. The atlas is also listed as installed, because going back to the book
        // means launching its package.
        SessionData session = SessionData::Create();
        session.SetApp("org.orbisk.book_atlas");
        GameToGameParameter exercise;
        exercise.SetGUID("exercise-7");
        exercise.SetMaxPoints(12);
        exercise.WriteToSession(session, "book_atlas");

        RestartClient();
        Bridge().startParameters["session"] = ToBase64(session.ToJson());
        Bridge().installed["org.orbisk.book_atlas"] = "1";
    }
};

TEST_F(CatalogueTest, ItComesInServerOrderWithIconsAndInstallStatus)
{
    // One package at the current version, one at an older version, and "fraction_pizza" left out,
    // so that all three statuses turn up among the first four entries.
    Bridge().installed[demo::PackageId(demo::SIBLING)] = OwnVersion();
    Bridge().installed[demo::PackageId("word_bee")] = "0.1";

    ASSERT_TRUE(Load(Catalogue()));

    std::vector<std::pair<std::string, Status>> seen;
    const auto games = Catalogue().Containers();
    for (const auto& game : games | std::views::take(4))
        seen.emplace_back(game->Payload()->TechnicalName(), game->Payload()->Status());
    EXPECT_THAT(seen, ElementsAre(std::pair("orbisk", Status::InstalledAndUpToDate),
                                  std::pair("star_counter", Status::InstalledAndUpToDate),
                                  std::pair("fraction_pizza", Status::NotInstalled),
                                  std::pair("word_bee", Status::InstalledAndNeedToUpdate)));
    EXPECT_EQ(Catalogue().Count(), 19);
    EXPECT_EQ(Catalogue().Item("nobody"), nullptr);

    // All three sizes come, each a file of its own.
    IconData& icon = *Catalogue().Item(demo::SIBLING)->Icon();
    const std::size_t requestsBefore = Server().Requests("/files/").size();
    ASSERT_TRUE(Load(icon));
    EXPECT_LT(ReadPictureSize(*icon.TextureSD())->width, ReadPictureSize(*icon.TextureHD())->width);
    EXPECT_LT(ReadPictureSize(*icon.TextureHD())->width, ReadPictureSize(*icon.TextureXHD())->width);
    EXPECT_EQ(Server().Requests("/files/").size(), requestsBefore + 3);
}

TEST_F(CatalogueTest, ForeignAndUnreadableEntriesAreSkippedAndOnlyNewerOnesReplace)
{
    // The first entry no longer names this platform and the second lacks a field that reading
    // needs. Both are dropped without failing the load: 19 - 2 = 17.
    EditEntry("word_bee", [](JsonObject& value) { EraseKey(value["platforms"], "linux"); });
    EditEntry("time_castle", [](JsonObject& value) { EraseKey(value, "tags"); });
    ASSERT_TRUE(Load(Catalogue()));
    EXPECT_EQ(Catalogue().Count(), 17);
    // Holding the old containers makes it possible to compare identity after the second load, and
    // to ask a replaced one whether it was disposed.
    const auto before = Catalogue().Containers();
    EXPECT_EQ(Catalogue().Item(demo::SIBLING), before[1]->Payload());

    // The clock moves on before the change, so that the changed entry gets a later date than the
    // one held.
    Server().AdvanceClock(5s);
    Server().SetCatalogueVersion(demo::SIBLING, "9");
    ASSERT_TRUE(Load(Catalogue()));

    // An entry that did not change stays the very same object, so whoever holds it is not left
    // with a disposed one after a reload.
    EXPECT_EQ(Catalogue().Containers()[0], before[0]);
    EXPECT_TRUE(before[1]->IsDisposed());
    EXPECT_EQ(Catalogue().Containers()[1]->Payload()->AndroidVersion(), "9");
    EXPECT_EQ(Catalogue().Item(demo::SIBLING)->AndroidVersion(), "9") << "found by owner, the newer one too";
}

TEST_F(CatalogueTest, AnEntryFindsItsSubjectsOnceTheyAreLoadedAndLoadsItsTasks)
{
    ASSERT_TRUE(Load(Catalogue()));
    // The same entry object is asked before and after the subjects load. Its list goes from empty
    // to four names, so it has to be worked out at the time of asking and not fixed when the entry
    // is read.
    const auto entry = Catalogue().Item(demo::SIBLING);
    EXPECT_TRUE(entry->StudySubjects().empty());

    ASSERT_TRUE(Load(*General().Subjects()));
    std::vector<std::string> names;
    for (const auto& subject : entry->StudySubjects())
        names.push_back(subject->Name().Default());
    EXPECT_THAT(names, ElementsAre("Astronomy", "Earth and space", "Arithmetic", "Mathematics"));
    EXPECT_EQ(entry->GetTargetExperienceRecursive(*entry->StudySubjects()[1]), 100);

    const auto own = Catalogue().Item(demo::APPLICATION);
    ASSERT_TRUE(Load(*own));
    const auto visible = Server().Find("owner__username=orbisk&payload__type=7&payload__value__hidden=false");
    // Without this, a query that finds nothing would let the comparison below pass as 0 == 0.
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(own->TasksCount(), std::ssize(visible));
}

TEST_F(CatalogueTest, WithoutAServerTheBuiltInListServesUntilItIsBack)
{
    int outages = 0;
    int returns = 0;
    GetAuth().OnServerBeacmeUnreachable.Add(this, [&] { ++outages; });
    GetAuth().OnServerBecameReachable.Add(this, [&] { ++returns; });
    // Stopped before the first load, so neither the server nor a stored cache can supply the six
    // entries that follow.
    Server().Stop();

    ASSERT_TRUE(Load(Catalogue()));
    EXPECT_EQ(Catalogue().Count(), 6);
    EXPECT_EQ(Catalogue().Item(demo::APPLICATION)->Status(), Status::InstalledAndUpToDate);

    Server().Resume();
    // Nothing here asks for another load: the catalogue has to go from the 6 built-in entries to
    // the server's 19 by itself once the server answers again.
    ASSERT_TRUE(RunUntil([&] { return Catalogue().Count() == 19; }, 100ms));
    EXPECT_EQ(outages, 1);
    EXPECT_EQ(returns, 1);
}

TEST_F(CatalogueTest, WithoutAServerTheCacheServesWithItsIcons)
{
    ASSERT_TRUE(Load(Catalogue()));
    // The icon is loaded while the server still runs, because its files have to be at hand once
    // only the local copy is left.
    ASSERT_TRUE(Load(*Catalogue().Item("word_bee")->Icon()));
    Catalogue().StoreCache(Cache());
    RestartClient();
    Server().Stop();

    int loads = 0;
    // Empty means that the callback has not come yet, which a plain bool could not tell from a
    // failed load.
    std::optional<bool> outcome;
    Catalogue().OnLoaded.Add(this, [&] { ++loads; });
    Catalogue().LoadCacheAsync(Cache(),
                               {this, [&](const CacheLoadingFinishedArgs& args) { outcome = args.IsSuccess; }});
    ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));

    EXPECT_TRUE(*outcome);
    EXPECT_TRUE(Catalogue().IsReady());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Log().Contains("Games from cache loaded successfull (1)"));
    EXPECT_TRUE(Load(*Catalogue().Item("word_bee")->Icon()));

    // This load succeeds although the server is stopped, and it leaves the 19 entries from the
    // cache in place of the 6 built-in ones.
    ASSERT_TRUE(Load(Catalogue()));
    EXPECT_EQ(Catalogue().Count(), 19) << "a failed query must not fall back to the built-in list";
}

TEST_F(CatalogueTest, OnlyGoodAnswersAreCachedAndAClearedCacheStaysAway)
{
    const auto games = Make<Games>();
    ASSERT_TRUE(Load(*games));
    // The bad answer comes after a good one. The load fails, yet what StoreCache writes is still
    // the good answer, as the 19 entries read back below show.
    AnswerNext("gamedata", R"({"detail": "no results"})");
    EXPECT_FALSE(Load(*games));
    games->StoreCache(Cache());

    const auto loading = Make<Games>();
    // The cache is refused while a load is under way. Settle then lets that load finish before the
    // next catalogue is tried.
    loading->Load();
    EXPECT_FALSE(loading->LoadCache(Cache()));
    Settle();

    const auto cached = Make<Games>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->Count(), 19);

    cached->ClearCache(Cache());
    EXPECT_FALSE(Make<Games>()->LoadCache(Cache()));
}

TEST_F(CatalogueTest, EachAnswerIsWrittenToTheCacheOnceHoweverOftenTheCatalogueIsStored)
{
    // The catalogue is stored after every load; a large school's answer is megabytes of text.
    int written = 0;
    CachingToolsSet tools = Cache();
    // The capture copies the original writer before the new one is assigned, so the wrapper calls
    // that writer and not itself.
    tools.writer = [&written, write = tools.writer](const std::string& key, const std::string& text) {
        ++written;
        write(key, text);
    };
    const auto stored = [&](Games& games) {
        games.StoreCache(tools);
        // The writer may run on a worker, so the count is read after the work has ended; read
        // earlier, it could miss a write.
        Games::AwaitWork();
        return written;
    };
    const auto games = Make<Games>();
    ASSERT_TRUE(Load(*games));
    // The count goes 1, 1, 2, 2, 3. Storing the same answer again writes nothing, a new load
    // writes once more, a catalogue read from the cache has nothing new to write, and clearing the
    // cache makes the next store write again.
    EXPECT_EQ(stored(*games), 1);
    EXPECT_EQ(stored(*games), 1);
    ASSERT_TRUE(Load(*games));
    EXPECT_EQ(stored(*games), 2);

    const auto cached = Make<Games>();
    ASSERT_TRUE(cached->LoadCache(tools));
    EXPECT_EQ(stored(*cached), 2);
    cached->ClearCache(tools);
    EXPECT_EQ(stored(*cached), 3);
    EXPECT_TRUE(Make<Games>()->LoadCache(tools));
}

TEST_F(CatalogueTest, ALongCatalogueIsJoinedAndWrittenAwayFromTheMainThreadInTheOrderOfItsLoads)
{
    // A large school's answer takes longer than a frame to join, write out and pack.
    AddEntries(1000);
    // Guards the list, which the writer fills from worker threads while this thread goes on
    // loading.
    std::mutex mutex;
    std::vector<std::pair<std::thread::id, std::size_t>> writes;
    CachingToolsSet tools = Cache();
    tools.writer = [&, write = tools.writer](const std::string& key, const std::string& text) {
        const std::scoped_lock lock(mutex);
        // Notes the writing thread and the number of entries in the text, which tells the first
        // answer (1019) from the second (1020).
        writes.emplace_back(std::this_thread::get_id(), AsArray(Member(ParseJson(text), "results")).size());
        write(key, text);
    };
    const auto games = Make<Games>();
    ASSERT_TRUE(Load(*games));
    games->StoreCache(tools);
    // A second load, with one more entry, may end while the first is on its way to the disk: it is stored after it.
    AddEntries(1);
    ASSERT_TRUE(Load(*games));
    // There is deliberately no AwaitWork between the two stores, so the second may be asked for
    // while the first is still being written. If they changed places, the older answer would stay
    // in the cache.
    games->StoreCache(tools);
    Games::AwaitWork();

    const std::scoped_lock lock(mutex);
    ASSERT_EQ(writes.size(), 2U);
    EXPECT_NE(writes.front().first, std::this_thread::get_id());
    EXPECT_NE(writes.back().first, std::this_thread::get_id());
    EXPECT_EQ(writes.front().second, 1019U);
    EXPECT_EQ(writes.back().second, 1020U) << "the later answer is the one kept";
    const auto cached = Make<Games>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->Count(), 1020);
    EXPECT_EQ(cached->Containers().front()->OwnerLogin(), games->Containers().front()->OwnerLogin());
}

TEST_F(CatalogueTest, ALongPageIsReadAfterItsAnswersTurnAndTakenInTheOrderOfThePages)
{
    // A large school's page of a thousand entries takes longer than a frame to read; the short last page is read at
    // once.
    AddEntries(1000);
    const auto games = Make<WatchedGames>();
    ASSERT_TRUE(Load(*games));
    // The first page is still with a worker when its turn ends, hence 0. The last page, with 19
    // entries, is read at once but has to wait for the first, and then both are in: 1019.
    EXPECT_THAT(games->countsAfterAnswers, ElementsAre(0, 1019));

    std::vector<std::string> extras;
    // The demo school's 19 entries come first. The added ones cross the page border, so a page
    // taken out of turn would break their sequence.
    for (const auto& game : games->Containers() | std::views::drop(19))
        extras.push_back(game->OwnerLogin());
    std::vector<std::string> expected;
    for (int n = 0; n < 1000; ++n)
        expected.push_back("extra_" + std::to_string(n));
    EXPECT_EQ(extras, expected);
}

TEST_F(CatalogueTest, ALoadGivenUpWhileItsLongPageIsReadTakesNothingFromIt)
{
    AddEntries(1000);
    const auto games = Make<WatchedGames>();
    std::string events;
    games->OnLoaded.Add(this, [&] { events += "L"; });
    games->OnLoadingFailed.Add(this, [&] { events += "F"; });
    // The abort comes at the end of the first answer's turn, when the page has arrived but its
    // entries are still being read.
    games->afterAnswer = [](WatchedGames& self) { EXPECT_TRUE(self.Abort()); };
    EXPECT_FALSE(Load(*games));
    // Gives the worker time to hand over what it read. That result belongs to a load already given
    // up, so the count must stay 0.
    RunFor(0.1s);
    EXPECT_EQ(games->Count(), 0);

    Server().ClearLogs();
    ASSERT_TRUE(Load(*games));
    EXPECT_EQ(games->Count(), 1019);
    EXPECT_EQ(Server().Requests("paginated_find").size(), 2U);
    // The abort raised neither event; the single "L" comes from the second load.
    EXPECT_EQ(events, "L");
}

TEST_F(CatalogueTest, ACatalogueLongerThanAPageComesWholeAndIsKeptWhole)
{
    AddEntries(1000);
    const auto games = Make<Games>();
    ASSERT_TRUE(Load(*games));
    EXPECT_EQ(games->Count(), 1019);
    EXPECT_NE(games->Item("extra_999"), nullptr);
    EXPECT_EQ(Server().Requests("limit=1000").size(), 2U) << "the second page by its address from the first";
    // The pages are joined into one "results" array, so a reader of this text does not see where a
    // page ended.
    EXPECT_EQ(AsArray(Member(ParseJson(games->ToJson()), "results")).size(), 1019U);

    games->StoreCache(Cache());
    const auto cached = Make<Games>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->Count(), 1019);

    // An entry that a later load adds is found by its owner as well as those looked up before.
    school::Container late = Server().Get("word_bee", "gamedata");
    late.uuid.clear();
    late.owner = "late_one";
    AsObject(late.value)["tech_name"] = late.owner;
    // The added entries have orders 100 to 1099, so 5000 puts this one at the very end.
    AsObject(late.value)["order"] = 5000;
    Server().Put(late);
    ASSERT_TRUE(Load(*games));
    EXPECT_EQ(games->Count(), 1020);
    EXPECT_EQ(games->Item("late_one"), games->Containers().back()->Payload());
    EXPECT_NE(games->Item("extra_0"), nullptr);
}

TEST_F(CatalogueTest, TheAnswerIsHeldInMemoryOnlyUntilTheCacheHoldsIt)
{
    constexpr char ANSWER[] = "games_cache_f13fb5f9eed5408286aaa4694365a9e9_0013_banner_panel_content_gamedata.txt";
    AddEntries(1000);
    const auto games = Make<Games>();
    ASSERT_TRUE(Load(*games));
    // Megabytes at a large school: compared, not printed.
    const std::string answer = games->ToJson();
    // Taken before the store, because it is the measure for how much memory has to be given back.
    const std::size_t kept = games->KeptSize();
    EXPECT_GT(kept, 0U);

    // Once what the load let go of on the way has gone.
    Games::AwaitWork();
    RunFor(0.1s);
    const std::int64_t heldBefore = HeapBytesInUse(true);
    games->StoreCache(Cache());
    Games::AwaitWork();
    RunFor(0.1s);
    EXPECT_EQ(games->KeptSize(), 0U);
    // A quarter is left as slack for other use of the heap between the two measurements: with
    // 4,000,000 bytes kept, at least 3,000,000 must be gone.
    EXPECT_GE(heldBefore - HeapBytesInUse(true), static_cast<std::int64_t>(kept) * 3 / 4) << "its bytes are freed";
    EXPECT_TRUE(Cache().reader(ANSWER) == answer);
    // Nothing is kept in memory any more, yet the catalogue still gives its whole text, equal to
    // the one before the store.
    EXPECT_TRUE(games->ToJson() == answer);

    // Read from the cache, it is not held twice; cleared, it is held again and written back by the next store.
    const auto cached = Make<Games>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->KeptSize(), 0U);
    EXPECT_TRUE(cached->ToJson() == answer);
    cached->ClearCache(Cache());
    EXPECT_FALSE(Cache().checker(ANSWER));
    EXPECT_GT(cached->KeptSize(), 0U);
    cached->StoreCache(Cache());
    Games::AwaitWork();
    EXPECT_TRUE(Cache().reader(ANSWER) == answer);
    EXPECT_EQ(cached->KeptSize(), 0U);
}

TEST_F(CatalogueTest, ALongCatalogueKeptByAnEarlierStartIsTakenBeyondItsFirstPageAsFarAsItChanged)
{
    // Three pages, all written at once.
    AddEntries(2000);
    // The server's time is loaded here and again after the clock is advanced, so the client does
    // not go on with the time of the earlier moment.
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    const auto first = Make<Games>();
    // The cache is named before the load, since the load itself decides by it which pages to ask
    // for.
    first->RevalidateWith(Cache());
    ASSERT_TRUE(Load(*first));
    ASSERT_EQ(Server().Requests("paginated_find").size(), 3U) << "nothing kept yet, so every page is fetched";
    first->StoreCache(Cache());

    // Later: one entry beyond the first page is changed, one is taken off the catalogue, one moves to the front and
    // a new one comes last.
    Server().AdvanceClock(std::chrono::hours(1));
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    EditEntry("extra_500", [](JsonObject& value) { value["changed"] = true; });
    // Taking the entry off by this switch leaves it on the server with a later date, so a search
    // for changes can still find it; the removal further down cannot be found that way.
    EditEntry("extra_501", [](JsonObject& value) {
        AsObject(AsObject(value["platforms"])["android"])["show_in_banner_network"] = false;
    });
    EditEntry("extra_502", [](JsonObject& value) { value["order"] = -1; });
    school::Container entry = Server().Get("extra_0", "gamedata");
    entry.uuid.clear();
    entry.owner = "extra_new";
    // Without this the copy would carry the dates of "extra_0", and a search for entries changed
    // since the kept answer could pass over it.
    entry.created = entry.modified = 0;
    AsObject(entry.value)["tech_name"] = entry.owner;
    AsObject(entry.value)["order"] = 5000;
    Server().Put(entry);
    // Has no cache to compare with, so it fetches every page and serves as the reference for the
    // shortened load.
    const auto whole = Make<Games>();
    ASSERT_TRUE(Load(*whole));

    Server().ClearLogs();
    std::vector<std::thread::id> readers;
    CachingToolsSet tools = Cache();
    tools.reader = [&readers, read = tools.reader](const std::string& key) {
        readers.push_back(std::this_thread::get_id());
        return read(key);
    };
    const auto again = Make<WatchedGames>();
    again->RevalidateWith(tools);
    ASSERT_TRUE(Load(*again));
    const auto requests = Server().Requests("paginated_find");
    ASSERT_EQ(requests.size(), 2U) << "the first page, then the changes since the kept answer";
    EXPECT_TRUE(requests.front().Field("last_modified__gt").empty());
    EXPECT_FALSE(requests.back().Field("last_modified__gt").empty());
    // Megabytes at a large school: the kept answer is read, and the entries beyond the first page are made, on workers.
    ASSERT_EQ(readers.size(), 1U);
    EXPECT_NE(readers.front(), std::this_thread::get_id());
    // When the second answer's turn ends, the first page's 1000 entries are in, while the entries
    // beyond it are still being made on a worker.
    EXPECT_THAT(again->countsAfterAnswers, ElementsAre(0, 1000));

    // The same entries, of the same versions and in the same order, as a load that fetches every page.
    const auto versions = [](const IGames& games) {
        std::vector<std::pair<std::string, std::int64_t>> seen;
        for (const auto& game : games.Containers())
            seen.emplace_back(game->OwnerLogin(), game->LastModified().Ticks());
        return seen;
    };
    EXPECT_EQ(versions(*again), versions(*whole));
    // 19 + 2000 entries, less the one taken off, plus the new one.
    EXPECT_EQ(versions(*whole).size(), 2019U);
    EXPECT_EQ(again->Item("extra_501"), nullptr);
    EXPECT_EQ(versions(*again).front().first, "extra_502");
    EXPECT_EQ(versions(*again).back().first, "extra_new");
    EXPECT_EQ(AsArray(Member(ParseJson(again->ToJson()), "results")).size(), 2019U);

    // A deletion changes nothing that a search by date finds, but the entries no longer add up to the school's count.
    again->StoreCache(Cache());
    Server().Remove(Server().Get("extra_503", "gamedata").uuid);
    Server().ClearLogs();
    const auto afterDeletion = Make<Games>();
    afterDeletion->RevalidateWith(Cache());
    ASSERT_TRUE(Load(*afterDeletion));
    EXPECT_EQ(afterDeletion->Count(), 2018);
    EXPECT_EQ(afterDeletion->Item("extra_503"), nullptr);
    // The kept answer has 2019 entries and the server now counts 2018. Asking for changes does not
    // explain the difference, so the second and third pages are fetched after all: 1 + 1 + 2
    // requests.
    EXPECT_EQ(Server().Requests("paginated_find").size(), 4U) << "the first page, the changes, the two pages after";
}

TEST_F(CatalogueTest, OneOwnersEntryCanBeAskedFor)
{
    GameDescriptionsSet set;
    set.SetUsername(demo::TUTOR);
    const auto offline = Make<GamesOffline>();
    // The built-in list takes the entry at once and without a load, unlike the online catalogue
    // below.
    offline->LoadSingleGameDescription(set);
    EXPECT_EQ(offline->Count(), 1);

    const auto games = Make<Games>();
    games->LoadSingleGameDescription(set);
    Settle();
    EXPECT_EQ(games->Count(), 0) << "the answer counts only during a load";

    EXPECT_EQ(games->Item(demo::TUTOR), nullptr);

    // Holds back the answer to the catalogue's own query, so the load stays open while the request
    // for the single entry, which the fault does not match, is answered.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "ordering="});
    games->Load();
    games->LoadSingleGameDescription(set);
    ASSERT_TRUE(RunUntil([&] { return games->Count() == 1; }));
    EXPECT_NE(games->Item(demo::TUTOR), nullptr);
    // The held-back query would otherwise leave the load open at the end of the test.
    games->Abort();
}

TEST_F(CatalogueTest, AnInstalledSiblingReallyStartsWithTheSession)
{
    const std::filesystem::path report = TempPath() / "report.json";
    school::InstallSibling(AppPaths::Instance().Data() / "packages", report);
    // Puts the real Linux bridge in place of the test's one, so that Run starts an actual process,
    // which leaves the session it received in the report file.
    PackageBridge::Install(std::make_shared<LinuxPackageBridge>());
    int quits = 0;
    PackageBridge::Instance().OnQuitRequested.Add(this, [&] { ++quits; });
    // The session handed over takes its username and token from the signed-in user, and both are
    // compared with the report below.
    SignIn();
    ASSERT_TRUE(Load(Catalogue()));

    EXPECT_TRUE(Catalogue().Item(demo::SIBLING)->Run());

    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(report); }));
    const SessionData received = SessionData::Create(ReadFile(report));
    EXPECT_EQ(received.Username(), demo::PUPIL);
    EXPECT_EQ(received.Token(), GetAuth().Token());
    EXPECT_EQ(quits, 1);
    // By the time this application has asked to quit, its worker threads have to be stopped as
    // well.
    EXPECT_EQ(ThreadsManager::Instance().CountAlive(), 0);
    EXPECT_FALSE(Log().Contains(GetAuth().Token()));
}

TEST_F(CatalogueTest, ASiblingThatCannotStartLeavesThisApplicationRunning)
{
    SignIn();
    Bridge().installed["org.broken"] = "1";
    Bridge().canStart = false;

    // Both calls return false, but they differ in what follows. A package that is installed and
    // does not start leaves this application running with its listening thread; one that is not
    // installed makes it quit.
    EXPECT_FALSE(GameDescriptionData::RunAndroid("org.broken", SessionData::Create()));
    EXPECT_EQ(Bridge().quitCount, 0);
    EXPECT_TRUE(ThreadsManager::Instance().IsAlive(ReceiverBehaviour::LISTENING_THREAD_NAME));

    EXPECT_FALSE(GameDescriptionData::RunAndroid("org.missing", SessionData::Create()));
    EXPECT_EQ(Bridge().quitCount, 1);
}

TEST_F(CatalogueTest, TheBookGetsItsGuidBackWithThePoints)
{
    // Without a book that started this process there is nowhere to go back to, so the call fails
    // and the application stays open.
    EXPECT_FALSE(BookInteractionsHelper::GetBackToBook(BookInteractionsHelper::GetSessionData(), 9));
    EXPECT_EQ(Bridge().quitCount, 0);

    BeStartedByABook();
    SignIn();
    // Fetched after the start parameters are in place, since it has to describe the start by the
    // book.
    const SessionData& start = BookInteractionsHelper::GetSessionData();
    ASSERT_TRUE(BookInteractionsHelper::GetBackToBook(start, 9));
    // The first call names neither a maximum nor a sender, so the 12 points of the exercise and
    // this application's own name are sent. Here the given 1 and "quiz" take their place, while
    // the GUID stays that of the exercise.
    ASSERT_TRUE(BookInteractionsHelper::GetBackToBook(start, 1, 1, "quiz"));

    const auto sent = [&](int index) {
        const auto& launch = Bridge().launches.at(index);
        const SessionData session = SessionData::Create(launch.sessionJson);
        const auto answer = GameToGameParameter::ReadFromStartParametersFromSession(session);
        return fmt::format("{} {} {} {}/{} {}", launch.packageId, session.Username(), answer.GUID(),
                           answer.EarnedPoints(), answer.MaxPoints(), answer.SenderTechName());
    };
    EXPECT_EQ(sent(0), "org.orbisk.book_atlas olena exercise-7 9/12 orbisk");
    EXPECT_EQ(sent(1), "org.orbisk.book_atlas olena exercise-7 1/1 quiz");
}

TEST_F(CatalogueTest, ASessionFileIsPrivate)
{
    const std::filesystem::path path = GameDescriptionData::WriteSessionToTempFile("secret");

    EXPECT_EQ(ReadFile(path), "secret");
    using std::filesystem::perms;
    // Compared for equality, so one extra permission for the group or for others fails the test; a
    // session can carry the user's token.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

} // namespace

} // namespace orbisk::test
