/*
 * Drives the catalogue's loadable lists (subjects, skills, items, task templates and the combined
 * general data) against a scripted server and checks what each holds afterwards. A test usually
 * makes a list, prepares the server with a fault, an edit or a canned answer, calls Load, and then
 * compares the list with the server's request log. The cache tests add a store and a second list
 * read back from it, since what the first load left on disk decides what the second asks for.
 * Server, clock and cache come from the fixture, so the order matters: faults and canned answers
 * must be set before the load that meets them, and the logs cleared just before the requests that
 * are counted.
 */
#include "connection/time/server_time_state.h"
#include "data/catalogue/catalogue_fixture.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/skills_list.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/general/study_subjects_cache.h"
#include "data/catalogue/general/tasks.h"
#include "data/catalogue/general/user_general_data.h"
#include "data/catalogue/general/vellacads.h"
#include "data/catalogue/items/items_state.h"
#include "data/economy/packed_text.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/loading_settings.h"
#include "data/schools/school_data_payload.h"
#include "platform/runtime/main_loop.h"
#include "support/core/envelopes.h"
#include "support/heap_in_use.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;
using Part = GeneralDataPart;
namespace demo = school::demo;
namespace fs = std::filesystem;

const std::string SUBJECTS_STEM = "subjects_cache_7c7f389b8ffa4591b4c9499fe640a58b";

// The parents become associated_ids, the links that GetSubtree follows. They are plain ids, so a
// subject can name parents that have not been read yet.
JsonObject SubjectEnvelope(int id, const std::string& name, const std::vector<int>& parents = {})
{
    return Envelope("subject" + std::to_string(id),
                    JsonObject{{"sv", 1},
                               {"id", id},
                               {"name", LocalizedString(name).Serialize()},
                               {"icon_name", ""},
                               {"associated_ids", ToJsonValue(parents)}},
                    4);
}

// The hour goes into the timestamp without padding, so it must have two digits: 10 gives
// 2024-05-01T10:00:00. Two envelopes with one uuid and different hours stand for two versions of
// the same item.
JsonObject ItemEnvelope(const std::string& uuid, int hour)
{
    JsonObject envelope = Envelope(uuid, ItemPayload().Serialize(), 3);
    envelope["last_modified"] = fmt::format("2024-05-01T{}:00:00", hour);
    return envelope;
}

/// A list whose every container takes 3 ms of the clock to read, and tells the test of each.
class SlowList : public SearchItem<SlowList> {
public:
    // The clock is held by reference and must outlive the list.
    SlowList(ManualClock& clock, std::function<void(const std::string& name)> onRead)
        : m_clock(clock), m_onRead(std::move(onRead))
    {}

protected:
    // The name in the query is what the canned answers for "name=slow" are matched by.
    void DoLoad() override { Send(FirstPageRequest({{"name", "slow"}}), SendMode{.authorized = false}); }
    // The test is told before the clock moves, so the frame it notes is the one in which this
    // container's reading began.
    void AddResult(const Json& envelope) override
    {
        m_onRead(Read<std::string>(envelope, "name"));
        m_clock.Advance(3ms);
    }

private:
    ManualClock& m_clock;
    std::function<void(const std::string&)> m_onRead;
};

class GeneralDataTest : public CatalogueFixture {
protected:
    // Parts that are not named keep the default of the settings. An empty list therefore gives a
    // load that asks for no paginated list at all, which the first test relies on.
    static std::shared_ptr<UserGeneralData> With(std::initializer_list<Part> parts)
    {
        const auto settings = Make<GeneralDataLoadingSettings>();
        for (const Part part : parts)
            settings->SetEnabled(part, true);
        return Make<UserGeneralData>(settings);
    }
};

TEST_F(GeneralDataTest, EveryPartThatIsSwitchedOnLoads)
{
    // Even with no part switched on, the load fetches the server time and the maintenance
    // schedule.
    const auto bare = With({});
    ASSERT_TRUE(Load(*bare));
    EXPECT_TRUE(bare->TimeAndMaintenanceScheduleLoaded());
    EXPECT_THAT(Server().Requests("paginated_find"), testing::IsEmpty());

    // StudySubjectsData is not named here, yet the subjects are expected below: they come along
    // with the parts that are. Tasks are not named either, and they stay unloaded.
    const auto all = With({Part::GamesData, Part::Curriculums, Part::ItemsData, Part::SkillsData, Part::Vellacads});
    ASSERT_TRUE(Load(*all));
    EXPECT_EQ(all->GamesData()->Count(), 19);
    EXPECT_EQ(all->Subjects()->Count(), 26);
    EXPECT_EQ(all->GetSkills()->Count(), 3);
    EXPECT_NE(all->Items()->Item(demo::ItemUuid("compass")), nullptr);
    EXPECT_TRUE(all->Curriculums()->Default()->IsReady());
    EXPECT_EQ(all->VellacadsData()->Item(demo::SCHOOL)->Payload()->PrimaryCurriculumUUID(), demo::CURRICULUM);
    EXPECT_EQ(all->VellacadsData()->Item("nowhere"), nullptr);
    EXPECT_FALSE(all->Tasks()->IsReady());

    Server().ClearLogs();
    ASSERT_TRUE(Load(*all));
    EXPECT_THAT(Server().Requests(), testing::IsEmpty()) << "what is ready is not fetched again";
}

TEST_F(GeneralDataTest, ProgressCountsTheFinishedParts)
{
    const auto data = With({Part::SkillsData, Part::StudySubjectsData});
    std::vector<float> steps;
    // With two parts the first to end gives 1/2 = 0.5. When both have ended the value stops just
    // short of the whole, at 0.999, and 1 is kept for the end of the load itself, so a listener
    // can take 1 to mean finished.
    data->OnLoadingProgress.Add(this, [&] { steps.push_back(data->Progress01()); });

    ASSERT_TRUE(Load(*data));

    EXPECT_THAT(steps, ElementsAre(0.5f, 0.999f, 1.f));
}

TEST_F(GeneralDataTest, AFailedPartFailsTheLoadOnceTheOthersHaveEndedButTheSchoolsMayFail)
{
    const auto data = With({Part::SkillsData, Part::StudySubjectsData, Part::Vellacads});
    // Without a count the fault is spent on the first load, so the skills arrive on the second.
    Server().AddFault({.match = "payload__type=5"});
    // Two times covers both loads. The second one thus succeeds while the schools are still
    // failing, which shows that they are optional.
    Server().AddFault({.match = "vellacad_data", .times = 2});

    EXPECT_FALSE(Load(*data));
    EXPECT_TRUE(data->IsPrevOrCurrentLoadingFailed());
    // The subjects are ready although the load failed: one part's failure does not cut the others
    // short.
    EXPECT_TRUE(data->Subjects()->IsReady());

    EXPECT_TRUE(Load(*data));
    EXPECT_FALSE(data->IsPrevOrCurrentLoadingFailed());
    EXPECT_FALSE(data->VellacadsData()->IsReady());
}

TEST_F(GeneralDataTest, MaintenanceStopsTheLoadWithoutCountingAsAFailure)
{
    Server().AddFault({.match = "maintenence"});
    const auto data = With({Part::SkillsData});
    EXPECT_FALSE(Load(*data));
    EXPECT_TRUE(data->IsPrevOrCurrentLoadingFailed());

    // The window opened a minute ago and is still open, so the load stops there. The flag was left
    // true by the failure above, so this also checks that a new load resets it.
    Server().SetMaintenance(-60s, 3600s);
    EXPECT_FALSE(Load(*data));
    EXPECT_FALSE(data->IsPrevOrCurrentLoadingFailed());
    EXPECT_FALSE(data->GetSkills()->IsReady());
}

TEST_F(GeneralDataTest, AnAbortedLoadHearsNothingOfItsParts)
{
    const auto data = With({Part::SkillsData});
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "payload__type=5"});
    data->Load();
    // The abort has to fall while the skills request is in flight. Without this wait it could come
    // before the request was sent, and nothing would be left to arrive late.
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));

    // Abort ends the combined load but not the part's own request. Once released, the skills
    // finish by themselves, and the aborted load must not take that as its own progress.
    EXPECT_TRUE(data->Abort());
    Server().ReleaseHung();
    Settle();

    EXPECT_TRUE(data->GetSkills()->IsReady());
    EXPECT_FALSE(data->IsReady());
}

TEST_F(GeneralDataTest, TheHubsLoadReportsOnceAfterAllThreeParts)
{
    std::vector<std::string> outcomes;
    const auto load = [&](IPlayerGeneralData& data) {
        data.LoadVistal({this, [&] { outcomes.push_back("loaded"); }}, {this, [&] { outcomes.push_back("failed"); }});
        // Settling inside the helper lets each load end before the next begins, so the order of
        // outcomes is the order of the calls.
        Settle();
    };
    // No part is switched on, yet the curriculums get loaded below: this load does not go by the
    // settings.
    const auto unlucky = With({});
    Server().AddFault({.match = "payload__type=4"});
    load(*unlucky);
    EXPECT_TRUE(unlucky->Curriculums()->IsReady());
    load(*unlucky);
    load(General());

    EXPECT_THAT(outcomes, ElementsAre("failed", "loaded"));
}

TEST_F(GeneralDataTest, SubjectsAreLinkedAcrossPagesAndAnUnreadablePageFailsTheLoad)
{
    const auto subjects = Make<StudySubjects>();
    // Subject 3 names parents 1 and 2, which are only on the second page, so links can be made
    // only when all pages are in. The total of 4 counts the "broken" entry too. Its payload is a
    // bare number, and it is left out without failing the load.
    AnswerNext("payload__type=4", PageText({SubjectEnvelope(3, "leaf", {1, 2}), Envelope("broken", 7)}, 4,
                                           Server().Url("containers/paginated_find/?page=2")));
    AnswerNext("page=2", PageText({SubjectEnvelope(1, "left", {2}), SubjectEnvelope(2, "root")}));

    ASSERT_TRUE(Load(*subjects));

    std::vector<int> subtree;
    for (const auto& subject : subjects->GetSubtree(subjects->Item(3)->Payload()))
        subtree.push_back(subject->Id());
    // Subject 2 appears twice because it is reached twice, once through 1 and once straight from
    // 3. The subtree lists a subject for every path to it and does not remove repeats.
    EXPECT_THAT(subtree, ElementsAre(3, 1, 2, 2));
    // The whole query is spelled out, so a change in the order of its parameters or in the page
    // limit fails here.
    EXPECT_EQ(Server().Requests("payload__type=4&owner__username=excel&owner__username=0&offset=0&limit=1000").size(),
              1);

    // The page has results and no other field. Unlike one bad entry, this fails the whole load,
    // logs one exception and leaves the list as the earlier load made it.
    AnswerNext("payload__type=4", R"({"results": []})");
    EXPECT_FALSE(Load(*subjects));
    EXPECT_EQ(Log().TakeExceptions().size(), 1);
    EXPECT_THAT(subjects->Ids(), ElementsAre(3, 1, 2));
}

// A long page is read a few milliseconds at a time, with frames between, and in order, the next page after it. A load
// given up meanwhile reads no more of its page.
TEST_F(GeneralDataTest, ALongPageIsReadOverSeveralFramesAndInOrder)
{
    struct Reading {
        std::string uuid;
        std::uint64_t frame;
    };
    std::vector<Reading> read;
    const auto list = Make<SlowList>(GetClock(), [&](const std::string& uuid) {
        read.push_back({uuid, MainLoop::Instance().FrameCount()});
    });
    std::vector<JsonObject> first;
    // Six containers at 3 ms each make 18 ms of reading for this page.
    for (const char* uuid : {"a", "b", "c", "d", "e", "f"})
        first.push_back(Envelope(uuid, JsonObject{}));
    AnswerNext("name=slow", PageText(first, 8, Server().Url("containers/paginated_find/?page=2")));
    AnswerNext("page=2", PageText({Envelope("g", JsonObject{}), Envelope("h", JsonObject{})}));

    ASSERT_TRUE(Load(*list));
    std::vector<std::string> uuids;
    for (const Reading& reading : read)
        uuids.push_back(reading.uuid);
    EXPECT_THAT(uuids, ElementsAre("a", "b", "c", "d", "e", "f", "g", "h"));
    // Index 5 is "f", the last of the first page. Comparing with "g" would prove nothing, since
    // the second page has to be requested first and could come in a later frame anyway.
    EXPECT_LT(read.front().frame, read[5].frame) << "the first page in one frame";

    AnswerNext("name=slow", PageText(first));
    read.clear();
    list->Load();
    // Stops at the first sign of reading, so that the abort falls in the middle of the page.
    ASSERT_TRUE(RunUntil([&] { return !read.empty(); }));
    const std::size_t readWhenGivenUp = read.size();
    // If the page had been read whole by now, the abort would have nothing left to stop and the
    // check below would pass for no reason.
    ASSERT_LT(readWhenGivenUp, first.size());
    list->Abort();
    // Far longer than the 18 ms the full page takes, so any reading still going on would show.
    RunFor(0.2s);
    EXPECT_EQ(read.size(), readWhenGivenUp);
    EXPECT_FALSE(list->IsReady());
}

TEST_F(GeneralDataTest, TheSubjectsCacheShrinksAndGivesWayToTheServer)
{
    // The full list is stored first, so that the store of two subjects has to get rid of the
    // surplus. Anything left over would turn up in the ids read back below.
    ASSERT_TRUE(Load(*General().Subjects()));
    General().Subjects()->StoreCache(Cache());
    const auto few = Make<StudySubjects>();
    // The canned name differs from the server's own "Geography", which later tells whether subject
    // 12 came from the cache or from the server.
    AnswerNext("payload__type=4", PageText({SubjectEnvelope(12, "Old geography"), SubjectEnvelope(2, "English")}));
    ASSERT_TRUE(Load(*few));
    const DateTime asked = ServerTimeState::Instance().Value();
    few->StoreCache(Cache());
    // The date is that of the load, which the next asks for the subjects changed since.
    const auto date =
        DateTime::TryParseRoundTrip(Cache().reader("subjects_cache_7c7f389b8ffa4591b4c9499fe640a58b_min_date.txt"));
    ASSERT_TRUE(date);
    EXPECT_LE(std::abs(date->ToUnixSeconds() - asked.ToUnixSeconds()), 5);
    // Since then the school has renamed a subject.
    Server().Edit(Server().Find("payload__type=4&payload__value__id=12").front().uuid,
                  [](school::Container& changed) { AsObject(changed.value)["icon_name"] = "renamed"; });

    const auto cached = Make<StudySubjects>();
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_THAT(cached->Ids(), ElementsAre(12, 2));
    // A cache fills the list but does not make it ready, so the load that follows still asks the
    // server.
    EXPECT_FALSE(cached->IsReady());

    ASSERT_TRUE(Load(*cached));
    // The files still say "Old geography". Reading them again after the load must not put the
    // older subject over the newer one.
    ASSERT_TRUE(cached->LoadCache(Cache()));
    EXPECT_EQ(cached->Item(12)->Payload()->Name().Default(), "Geography");
    EXPECT_EQ(StudySubjectPayload::GetInstance(12), cached->Item(12)->Payload());

    cached->ClearCache(Cache());
    EXPECT_FALSE(cached->LoadCache(Cache()));
}

TEST_F(GeneralDataTest, KeptSubjectsReadOnAWorkerArriveInOrderUnlessADisposalOrALoadCameFirst)
{
    ASSERT_TRUE(Load(*General().Subjects()));
    const auto& kept = *General().Subjects();
    ASSERT_GE(kept.Count(), 3);
    General().Subjects()->StoreCache(Cache());
    // Starts the reading, runs meanwhile before waiting for the result, and returns what the
    // waiter heard. The checks inside are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    const auto readOnWorker = [&](StudySubjects& subjects, const std::function<void()>& meanwhile) {
        std::optional<bool> heard;
        subjects.LoadCacheAsync(Cache(), {this, [&](const CacheLoadingFinishedArgs& args) { heard = args.IsSuccess; }});
        meanwhile();
        EXPECT_TRUE(RunUntil([&] { return heard.has_value(); }));
        // If nothing was heard the answer is true, which also fails the two callers that expect
        // false.
        return heard.value_or(true);
    };

    const auto read = Make<StudySubjects>();
    EXPECT_TRUE(readOnWorker(*read, [] {}));
    EXPECT_EQ(read->Ids(), kept.Ids());
    // Links lead to the subjects made on the worker.
    for (const int id : read->Ids())
        EXPECT_EQ(StudySubjectPayload::GetInstance(id), read->Item(id)->Payload()) << id;
    EXPECT_EQ(read->MinDate(), kept.MinDate());
    EXPECT_TRUE(read->IsCacheLoaded());
    EXPECT_FALSE(read->IsReady());

    // What a sign-out disposed of stays empty, and its waiter still hears the end.
    const auto disposed = Make<StudySubjects>();
    EXPECT_FALSE(readOnWorker(*disposed, [&] { disposed->Dispose(); }));

    // A load that began meanwhile asked for every subject, and the reading would only repeat them.
    const auto loaded = Make<StudySubjects>();
    // Cleared so that the check for last_modified__gt sees only this load, which began before the
    // kept date was known and so had to ask for everything.
    Server().ClearLogs();
    EXPECT_FALSE(readOnWorker(*loaded, [&] { ASSERT_TRUE(Load(*loaded)); }));
    EXPECT_TRUE(Server().Requests("last_modified__gt").empty());
    EXPECT_EQ(loaded->Ids(), kept.Ids());
    EXPECT_FALSE(loaded->IsCacheLoaded());
}

TEST_F(GeneralDataTest, SubjectsKeptByAnEarlierLoadAreAskedForOnlyAsFarAsTheyChangedSince)
{
    // Reads the server's time anew, as is done after each move of the server's clock, so that the
    // dates kept with the cache follow that clock.
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    // More than a page of subjects, all written at once, as a school writes its curriculum; then an hour goes by.
    school::Container subject = Server().Find("payload__type=4").front();
    std::string last;
    for (int n = 0; n < 1000; ++n) {
        // An empty uuid makes the server store a new container instead of replacing the last one.
        // The ids run from 10'000 to 10'999, and last ends as the uuid of 10'999, the one edited a
        // day later.
        subject.uuid.clear();
        AsObject(subject.value)["id"] = 10'000 + n;
        last = Server().Put(subject);
    }
    Server().AdvanceClock(std::chrono::hours(1));
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    const auto first = Make<StudySubjects>();
    ASSERT_TRUE(Load(*first));
    const int count = first->Count();
    ASSERT_GT(count, 1000);
    first->StoreCache(Cache());

    // A day later one of them has changed.
    Server().AdvanceClock(std::chrono::hours(24));
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    Server().Edit(last, [](school::Container& changed) { AsObject(changed.value)["icon_name"] = "changed"; });
    Server().ClearLogs();
    const auto again = Make<StudySubjects>();
    ASSERT_TRUE(again->LoadCache(Cache()));
    ASSERT_TRUE(Load(*again));
    const auto requests = Server().Requests("payload__type=4");
    // The full list is over 1000 subjects and would take two pages, so a single request shows that
    // only the change was asked for.
    ASSERT_EQ(requests.size(), 1U) << "one page of the subjects changed since the first load asked";
    EXPECT_FALSE(requests.front().Field("last_modified__gt").empty());
    // The changed subject takes the place of its kept version; the count would grow if it were
    // added beside it.
    EXPECT_EQ(again->Count(), count);
    EXPECT_EQ(again->Item(10'999)->Payload()->IconName(), "changed");

    // A cache that an earlier version wrote, without the date of its load, is not trusted to be whole.
    again->StoreCache(Cache());
    Cache().writer("subjects_cache_7c7f389b8ffa4591b4c9499fe640a58b_min_date.txt", "1970-01-01T00:00:00.0000000");
    Server().ClearLogs();
    const auto older = Make<StudySubjects>();
    ASSERT_TRUE(older->LoadCache(Cache()));
    ASSERT_TRUE(Load(*older));
    // Over 1000 subjects at 1000 a page make two requests, the mark of a full load.
    EXPECT_EQ(Server().Requests("payload__type=4").size(), 2U);
    EXPECT_TRUE(Server().Requests("last_modified__gt").empty());
}

TEST_F(GeneralDataTest, ASubjectKeptDamagedMakesTheNextLoadAskForThemAll)
{
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    const auto first = Make<StudySubjects>();
    ASSERT_TRUE(Load(*first));
    const int count = first->Count();
    ASSERT_GE(count, 3);
    first->StoreCache(Cache());
    // Files are numbered from 1 in the order of the list, so the second id is the one in part_2.
    const int lost = first->Ids()[1];
    // As a disk that went bad leaves it.
    Cache().writer(SUBJECTS_STEM + "_part_2.txt", R"({"sv": 1, "uuid")");

    Server().ClearLogs();
    const auto again = Make<StudySubjects>();
    // One unreadable file does not fail the reading: the other subjects are kept and only this one
    // is missing.
    ASSERT_TRUE(again->LoadCache(Cache()));
    ASSERT_FALSE(again->Contains(lost));
    ASSERT_TRUE(Load(*again));
    EXPECT_EQ(Server().Requests("payload__type=4").size(), 1U);
    EXPECT_TRUE(Server().Requests("last_modified__gt").empty()) << "the subject left out has not changed since";
    EXPECT_EQ(again->Count(), count);
    EXPECT_TRUE(again->Contains(lost));
}

/// The cache's writes, deletions and syncs, each by what follows the list's stem in the key.
struct RecordedCache {
    // Each tool is replaced by one that records its step and then calls the tool it replaced. The
    // old tool is captured by value; called through tools it would call itself without end. The
    // new ones also hold this, so the object must stay where it was made.
    explicit RecordedCache(CachingToolsSet files) : tools(std::move(files))
    {
        // Cuts the stem and the underscore after it, so the key of the second subject's file
        // becomes "part_2.txt". A key shorter than that makes substr throw.
        const auto name = [](const std::string& key) { return key.substr(SUBJECTS_STEM.size() + 1); };
        tools.writer = [this, name, write = tools.writer](const std::string& key, const std::string& text) {
            Step("write " + name(key));
            write(key, text);
        };
        tools.writerDeferred = [this, name, write = tools.writerDeferred](const std::string& key,
                                                                          const std::string& text) {
            Step("defer " + name(key));
            write(key, text);
        };
        tools.cleaner = [this, name, clean = tools.cleaner](const std::string& key) {
            Step("delete " + name(key));
            clean(key);
        };
        tools.syncer = [this, sync = tools.syncer] {
            Step("sync");
            sync();
        };
    }

    /// A process killed there does nothing more.
    void Step(std::string step)
    {
        // Throws before the step is recorded or carried out. With cutAt 2 the first two steps
        // happen, the third does not, and each later one throws as well because the size no longer
        // grows.
        if (steps.size() == cutAt)
            throw IoError("killed");
        steps.push_back(std::move(step));
    }

    CachingToolsSet tools;
    std::vector<std::string> steps;
    // The default is a size that is not reached, so nothing is cut unless a test asks for it.
    std::size_t cutAt = std::numeric_limits<std::size_t>::max();
};

TEST_F(GeneralDataTest, AStoreWritesTheSubjectsThatChangedWithOneSyncAndDatesTheListOnceTheyAreOnDisk)
{
    ASSERT_TRUE(Load(ServerTimeState::Instance()));
    const auto first = Make<StudySubjects>();
    ASSERT_TRUE(Load(*first));
    const std::vector<int> ids = first->Ids();
    ASSERT_GE(ids.size(), 3U);
    RecordedCache stored(Cache());
    first->StoreCache(stored.tools);
    std::vector<std::string> expected;
    for (std::size_t number = 1; number <= ids.size(); ++number)
        expected.push_back(fmt::format("defer part_{}.txt", number));
    // The date is written last, after the sync, because it vouches for the files: a later load
    // that finds it asks only for what changed since.
    expected.insert(expected.end(), {"sync", "write min_date.txt"});
    EXPECT_EQ(stored.steps, expected);

    // A day later the school has renamed the second subject.
    const std::string renamed =
        Server().Find(fmt::format("payload__type=4&payload__value__id={}", ids[1])).front().uuid;
    // A day passes before the edit, so the change is later than any date stored so far. The ASSERT
    // inside leaves only this lambda, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    const auto rename = [&](const std::string& icon) {
        Server().AdvanceClock(std::chrono::hours(24));
        ASSERT_TRUE(Load(ServerTimeState::Instance()));
        Server().Edit(renamed, [&](school::Container& changed) { AsObject(changed.value)["icon_name"] = icon; });
    };
    const auto loadKept = [&] {
        const auto subjects = Make<StudySubjects>();
        // The result is not checked, because after a store that was cut off it is the load that
        // has to make the list whole.
        subjects->LoadCache(Cache());
        EXPECT_TRUE(Load(*subjects));
        return subjects;
    };
    ASSERT_NO_FATAL_FAILURE(rename("once"));
    const auto second = loadKept();
    RecordedCache restored(Cache());
    second->StoreCache(restored.tools);
    // The old date is deleted and the deletion synced before any file is touched. Otherwise a
    // crash could leave the old date beside half-written files. Only the second subject's file is
    // written again.
    EXPECT_THAT(restored.steps,
                ElementsAre("delete min_date.txt", "sync", "defer part_2.txt", "sync", "write min_date.txt"));
    RecordedCache unchanged(Cache());
    second->StoreCache(unchanged.tools);
    // With no subject changed there is nothing to protect, so the date is simply replaced.
    EXPECT_THAT(unchanged.steps, ElementsAre("write min_date.txt"));

    // A store cut off anywhere leaves files from which the next start gets every subject as the school has it.
    const fs::path folder = CacheHelper::Directory("cache_test");
    const fs::path good = TempPath() / "good_subjects";
    fs::copy(folder, good);
    // One round for each of the five steps, each starting from the same good files. Cut at 0, the
    // old date is still there and the load asks for changes since it. Cut at 2, the date is
    // already gone while part_2 is still old, and the load has to ask for all.
    for (std::size_t cut = 0; cut < restored.steps.size(); ++cut) {
        fs::remove_all(folder);
        fs::copy(good, folder);
        // The name differs in each round, so a value left from an earlier round cannot pass for
        // the new one.
        ASSERT_NO_FATAL_FAILURE(rename(fmt::format("cut_{}", cut)));
        const auto changed = loadKept();
        RecordedCache killed(Cache());
        killed.cutAt = cut;
        EXPECT_THROW(changed->StoreCache(killed.tools), IoError);
        EXPECT_EQ(killed.steps.size(), cut);
        const auto next = loadKept();
        EXPECT_THAT(next->Ids(), testing::UnorderedElementsAreArray(ids)) << restored.steps[cut];
        EXPECT_EQ(next->Item(ids[1])->Payload()->IconName(), fmt::format("cut_{}", cut)) << restored.steps[cut];
    }
}

TEST_F(GeneralDataTest, TheSubjectsStoreTakesOnlyLaterDates)
{
    const auto subject = [](int id) { return Make<StudySubjectContainer>(Json(SubjectEnvelope(id, "x")))->Payload(); };
    StudySubjectsCache& store = StudySubjectsCache::Instance();
    store.Add(subject(1), DateTime(2024, 1, 1));
    // The same date is not a later one, so subject 2 is refused and the content keeps one entry.
    store.Add(subject(2), DateTime(2024, 1, 1));

    // The store goes through its serialized form and back, so the values below are those that
    // survive a restart.
    const Json json = Make<StudySubjectsCache>(store.Serialize())->Serialize();
    EXPECT_EQ(AsArray(Member(json, "content")).size(), 1);
    // 1 January 2024 in ticks of 100 ns since the year 1: 738,885 days × 86,400 s × 10,000,000.
    EXPECT_EQ(Member(json, "date"), 638'396'640'000'000'000);
}

TEST_F(GeneralDataTest, TaskTemplatesAreReadyWithAllThatTheyReferTo)
{
    ITasks& tasks = *General().Tasks();
    // A template that refers to this reward cannot be completed, and that is enough to fail the
    // whole list. The fault lasts until it is cleared.
    Server().AddFault({.match = demo::RewardUuid("asia_money"), .times = school::Fault::ALWAYS});
    int failures = 0;
    tasks.OnLoadingFailed.Add(this, [&] { ++failures; });
    EXPECT_FALSE(Load(tasks));
    // Gives a second report the time to arrive before the failures are counted.
    Settle();
    EXPECT_EQ(failures, 1);

    Server().ClearFaults();
    ASSERT_TRUE(Load(tasks));
    EXPECT_NE(tasks.Item(demo::TaskUuid("europe")), nullptr);
    EXPECT_LT(tasks.Count(), std::ssize(Server().Find("payload__type=7"))) << "sub-tasks are not listed";
    // Here an unknown uuid gives null and a logged error, whereas the TasksCachable list in the
    // next test throws.
    EXPECT_EQ(tasks.Item("unknown"), nullptr);
    EXPECT_TRUE(Log().Contains("e_QEL_00010: unexpected parameter value. Parameter name = uuid"));
}

TEST_F(GeneralDataTest, TheTemplatesListHoldsLittleBesideTheCacheAndNoSubTasks)
{
    // A large school's worth of templates and of sub-tasks, copied from a demo sub-task.
    constexpr int ADDED = 1000;
    const std::vector<school::Container> demoTemplates = Server().Find("payload__type=7");
    // Sub-tasks are told apart by the word SUBTASK among their constraints.
    const auto subtask = std::ranges::find_if(demoTemplates, [](const school::Container& entry) {
        const JsonArray& constraints = entry.value.at("constraints").as_array();
        return std::ranges::find(constraints, Json("SUBTASK")) != constraints.end();
    });
    ASSERT_NE(subtask, demoTemplates.end());
    for (int i = 0; i < ADDED; ++i) {
        school::Container copy = *subtask;
        copy.uuid.clear();
        copy.name = fmt::format("extra_subtask_{:04}", i);
        Server().Put(copy);
        copy.name = fmt::format("extra_task_{:04}", i);
        // The second copy loses its sub-task mark, so each round adds one template that is listed
        // and one that is not.
        copy.value.at("constraints") = JsonArray{"ONCE_PER_USER"};
        Server().Put(copy);
    }
    ASSERT_TRUE(Load(*General().Tasks()));
    const int listed = General().Tasks()->Count();

    // Every template is in the cache now: what a second list holds once loaded is its own.
    const auto again = Make<TasksCachable>();
    const std::int64_t before = HeapBytesInUse();
    ASSERT_TRUE(Load(*again));
    // Lets what the load used only in passing be released before the heap is measured.
    Settle();
    const std::int64_t held = HeapBytesInUse() - before;
    EXPECT_EQ(again->Count(), listed);
    // The limit is 1000 × 300 = 300,000 bytes in all. A list that kept its own copy of each
    // template, or held on to the sub-tasks, would soon go beyond it.
    EXPECT_LT(held, ADDED * 300) << held / ADDED << " bytes for each template and sub-task";
    const auto last = again->All().ToList().back();
    EXPECT_EQ(again->Item(last->UUID()), last);
    EXPECT_THROW(again->Item("unknown"), KeyNotFoundError);
}

TEST_F(GeneralDataTest, ANewerItemMovesToTheEndAndTheCacheRestoresTheList)
{
    const auto items = Make<Items>();
    // The later "a" replaces the first and goes to the end, so the list is "b", "a" and not three
    // entries.
    for (const JsonObject& envelope : {ItemEnvelope("a", 10), ItemEnvelope("b", 10), ItemEnvelope("a", 11)})
        items->AddItem(envelope);
    const auto newest = items->Item("a");
    // The same version again changes nothing: the container taken just before must still be the
    // one in the list.
    items->AddItem(ItemEnvelope("a", 11));
    EXPECT_THAT(items->Containers(), ElementsAre(items->Item("b"), newest));
    // Despite its name this is the latest date held: of 10:00 and 11:00 it gives 11:00.
    EXPECT_EQ(items->MinDate(), DateTime(2024, 5, 1, 11));
    items->StoreCache(Cache());

    const auto state = Make<ItemsState>();
    ASSERT_TRUE(state->LoadCache(Cache()));
    // The failed request does not fail the load, and the item from the cache can still be looked
    // up.
    Server().AddFault({.match = "payload__type=3"});
    ASSERT_TRUE(Load(*state));
    EXPECT_EQ(state->Item("a")->LastModified(), DateTime(2024, 5, 1, 11));
    EXPECT_EQ(state->Count(), std::ssize(Server().Find("payload__type=3"))) << "the built-in list is the one counted";

    ASSERT_TRUE(Load(*items));
    // A list that is already loaded only logs a warning: no new load starts and the callback is
    // not called.
    items->Load({this, [] { FAIL(); }}, {});
    EXPECT_FALSE(items->IsLoading());
    EXPECT_TRUE(Log().Contains("w_QEL_00001: items already loaded"));
}

TEST_F(GeneralDataTest, AnItemHeldInItsVersionOrANewerOneIsPassedOverBeforeItsPayloadIsRead)
{
    const auto items = Make<Items>();
    items->AddItem(ItemEnvelope("a", 11));
    const auto held = items->Item("a");
    // The envelope stays sound and only the value inside the payload is spoiled, so an error shows
    // that the reading got as far as the payload.
    const auto withBrokenPayload = [](int hour) {
        JsonObject envelope = ItemEnvelope("a", hour);
        AsObject(envelope["payload"])["value"] = "not an item";
        return envelope;
    };

    // Were its payload read, it would throw, as a newer one does.
    for (const int hour : {10, 11})
        EXPECT_NO_THROW(items->AddItem(withBrokenPayload(hour))) << hour;
    EXPECT_EQ(items->Item("a"), held);
    // Hour 12 is newer than the held 11, so the payload is read and throws. The held item is
    // replaced only once the new one has been read, so it survives.
    EXPECT_ANY_THROW(items->AddItem(withBrokenPayload(12)));
    EXPECT_EQ(items->Item("a"), held);
}

TEST_F(GeneralDataTest, ManyItemsAreKeptPackedTogetherAndANewerOneKeepsItsPlaceInTheCache)
{
    const auto items = Make<Items>();
    std::size_t oneByOne = 0;
    for (int number = 0; number < 300; ++number) {
        const JsonObject envelope = ItemEnvelope(fmt::format("item_{:04}", number), 10);
        items->AddItem(envelope);
        // What the same items would take if each were packed by itself. Packed together they can
        // share what they have in common, and the test wants less than half of this sum.
        oneByOne += PackedText(WriteJson(envelope)).PackedSize();
    }
    EXPECT_LT(items->KeptSize() * 2, oneByOne);

    // In memory a newer version moves to the end of the list, but its file in the cache keeps its
    // number. The list read back therefore starts with item_0000 again, and still has 300 entries,
    // not 301.
    items->AddItem(ItemEnvelope("item_0000", 11));
    items->StoreCache(Cache());
    const auto read = Make<Items>();
    ASSERT_TRUE(read->LoadCache(Cache()));
    ASSERT_EQ(read->Count(), 300);
    const auto containers = read->Containers();
    EXPECT_EQ(containers.front()->UUID(), "item_0000") << "the first file is still the first item's";
    EXPECT_EQ(containers.front()->LastModified(), DateTime(2024, 5, 1, 11));
    EXPECT_EQ(containers.back()->UUID(), "item_0299");
}

} // namespace

} // namespace orbisk::test
