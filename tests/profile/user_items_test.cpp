/*
 * Checks how a user's public and private items are found, loaded, refreshed by push and given up,
 * with the test itself answering the waiting requests. An item first searches by owner and name,
 * learns its container's uuid from the answer, and from then on asks for that container directly.
 * Tables of tasks need a further round, as their rows name instances that have to be fetched too.
 * The fixture writes the start and end of loads into one list, so most tests compare the order of
 * events along with the values.
 */
#include "platform/errors.h"
#include "profile/user_data/character_config.h"
#include "profile/user_data/user_avatar.h"
#include "profile/user_data/user_rewards.h"
#include "profile/user_data/user_tasks.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using Texts = std::vector<std::string>;

// Takes the rows by value and moves them in, so a caller with thousands of them can hand them over
// without a copy.
Json Table(JsonArray rows, int version = 0)
{
    return JsonObject{{"sv", version}, {"content", std::move(rows)}, {"max_id", 7}};
}

Json Text(const char* text)
{
    return JsonObject{{"sv", 0}, {"default", text}, {"dict", JsonObject()}};
}

// The uuid is what the tables' Item looks up, and templateUuid is what GetInstanceByTemplate looks
// up.
JsonObject Instance(const std::string& uuid, const char* templateUuid, const char* status = "ACTIVE")
{
    return Envelope(uuid, JsonObject{{"sv", 1},
                                     {"rewards", JsonArray()},
                                     {"subtasks", JsonArray()},
                                     {"name", Text("Task")},
                                     {"description", Text("")},
                                     {"icon_name", ""},
                                     {"hidden", false},
                                     {"check", ""},
                                     {"capacity", 1},
                                     {"count", 0},
                                     {"status", status},
                                     {"constraints", JsonArray()},
                                     {"template", templateUuid},
                                     {"template_owner", "orbisk"}});
}

std::string InstanceText(const std::string& uuid, const char* templateUuid, const char* status = "ACTIVE")
{
    return WriteJson(Instance(uuid, templateUuid, status));
}

// Depth 0 makes a root. The row's own template is a filler here: lookups by template go by the
// fetched instance.
Json AssignedRow(const char* uuid, int depth = 0)
{
    return JsonObject{{"sv", 1}, {"uuid", uuid}, {"template", "any"}, {"depth", depth}};
}

// Names its task under "instance", where an assigned row has "uuid".
Json DoneRow(const char* uuid)
{
    return JsonObject{{"sv", 1}, {"instance", uuid}};
}

class UserItemsTest : public CoreTest {
public:
    // Private items take their owner from the session, so somebody must be signed in before they
    // can load.
    UserItemsTest() { Server().SignIn("anna"); }

    /// Starts a load, and records it and all later ones in `events`.
    template <class Item, class... Args>
    std::shared_ptr<Item> Start(const Args&... args)
    {
        auto item = Make<Item>(args...);
        // Subscribed before Load, or the start of the first load would be missed.
        item->OnLoadingStarted.Add(this, [this] { events.emplace_back("started"); });
        item->OnLoaded.Add(this, [this] { events.emplace_back("loaded"); });
        item->OnLoadingFailed.Add(this, [this] { events.emplace_back("failed"); });
        item->Load();
        return item;
    }

    // Answers the waiting search. The uuid given here is the one the item follows and asks for
    // afterwards.
    void Find(const char* uuid, Json value)
    {
        Server().AnswerTo("find/", FoundText({Envelope(uuid, std::move(value))}));
    }
    // The push makes the item send the request that the next line answers, so the item must
    // already have found this container.
    void Reload(const char* uuid, Json value)
    {
        Push().PushContainerUpdated(uuid);
        Server().AnswerTo(std::string("containers/") + uuid + "/", WriteJson(Envelope(uuid, std::move(value))));
    }
    std::string LastTarget() { return Server().Targets().back(); }

    Texts events;
};

TEST_F(UserItemsTest, APublicItemSearchesOnceAndThenFollowsItsContainer)
{
    const auto level = Start<Level>("a&b");
    EXPECT_THROW(level->AsInt(), InvalidOperationError);
    Find("c1", -1);
    // The stored -1 wraps around in the unsigned reads: 2^32 - 1 and 2^64 - 1.
    EXPECT_EQ(level->AsUint(), 4294967295U);
    EXPECT_EQ(level->AsUlong(), 18446744073709551615ULL);

    // The push for another container is ignored, and the one repeated inside Reload joins the load
    // under way. That is why the targets below show a single request for c1.
    Push().PushContainerUpdated("other");
    Push().PushContainerUpdated("c1");
    Reload("c1", 4);
    EXPECT_EQ(level->AsInt(), 4);
    EXPECT_EQ(Server().Targets(),
              (Texts{"containers/find/?owner__username=a%26b&name=0003_level&perm=PUBLIC_SERVER_SIDE_ONLY",
                     "containers/c1/"}));

    // After Dispose a push sends nothing, and a read throws a different error from that of an item
    // not loaded yet.
    level->Dispose();
    Push().PushContainerUpdated("c1");
    EXPECT_EQ(Server().WaitingCount(), 0);
    EXPECT_THROW(level->AsInt(), ObjectDisposedError);
}

TEST_F(UserItemsTest, AFailedOrUnreadableReloadKeepsTheOldValue)
{
    const auto level = Start<Level>("anna");
    Find("c1", 3);
    // Three ways to fail: an error status with valid JSON, broken JSON with status 200, and a
    // sound container whose value is no number.
    const std::pair<std::string, int> answers[] = {
        {"{}", 500}, {"{\"url\": ", 200}, {WriteJson(Envelope("c1", "three")), 200}};
    for (const auto& [body, status] : answers) {
        events.clear();
        level->Load();
        Server().AnswerTo("containers/c1/", body, status);
        EXPECT_EQ(events, (Texts{"started", "failed"})) << body;
        EXPECT_EQ(level->AsInt(), 3);
    }
}

TEST_F(UserItemsTest, AMissingContainerIsAnEmptyTableOrAFailureAndIsSearchedAgain)
{
    const auto votes = Make<UserVotes>("anna");
    const auto index = Make<UserIndexedInfo>("anna");
    const auto library = Make<UserPrivateLibrary>();
    // The flag tells whether the item is ready when no container is found: true for those that
    // then count as empty or at their default, false for those that fail.
    const std::pair<std::shared_ptr<IDownloadable<>>, bool> items[] = {{votes, true},
                                                                       {index, true},
                                                                       {library, true},
                                                                       {Make<Level>("anna"), true},
                                                                       {Make<UserSkills>("anna"), true},
                                                                       {Make<UserExperience>("anna"), true},
                                                                       {Make<IslandConfig>("anna"), true},
                                                                       {Make<UserItems>(), true},
                                                                       {Make<UserRewards>(), true},
                                                                       {Make<UserAssignedTasks>(), true},
                                                                       {Make<UserDoneTasks>(), true},
                                                                       {Make<UserCredentials>("anna"), false},
                                                                       {Make<UserPrivateCredentials>(), false},
                                                                       {Make<UserMoneyAccounts>(), false},
                                                                       {Make<AnonymousData>("anna", "notes"), false}};
    for (const auto& [item, isReady] : items) {
        // The empty answer gave no uuid to follow, so the second load has to search again;
        // answering "find/" a second time depends on it.
        for (int load = 0; load < 2; ++load) {
            item->Load();
            Server().AnswerTo("find/", "[]");
            EXPECT_FALSE(item->IsLoading()) << LastTarget();
            EXPECT_EQ(item->IsReady(), isReady) << LastTarget();
        }
    }
    EXPECT_EQ(votes->Item("ab12"), VoteType::NotVoted);
    EXPECT_EQ(index->Level(), 1);
    EXPECT_FALSE(library->ContainsItem("atlas"));
}

/// A pupil of some years has tens of thousands of entries of experience: such an answer is read on a worker and taken
/// in a later turn, by the load that asked for it only.
TEST_F(UserItemsTest, ALongExperienceTableIsReadAfterItsAnswersTurnForTheLoadThatAskedForIt)
{
    // 2,000 entries of the total, each worth `value`: far more than 64 KiB of answer.
    const auto longTable = [](int value) {
        // The total is 2000 times value, so it tells which answer was taken: 2000, 4000 or 6000.
        JsonArray rows;
        for (int n = 0; n < 2000; ++n)
            rows.push_back(
                JsonObject{{"sv", 0}, {"study_subject_id", -1}, {"value", value}, {"game", fmt::format("game_{}", n)}});
        return Table(std::move(rows), 1);
    };
    const auto experience = Start<UserExperience>("anna");
    Find("c1", longTable(1));
    EXPECT_EQ(events, Texts{"started"}) << "read in the answer's turn";
    ASSERT_TRUE(RunUntil([&] { return experience->IsReady(); }));
    EXPECT_EQ(events, (Texts{"started", "loaded"}));
    EXPECT_EQ(experience->TotalExperience(), 2000);
    // The last row is there, so the whole table was read and not just a part of it.
    EXPECT_EQ(experience->Item("game_1999"), 1);

    // A load given up while its answer is read takes nothing from it, whether the next load's answer is read before
    // or after it.
    events.clear();
    experience->Load();
    Server().AnswerTo("containers/c1/", WriteJson(Envelope("c1", longTable(2))));
    // Comes in the same turn as the answer, so the table is still being read and there is a load
    // to give up.
    EXPECT_TRUE(experience->Abort());
    experience->Load();
    Server().AnswerTo("containers/c1/", WriteJson(Envelope("c1", longTable(3))));
    ASSERT_TRUE(RunUntil([&] { return experience->IsReady(); }));
    EXPECT_EQ(events, (Texts{"started", "started", "loaded"}));
    // 4000 would come from the aborted load and 10000 from both added together.
    EXPECT_EQ(experience->TotalExperience(), 6000);
}

TEST_F(UserItemsTest, APrivateItemBelongsToWhoeverIsSignedIn)
{
    Server().Logout();
    const auto items = Start<UserItems>();
    // With nobody signed in the load does not even start. No request goes out either, as the
    // targets below are all boris's.
    EXPECT_EQ(events, Texts());

    Server().SignIn("boris");
    // The same object, made before boris came, now asks for his data: the owner is taken at each
    // load, not at the making.
    items->Load();
    Start<UserDoneTasks>();
    EXPECT_EQ(Server().Targets(),
              (Texts{"containers/find/?owner__username=boris&name=8000_items&perm=PRIVATE_SERVER_SIDE_ONLY",
                     "containers/find/?owner__username=boris&name=8004_done_tasks&perm=PUBLIC_SERVER_SIDE_ONLY"}));
}

TEST_F(UserItemsTest, APushDuringAPrivateLoadIsNotLost)
{
    const auto items = Start<UserItems>();
    Find("c1", Table({}));
    events.clear();

    // The first push starts a reload. The second comes during it, when the answer on its way may
    // already be outdated.
    Push().PushContainerUpdated("c1");
    Push().PushContainerUpdated("c1");
    Server().Answer(WriteJson(Envelope("c1", Table({}))));
    // The first answer does not end the load, because the second push calls for another request.
    // The hat is in that later answer, and both together give one start and one end.
    EXPECT_EQ(events, Texts{"started"});
    Server().Answer(WriteJson(Envelope("c1", Table({JsonObject{{"sv", 0}, {"uuid", "hat"}, {"viewed", false}}}))));
    EXPECT_EQ(events, (Texts{"started", "loaded"}));
    EXPECT_TRUE(items->Item("hat"));
}

TEST_F(UserItemsTest, AssignedTasksListTheRootsOfTheCurrentTable)
{
    const auto tasks = Start<UserAssignedTasks>();
    // Three rows name two instances, as root is listed twice.
    Find("c1", Table({AssignedRow("root"), AssignedRow("sub", 1), AssignedRow("root")}));
    ASSERT_EQ(Server().WaitingCount(), 1) << "one search for all the rows";
    // What the search leaves out is asked for by itself.
    Server().AnswerTo("paginated_find", PageText({Instance("root", "europe")}));
    EXPECT_TRUE(tasks->IsLoading());
    Server().AnswerTo("/sub/", InstanceText("sub", "flags"));

    EXPECT_EQ(events, (Texts{"started", "loaded"}));
    // The repeated root counts once and the row of depth 1 does not count.
    EXPECT_EQ(tasks->Count(), 1);
    // A subtask can be reached by its uuid, though it is neither counted nor found by its
    // template.
    EXPECT_TRUE(tasks->Item("sub"));
    EXPECT_EQ(tasks->GetInstanceByTemplate("europe"), tasks->Item("root"));
    EXPECT_FALSE(tasks->GetInstanceByTemplate("flags"));

    Reload("c1", Table({}));
    // Lookups follow the current table, so an instance fetched for an earlier one is not found any
    // more.
    EXPECT_FALSE(tasks->GetInstanceByTemplate("europe"));
}

TEST_F(UserItemsTest, AMissingInstanceFailsTheTableOnceAndAnOldOneCannotEndTheNextLoad)
{
    const auto tasks = Start<UserAssignedTasks>();
    Find("c1", Table({AssignedRow("a"), AssignedRow("b"), AssignedRow("c")}));
    // The page has b alone, so a and c are each asked for separately.
    Server().AnswerTo("paginated_find", PageText({Instance("b", "asia")}));
    // One missing instance fails the whole table, but b, already fetched, can still be read.
    Server().AnswerTo("/a/", "{}", 404);
    EXPECT_TRUE(tasks->Item("b"));

    tasks->Load();
    // This answer belongs to the first load. It must not report a failure again, nor end the load
    // just started.
    Server().AnswerTo("/c/", "{}", 404);
    EXPECT_EQ(events, (Texts{"started", "failed", "started"}));
}

TEST_F(UserItemsTest, ADoneTaskIsListedOnceInItsLatestForm)
{
    const auto done = Start<UserDoneTasks>();
    Find("c1", Table({DoneRow("a"), DoneRow("b")}));
    Server().AnswerTo("paginated_find", PageText({Instance("b", "africa"), Instance("a", "asia")}));

    Push().PushContainerUpdated("a");
    Reload("c1", Table({DoneRow("a")}));
    // Instance a was already there as ACTIVE. The push on its own uuid asks for it afresh, and the
    // lookup by template must then give this later form.
    Server().AnswerTo("containers/a/", InstanceText("a", "asia", "SUCCESS"));

    EXPECT_TRUE(done->IsReady());
    EXPECT_EQ(done->Count(), 2);
    EXPECT_FALSE(done->Item("b"));
    EXPECT_EQ(done->GetInstanceByTemplate("asia")->Payload()->StatusString(), "SUCCESS");
}

TEST_F(UserItemsTest, TheCharacterFallsBackToTheBuiltInConfiguration)
{
    const auto config = Start<CharacterConfigState>(std::string("anna"));
    // The search is still unanswered, and the built-in configuration can already be read.
    EXPECT_EQ(Read<JsonArray>(config->Source(), "items").size(), 13);
    Find("c1", JsonObject{{"hair", "red"}});
    // What is found replaces the built-in configuration as a whole; nothing of the two is merged.
    EXPECT_EQ(WriteJson(config->Source()), R"({"hair":"red"})");

    const auto missing = Start<CharacterConfigState>(std::string("boris"));
    Server().Answer("[]");
    // No container is not a failure here: the item is ready with the built-in configuration.
    EXPECT_TRUE(missing->IsReady());
    EXPECT_EQ(Read<int>(missing->Source(), "sv"), 4);
}

TEST_F(UserItemsTest, AfterAnyFallbackTheAvatarLooksForTheUsersOwnAgain)
{
    const std::string defaultFile = "files/b7977c6032af454fb466b2955efd7fdf/render/";
    std::map<std::string, Bytes> cache;
    // The tools work on the map above by reference, so the test can see what is stored and change
    // it.
    const CachingToolsSet tools{
        .checker = [&](const std::string& key) { return cache.contains(key); },
        .readerBin = [&](const std::string& key) { return cache.at(key); },
        .writerBin = [&](const std::string& key, const Bytes& bytes) { cache[key] = bytes; },
    };
    const auto avatar = Start<UserAvatar>("anna");
    EXPECT_FALSE(avatar->Image());

    // A failed search leads on to the default picture, and the load counts as loaded once that
    // arrives.
    Server().AnswerTo("find/", "{}", 500);
    Server().AnswerTo(defaultFile, "d");
    avatar->StoreCache(tools);
    // The default picture must not be cached, or it would later pass for the user's own.
    EXPECT_TRUE(cache.empty());

    avatar->Load();
    Server().AnswerTo("find/", "[]");
    // The default file is asked for once more after a failure; the load fails when the second
    // request does too.
    Server().AnswerTo(defaultFile, "", 404);
    Server().AnswerTo(defaultFile, "", 404);

    avatar->Load();
    // The container's value is the uuid of the picture file, so finding it is just half of the
    // load. The picture itself is requested next.
    Find("c1", "own");
    EXPECT_TRUE(avatar->IsLoading());
    Server().AnswerTo("files/own/render/", "o");
    EXPECT_EQ(events, (Texts{"started", "loaded", "started", "failed", "started", "loaded"}));

    avatar->StoreCache(tools);
    // The cache key is made from the container's uuid, c1, and not from the uuid of the file.
    EXPECT_EQ(cache, (decltype(cache){{"c1.png", {'o'}}}));
    // Other bytes are put in the cache so that the last check can tell the cached picture from the
    // one already loaded.
    cache["c1.png"] = {'c'};
    EXPECT_TRUE(avatar->LoadCache(tools));
    EXPECT_EQ(avatar->Image(), Bytes{'c'});
}

} // namespace
} // namespace orbisk::test
