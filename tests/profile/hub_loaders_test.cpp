// The loaders that the hub calls one by one, and what they tell it when the server changes the pupil's data.

#include "connection/servers/server_selector.h"
#include "core/cache/cache_helper.h"
#include "core/loading/preparer.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/curriculum/period_info.h"
#include "data/catalogue/curriculum/subject_info.h"
#include "data/catalogue/curriculum/unit_info.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "data/schools/school_tables.h"
#include "profile/player/hub_observer.h"
#include "school_server/demo/subjects.h"
#include "school_server/model/envelope.h"
#include "support/core/envelopes.h"
#include "support/profile/profile_test.h"

#include <set>

namespace orbisk::test {
namespace {

using namespace qel3;
namespace demo = school::demo;
using Uuids = std::set<std::string>;

/// Keeps what it has seen, as the hub does, and records what it would show.
class RecordedQuests : public IDoneQuestObserver {
public:
    bool IsInited() const override { return inited; }
    void Init() override { inited = true; }
    // Forgets what was seen but leaves the list of shown quests, so a test that starts a second
    // session has to clear that list itself.
    void DeInit() override
    {
        inited = false;
        seen.clear();
    }
    // Marks a quest as seen without showing it, so a later AddAsNew for the same uuid shows
    // nothing.
    void AddAsOld(const std::string& uuid) override { seen.insert(uuid); }
    void AddAsNew(const std::string& uuid) override
    {
        // The insertion succeeds only for a uuid not seen before, so a quest that is old or was
        // already announced is left out.
        if (seen.insert(uuid).second)
            shown.push_back(uuid);
    }

    bool inited = false;
    Uuids seen;
    std::vector<std::string> shown;
};

class HubLoadersTest : public ProfileTest {
public:
    // The observer is given the recorder before the test body signs in, so the first load of done
    // tasks already reaches it.
    HubLoadersTest() { HubObserver::Instance().SetDoneQuests(quests); }

    /// Runs a partial loader to its end; true if it succeeded.
    using Loader = void (QEL3PlayerProfile::*)(Callback<>, Callback<>);

    bool RunLoader(Loader loader)
    {
        // Stays empty until one of the two handlers runs, which keeps a loader that has not ended
        // apart from one that failed.
        std::optional<bool> result;
        (Profile().*loader)({this, [&] { result = true; }}, {this, [&] { result = false; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    // Goes from a task's template to the uuid of the pupil's own instance of it, the one that the
    // done quests are told by. Gives an empty string if she has no such instance.
    std::string InstanceOf(const char* task)
    {
        const auto instance = Private().Tasks()->GetInstanceByTemplate(demo::TaskUuid(task));
        return instance ? instance->UUID() : std::string();
    }

    // The done tasks as the client holds them at this moment, as a set, so that it can be compared
    // with what the recorder has seen.
    Uuids DoneNow()
    {
        Uuids uuids;
        for (const auto& task : Private().DoneTasks()->All())
            uuids.insert(task->UUID());
        return uuids;
    }

    RecordedQuests quests;
};

TEST_F(HubLoadersTest, OnlyATaskDoneDuringTheSessionIsAnnouncedAndOnlyOnce)
{
    SignInAndLoad();
    const std::string africa = InstanceOf("africa");
    const std::string europe = InstanceOf("europe");
    ASSERT_FALSE(africa.empty() || europe.empty());

    Profile().LoadDoneTasks();
    // Both conditions are needed: the table can be ready before the recorder is told, and the
    // recorder can be started before the table is ready.
    ASSERT_TRUE(RunUntil([&] { return quests.inited && Private().DoneTasks()->IsReady(); }));
    EXPECT_EQ(quests.seen, DoneNow());
    EXPECT_FALSE(quests.seen.empty());
    // What was done before the first load is marked as seen and is not shown.
    EXPECT_TRUE(quests.shown.empty());

    Server().AdvanceTask(demo::PUPIL, demo::TaskUuid("africa"));
    Server().CompleteTask(demo::PUPIL, demo::TaskUuid("africa"));
    ASSERT_TRUE(RunUntil([&] { return !quests.shown.empty(); }));
    Settle();
    // The uuid was read while the task was still active, so this also shows that the instance
    // keeps it once done.
    EXPECT_EQ(quests.shown, std::vector{africa});

    // A later reload brings the same task again beside a new one.
    Server().CompleteTask(demo::PUPIL, demo::TaskUuid("europe"));
    ASSERT_TRUE(RunUntil([&] { return quests.shown.size() == 2; }));
    Settle();
    // The table now holds both tasks, but Africa was already seen and is not shown a second time.
    EXPECT_EQ(quests.shown, (std::vector{africa, europe}));

    // After a new sign-in everything done so far is old.
    Profile().VistalAbort();
    SignOut();
    // DeInit does not empty this list, and the last check has to speak of the new session alone.
    quests.shown.clear();
    SignInAndLoad();
    Profile().LoadDoneTasks();
    ASSERT_TRUE(RunUntil([&] { return quests.inited && Private().DoneTasks()->IsReady(); }));
    Settle();
    // Both tasks are known to the recorder while nothing is shown, so they came in as old ones.
    EXPECT_TRUE(quests.seen.contains(africa) && quests.seen.contains(europe));
    EXPECT_TRUE(quests.shown.empty());
}

TEST_F(HubLoadersTest, AnExperiencePushRefreshesTheReportCardAndTheTotal)
{
    SignInAndLoad();
    // RunLoader waits for each loader to end, so they run in this order, and a failure ends the
    // test before the next one starts.
    for (const Loader loader : {Loader{&QEL3PlayerProfile::PupilProfileLoad}, Loader{&QEL3PlayerProfile::SubjectsLoad},
                                Loader{&QEL3PlayerProfile::ReportCardLoad}})
        ASSERT_TRUE(RunLoader(loader));
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    std::vector<int> totals;
    // Subscribed before the experience is added, so the list holds each total announced from then
    // on.
    HubObserver::Instance().OnExperienceUpdated.Add(this, [&](int total) { totals.push_back(total); });

    // The values before the change are read now, because the same pupil object will show the new
    // ones later.
    const int total = pupil->TotalExperience();
    const StudyProgress geography = pupil->GetSubjectProgress(school::GEOGRAPHY, true);
    EXPECT_EQ(geography.target, school::PERIOD_GOAL);
    EXPECT_GT(total, 0);

    Server().AddExperience(demo::PUPIL, school::GEOGRAPHY, 30);
    ASSERT_TRUE(RunUntil([&] { return !totals.empty(); }));
    Settle();
    // One push gives one announcement, and it carries the new total, not the gain of 30.
    EXPECT_EQ(totals, std::vector{total + 30});
    EXPECT_EQ(pupil->TotalExperience(), total + 30);
    const StudyProgress after = pupil->GetSubjectProgress(school::GEOGRAPHY, true);
    // The subject's progress rises by the same 30, while its goal for the period stays as it was.
    EXPECT_EQ(after.earned, geography.earned + 30);
    EXPECT_EQ(after.target, school::PERIOD_GOAL);
}

TEST_F(HubLoadersTest, AGamePromisesTheRewardsOfItsTasksAndHasPaidThoseOfTheDoneOnes)
{
    SignInAndLoad();
    for (const Loader loader : {Loader{&QEL3PlayerProfile::SubjectsLoad}, Loader{&QEL3PlayerProfile::GamesLoad},
                                Loader{&QEL3PlayerProfile::ReportCardLoad}})
        ASSERT_TRUE(RunLoader(loader));
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    const GameKey globe{demo::APPLICATION};
    const auto entry = Profile().GeneralData()->GamesData()->Item(demo::APPLICATION);
    // The sums below need three things in place: the game's entry, the table of done tasks and the
    // payload of each task of the game.
    ASSERT_TRUE(Load(*entry));
    ASSERT_TRUE(Load(*Private().DoneTasks()));
    // Each task payload is prepared by itself and reports by itself, so the test counts the ends
    // and goes on when there are as many as tasks.
    int prepared = 0;
    for (const auto& task : entry->Tasks().ToList())
        Preparer(task->Payload()).Prepare({this, [&] { ++prepared; }}, {this, [] { FAIL(); }});
    ASSERT_TRUE(RunUntil([&] { return prepared == entry->TasksCount(); }));

    // Europe, Africa, Asia, Oceania and the first spin, each of which can be done once; the last two are done.
    EXPECT_EQ(pupil->GetTotalGameTargetMoney(globe), (GameTarget{25 + 15 + 20 + 30 + 10, true}));
    EXPECT_EQ(pupil->GetTotalGameTargetExperience(globe), (GameTarget{30 + 20 + 25 + 25 + 20, true}));
    // The whole 120 of experience belongs to geography, so another subject gets 0.
    EXPECT_EQ(pupil->GetGameTargetExperience(globe, school::GEOGRAPHY).value, 120);
    EXPECT_EQ(pupil->GetGameTargetExperience(globe, school::ASTRONOMY).value, 0);
    // Only Asia with 20 and the first spin with 10 are done, so 30 of the promised 100 has been
    // paid.
    EXPECT_EQ(pupil->GetTotalGameMoney(globe), 20 + 10);
    // No subject is named here, and the sum takes in both done tasks: 25 + 20 is 45.
    EXPECT_EQ(pupil->GetTotalGameExperienceBySubject(globe, nullptr), 25 + 20);
    // A game with nothing done gives 0; it is not an error.
    EXPECT_EQ(pupil->GetTotalGameMoney(GameKey{"fraction_pizza"}), 0);

    Server().AdvanceTask(demo::PUPIL, demo::TaskUuid("africa"));
    Server().CompleteTask(demo::PUPIL, demo::TaskUuid("africa"));
    // The reward of Africa moves the paid sum from 30 to 45 by the server's push; the test loads
    // nothing again.
    ASSERT_TRUE(RunUntil([&] { return pupil->GetTotalGameMoney(globe) == 20 + 10 + 15; }));
}

TEST_F(HubLoadersTest, TaskProgressCountsEachTemplateOnceInTheCurrentPeriodOrInAll)
{
    SignInAndLoad();
    for (const Loader loader : {Loader{&QEL3PlayerProfile::SubjectsLoad}, Loader{&QEL3PlayerProfile::ReportCardLoad}})
        ASSERT_TRUE(RunLoader(loader));
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    ASSERT_TRUE(Load(*Private().DoneTasks()));
    const auto geography = pupil->Curriculum()->Item(school::GEOGRAPHY);
    ASSERT_TRUE(geography);
    // A unit counts the templates that it has downloaded.
    EXPECT_EQ(pupil->GetTasksProgress(school::GEOGRAPHY, false), (StudyProgress{0, 0}));
    // Units of all the periods are loaded, not just of the current one, because the counts over
    // all periods need them too.
    for (const auto& period : geography->SubItems()) {
        for (const auto& unit : period.SubItems())
            ASSERT_TRUE(Load(*unit));
    }

    // Of Europe, Africa, Asia and Oceania in the group's period Asia is done; the first spin is of the first period.
    ASSERT_EQ(pupil->CurrentPeriod(), demo::GROUP_PERIOD);
    // The pair is done and total: Asia out of four gives 1 of 4. Over all periods the first spin
    // adds one to both sides, which gives 2 of 5.
    EXPECT_EQ(pupil->GetTasksProgress(school::GEOGRAPHY, true), (StudyProgress{1, 4}));
    EXPECT_EQ(pupil->GetTasksProgress(school::GEOGRAPHY, false), (StudyProgress{2, 5}));
    // The same progress as a share: 1 / 4 is 0.25.
    EXPECT_FLOAT_EQ(pupil->GetTasksProgress01(school::GEOGRAPHY, true), 0.25F);
    EXPECT_EQ(pupil->GetTasksProgress(school::ARTS, false), (StudyProgress{0, 0}));

    // Asia done a second time counts no more; Africa newly done does.
    const std::size_t done = Private().DoneTasks()->All().size();
    // The uuid that AssignTask returns is completed here, a second instance of a template that is
    // already done.
    Server().CompleteTask(demo::PUPIL, Server().AssignTask(demo::PUPIL, demo::TaskUuid("asia")));
    Server().AdvanceTask(demo::PUPIL, demo::TaskUuid("africa"));
    Server().CompleteTask(demo::PUPIL, demo::TaskUuid("africa"));
    // The table grows by two, the second Asia and Africa, while each count below grows by one: 1
    // to 2 in the period and 2 to 3 in all.
    ASSERT_TRUE(RunUntil([&] { return Private().DoneTasks()->All().size() == done + 2; }));
    EXPECT_EQ(pupil->GetTasksProgress(school::GEOGRAPHY, true), (StudyProgress{2, 4}));
    EXPECT_EQ(pupil->GetTasksProgress(school::GEOGRAPHY, false), (StudyProgress{3, 5}));
}

TEST_F(HubLoadersTest, TheStudySubjectsAreThoseOfTheLatestLoadOfTheSubjects)
{
    SignInAndLoad();
    for (const Loader loader : {Loader{&QEL3PlayerProfile::SubjectsLoad}, Loader{&QEL3PlayerProfile::ReportCardLoad}})
        ASSERT_TRUE(RunLoader(loader));
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    const auto subjects = Profile().GeneralData()->Subjects();
    // Each subject of the list is the one that the subjects hold now, and is found by its id; the roots are those
    // without a parent.
    const auto expectCurrent = [&] {
        const auto all = pupil->GetStudySubjects(false);
        const auto roots = pupil->GetStudySubjects(true);
        // Some of the listed subjects must have a parent, or the list of roots could be the full
        // list and the test would not notice.
        EXPECT_GT(all.size(), roots.size());
        EXPECT_FALSE(roots.empty());
        for (const auto& subject : all) {
            // The pointers are compared, so an older payload with equal values would still fail.
            EXPECT_EQ(subject, subjects->Item(subject->Id())->Payload()) << subject->Id();
            EXPECT_EQ(pupil->FindStudySubject(subject->Id()), subject) << subject->Id();
        }
        // One more than the greatest listed id is the id of no listed subject, so nothing may be
        // found for it.
        EXPECT_EQ(pupil->FindStudySubject(std::ranges::max(all, {}, &StudySubjectPayload::Id)->Id() + 1), nullptr);
        // A subject that the school holds but that neither the curriculum teaches nor leads to is not found.
        int unlisted = 0;
        for (const int id : subjects->Ids()) {
            if (std::ranges::none_of(all, [id](const auto& subject) { return subject->Id() == id; })) {
                ++unlisted;
                EXPECT_EQ(pupil->FindStudySubject(id), nullptr) << id;
            }
        }
        // At least one such subject has to exist, or the check in the loop would never have run.
        EXPECT_GT(unlisted, 0);
        for (const auto& root : roots)
            EXPECT_TRUE(root->Parents().empty()) << root->Id();
    };
    expectCurrent();
    // Holds on to the payloads of the first load, so that the changed one can be told from its
    // successor.
    const auto before = pupil->GetStudySubjects(false);

    // A new load brings anew the subjects that the school has changed since.
    Server().Edit(subjects->Item(before.front()->Id())->UUID(),
                  [](school::Container& changed) { changed.value.as_object()["icon_name"] = "changed"; });
    ASSERT_TRUE(Load(*subjects));
    // Makes sure that the payload really was replaced; otherwise the second round would check the
    // same objects again.
    ASSERT_NE(subjects->Item(before.front()->Id())->Payload(), before.front());
    expectCurrent();
}

TEST_F(HubLoadersTest, ASecondStartReadsTheKeptSubjectsOffTheMainThreadAndAsksOnlyForWhatChangedSince)
{
    SignInAndLoad();
    ASSERT_TRUE(RunLoader(&QEL3PlayerProfile::SubjectsLoad));
    // Read before the restart, to be compared with what the second start puts together.
    const std::vector<int> ids = Profile().GeneralData()->Subjects()->Ids();
    ASSERT_FALSE(ids.empty());
    // The subjects are stored by hand here, so the second start has something to read.
    Profile().GeneralData()->Subjects()->StoreCache(CacheHelper::GetCachingToolsSet("cache_subjects"));

    RestartClient();
    SignInAndLoad();
    // Cleared after the sign-in, so the log holds only the requests made from here on.
    Server().ClearLogs();
    // Taken after the restart, since the object used before it belongs to the earlier client.
    const auto subjects = Profile().GeneralData()->Subjects();
    std::vector<std::string> ends;
    for (int caller = 0; caller < 2; ++caller) {
        Profile().SubjectsLoad({this, [&] { ends.push_back("loaded"); }}, {this, [&] { ends.push_back("failed"); }});
        // The call has only begun the reading: the screen is not held while thousands of subjects are read.
        EXPECT_EQ(subjects->Count(), 0);
    }
    ASSERT_TRUE(RunUntil([&] { return !ends.empty(); }));
    Settle();
    // Both callers are told, each once, although they share one load.
    EXPECT_THAT(ends, testing::ElementsAre("loaded", "loaded"));
    // The server is asked only for later changes, so the full list of ids must come from what was
    // kept.
    EXPECT_EQ(subjects->Ids(), ids);
    EXPECT_TRUE(subjects->IsReady());
    const auto requests = Server().Requests("payload__type=4");
    ASSERT_EQ(requests.size(), 1U);
    // The single request carries a lower bound on the time of change; without it the server would
    // send all the subjects again.
    EXPECT_FALSE(requests.front().Field("last_modified__gt").empty());
}

/// As at a start without a connection: no server is chosen, and the catalogue comes only from what a start kept.
class OfflineLoadersTest : public HubLoadersTest {
protected:
    // KeepCatalogue writes under the same name that the games' loader reads, so the two have to
    // change together.
    static constexpr char KEPT_CATALOGUE[] =
        "games_cache_f13fb5f9eed5408286aaa4694365a9e9_0013_banner_panel_content_gamedata.txt";

    // Stands in place of the base SetUp and does not call it: the services are provided, but no
    // server is selected, and a test that needs one would have to select it.
    void SetUp() override
    {
        ProvideServices();
        ServerSelector::Instance().InitExperiment();
    }

    /// Keeps a catalogue of the school's entries of these owners, as a start would have.
    void KeepCatalogue(std::initializer_list<const char*> owners)
    {
        std::vector<JsonObject> results;
        // The order of the owners is kept in the file, and a test reads it back from the first
        // container.
        for (const char* owner : owners)
            results.push_back(school::Envelope(Server().Get(owner, "gamedata"), Server().Url("containers/")));
        // The entries are wrapped as a page of results and go through the cache's own writer, so
        // the loader finds them as it would find its own.
        CacheHelper::GetCachingToolsSet("cache_games").writer(KEPT_CATALOGUE, PageText(results));
    }

    /// What the games' loader told each of its callers, in order.
    std::vector<std::string> LoadGames(int callers = 1)
    {
        // Shared with the handlers by value, so a report that comes after this function has
        // returned still has a list to write to.
        auto ends = std::make_shared<std::vector<std::string>>();
        for (int caller = 0; caller < callers; ++caller)
            Profile().GamesLoad({this, [ends] { ends->push_back("loaded"); }},
                                {this, [ends] { ends->push_back("failed"); }});
        // The calls have only begun the reading: a large school's kept catalogue does not hold the screen.
        EXPECT_TRUE(ends->empty());
        EXPECT_FALSE(Profile().GeneralData()->GamesData()->IsReady());
        // Waits for one report per caller; Settle then lets in extra ones, which would make the
        // returned list longer than expected.
        EXPECT_TRUE(RunUntil([&] { return ends->size() == static_cast<std::size_t>(callers); }));
        Settle();
        return *ends;
    }
};

TEST_F(OfflineLoadersTest, TheKeptCatalogueIsReadOffTheMainThreadBeforeEveryCallerHearsOfIt)
{
    ASSERT_FALSE(ServerSelector::Instance().IsSelected());
    KeepCatalogue({"word_bee", demo::APPLICATION});
    const auto games = Profile().GeneralData()->GamesData();
    int loaded = 0;
    games->OnLoaded.Add(this, [&] { ++loaded; });

    EXPECT_THAT(LoadGames(2), testing::ElementsAre("loaded", "loaded"));
    EXPECT_TRUE(games->IsReady());
    // The table reports its load once, however many callers were waiting.
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(games->Count(), 2);
    EXPECT_EQ(games->Containers().front()->OwnerLogin(), "word_bee");
    // No request at all reached the server, so both entries came from the kept file.
    EXPECT_TRUE(Server().Requests().empty());
}

TEST_F(OfflineLoadersTest, WithNothingKeptOrAnUnreadableCatalogueTheLoaderFails)
{
    EXPECT_THAT(LoadGames(), testing::ElementsAre("failed"));
    // The text breaks off in the middle of the JSON, so the file is there but cannot be parsed.
    // The loader has to report that as a failure, just as when nothing is kept.
    CacheHelper::GetCachingToolsSet("cache_games").writer(KEPT_CATALOGUE, "{\"results\": [");
    EXPECT_THAT(LoadGames(), testing::ElementsAre("failed"));

    // A kept file that throws as it is read, on the worker, still ends the loader.
    const auto text = CacheHelper::GetPath("cache_games", KEPT_CATALOGUE, "txt");
    // The broken file from the step before goes first, because a directory cannot be made where a
    // file stands. With a directory under that name, opening it as text fails.
    std::filesystem::remove(text);
    std::filesystem::create_directories(text);
    CacheHelper::GetCachingToolsSet("cache_games").writerBin(KEPT_CATALOGUE, Bytes{1});
    EXPECT_THAT(LoadGames(), testing::ElementsAre("failed"));
    // The failure is logged once, and taking it also removes it from the log.
    EXPECT_EQ(Log().TakeExceptions().size(), 1U);
    EXPECT_FALSE(Profile().GeneralData()->GamesData()->IsReady());
}

TEST_F(HubLoadersTest, TheGroupmatesAreTheOtherPupilsOfTheGroupAndLoadTheirPublicData)
{
    SignInAndLoad();
    const auto pupil = Profile().PupilInfo();
    ASSERT_TRUE(pupil);
    const auto names = pupil->GroupmatesUsernames();
    EXPECT_THAT(names, testing::Contains(demo::CLASSMATE));
    // The pupil belongs to the group too, but must not be listed among her own groupmates.
    EXPECT_THAT(names, testing::Not(testing::Contains(demo::PUPIL)));

    const auto mates = pupil->Groupmates();
    ASSERT_EQ(mates.size(), names.size());
    // A second call gives the same profiles, so data loaded through one list is there in the
    // other.
    EXPECT_EQ(mates, pupil->Groupmates());
    EXPECT_FALSE(pupil->AreGroupmatesReady());
    pupil->LoadGroupMatesProfiles();
    // The loading state is set by the call itself, before a single answer has come, so a caller
    // can show it at once.
    EXPECT_TRUE(pupil->AreGroupmatesLoading());
    ASSERT_TRUE(RunUntil([&] { return pupil->AreGroupmatesReady(); }));
    EXPECT_FALSE(pupil->AreGroupmatesLoading());
    for (const auto& mate : mates) {
        // Only public data is loaded for a groupmate; there is no private part, even once all are
        // ready.
        EXPECT_FALSE(mate->PrivateData());
        EXPECT_TRUE(mate->PublicData()->Credentials()->IsReady()) << mate->Username().value_or("");
    }
}

TEST_F(HubLoadersTest, BeforeSignInTheDutiesOfWhoeverIsNamedLastLoadWithoutAToken)
{
    std::vector<std::string> ends;
    Profile().SelfPupilDataLoad(demo::PUPIL, {this, [&] { ends.emplace_back("first"); }},
                                {this, [&] { ends.emplace_back("first failed"); }});
    // The second name replaces the data that the first load waits for.
    Profile().SelfPupilDataLoad(demo::OUTSIDER, {this, [&] { ends.emplace_back("second"); }},
                                {this, [&] { ends.emplace_back("second failed"); }});
    // Both loads must end. The first would wait for ever if its end depended on data that the
    // second name has replaced.
    ASSERT_TRUE(RunUntil([&] { return ends.size() == 2; }));
    Settle();

    // The first caller hears of success, not failure, and hears it before the second.
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Profile().Username(), demo::OUTSIDER);
    const auto duties = Public().Duties();
    ASSERT_TRUE(duties->IsReady());
    // A school where this user has no duty gives an empty collection, not null.
    EXPECT_TRUE(duties->GetDutyBySchool(demo::SCHOOL)->empty());
    EXPECT_EQ(duties->GetDutyBySchool(demo::OPEN_SCHOOL)->Count(), 1);
    // Without this check the loop below would also pass if nothing had been requested.
    EXPECT_FALSE(Server().Requests().empty());
    for (const school::Request& request : Server().Requests())
        EXPECT_EQ(request.Header("Authorization"), "") << request.target;
}

} // namespace
} // namespace orbisk::test
