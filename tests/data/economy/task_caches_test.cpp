/*
 * Checks how the caches of task templates, task instances and rewards download, share, replace and
 * drop their containers. The fixture plays the server by hand: a request waits until the test
 * answers or drops it, so a push, a sign-out or a second caller can be placed exactly between
 * request and answer. Callbacks write uuids or "failed" into `heard`, whose order is part of what
 * is checked. One uuid is requested by itself, while several asked for together go out as one
 * search, answered by ServeFound. Later tests use pages so large, or waiters so slow, that the
 * handing over spans frames.
 */
#include "data/economy/container_cache.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/samples.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"
#include "support/heap_in_use.h"

#include <fmt/format.h>
#include <ranges>

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;

using Names = std::vector<std::string>;

/// Fits both a template and an instance.
JsonObject Task(const Names& subtasks = {}, const Names& rewards = {}, const Names& constraints = {})
{
    // The count of 3 out of 4 gives an instance a progress of 0.75. With the lists left empty
    // there is nothing further to download, so such a task is ready as soon as it arrives.
    JsonObject task = WithTexts(R"({"sv":0,"icon_name":"i","hidden":false,"check":"c","constructor":"k","capacity":4,
                                    "count":3,"status":"ACTIVE","template":"t"})",
                                {"name", "description"});
    task["subtasks"] = ToJsonValue(subtasks);
    task["rewards"] = ToJsonValue(rewards);
    task["constraints"] = ToJsonValue(constraints);
    return task;
}

class TaskCachesTest : public CoreTest {
public:
    void Serve(const std::string& uuid, const JsonObject& value)
    {
        Server().AnswerTo("containers/" + uuid + "/", WriteJson(Envelope(uuid, value)));
    }

    static JsonObject Reward(const std::string& uuid)
    {
        // The action repeats the uuid, so a test can tell by Action() which reward it was given.
        return WithTexts(R"({"sv":0,"icon_name":"i","action":")" + uuid + "\"}", {"name"});
    }

    void ServeReward(const std::string& uuid) { Serve(uuid, Reward(uuid)); }

    /// Answers the latest search by uuids with these containers, in this order, and returns the uuids it asked for.
    Names ServeFound(const std::vector<std::pair<std::string, JsonObject>>& found)
    {
        // Read before the search is answered, because the answer can set off the next search at
        // once, as when subtasks arrive and their rewards are asked for.
        Names asked;
        for (const auto& sent : Server().SentRequests()) {
            if (sent.Target() != "containers/paginated_find/")
                continue;
            // Starting afresh at every search leaves the uuids of the latest one.
            asked.clear();
            for (const auto& [key, value] : sent.request->Fields()) {
                if (key == "uuid")
                    asked.push_back(value);
            }
        }
        std::vector<JsonObject> results;
        for (const auto& [uuid, value] : found)
            results.push_back(Envelope(uuid, value));
        Server().AnswerTo("containers/paginated_find/", PageText(results));
        return asked;
    }

    /// The cached instance, if there is one; what comes later goes to `heard`.
    TaskInstanceContainer::Ptr Ask(const std::string& uuid)
    {
        // A cached instance is only returned and adds nothing to `heard`; a callback follows only
        // when null is returned.
        return TaskInstanceContainer::GetFromCacheOnDownload(
            uuid, {this, [this](const TaskInstanceContainer::Ptr& task) { heard.push_back(task->UUID()); }},
            {this, [this] { heard.emplace_back("failed"); }});
    }

    TaskInstanceContainer::Ptr Fetch(const std::string& uuid, const JsonObject& value)
    {
        // The first call starts the download and the second reads the cache. The uuid is left in
        // `heard` on the way, so tests that count later words clear it first.
        Ask(uuid);
        Serve(uuid, value);
        return Ask(uuid);
    }

    Names heard;
};

/// Holds what it is given, and keeps nothing between starts.
class HeldRewards : public ContainerCache<RewardContainer> {};

TEST_F(TaskCachesTest, ACacheIndexesItsContainersInLittleMoreThanTheirUuidsBytes)
{
    // A large school's caches hold a hundred thousand containers: indexed by their uuids as text, each took 135 bytes.
    const auto envelope = [](int number) {
        // Adding 1 keeps number 0 from giving a uuid of zeros alone. The factor is odd, so the
        // products stay distinct even where they wrap at 64 bits, and the padding brings each to
        // 32 digits.
        return Envelope(fmt::format("{:032x}", 0x9E3779B97F4A7C15ULL * static_cast<unsigned>(number + 1)),
                        TaskCachesTest::Reward("r"), 6);
    };
    // Built before the first measurement, so that the memory of the envelopes counts in neither
    // figure.
    std::vector<JsonObject> envelopes;
    for (int number = 0; number < 2000; ++number)
        envelopes.push_back(envelope(number));
    std::vector<RewardContainer::Ptr> made;
    // Reserved ahead of the baseline, otherwise the growth of the vector would be counted as part
    // of the containers.
    made.reserve(envelopes.size());
    std::int64_t before = HeapBytesInUse();
    for (const JsonObject& one : envelopes)
        made.push_back(Make<RewardContainer>(one));
    const std::int64_t alone = HeapBytesInUse() - before;
    made.clear();

    const auto cache = Make<HeldRewards>();
    // A new baseline, taken once the first set is freed and the empty cache exists. What `held`
    // has beyond `alone` is then the cost of indexing.
    before = HeapBytesInUse();
    for (const JsonObject& one : envelopes)
        cache->Add(one);
    const std::int64_t held = HeapBytesInUse() - before;
    // Adding a uuid that is already held returns the container in place, not a second one.
    EXPECT_EQ(cache->Find(Read<std::string>(envelopes[7], "name")), cache->Add(envelopes[7]));
    EXPECT_EQ(cache->Find(fmt::format("{:032x}", 7)), nullptr);
    EXPECT_LT((held - alone) / 2000, 80);
}

TEST_F(TaskCachesTest, ATemplateWritesOnlyTheConstraintsItKnows)
{
    const auto task = Make<TaskPayload>(Json(Task({"s"}, {"r"}, {"SUBTASK", "other", "TIMED"})));
    // "other" is dropped, and the constraints come out in a fixed order, not the one they were
    // read in. The count, status and template of the sample belong to an instance and are not
    // written.
    EXPECT_EQ(task->ToJson(),
              R"({"sv":0,"rewards":["r"],"subtasks":["s"],"name":{"sv":0,"default":"name","dict":{}},)"
              R"("description":{"sv":0,"default":"description","dict":{}},"icon_name":"i","hidden":false,)"
              R"("check":"c","constructor":"k","capacity":4,"constraints":["TIMED","SUBTASK"]})");
}

TEST_F(TaskCachesTest, AnInstanceReadsItsVersionsAndItsProgress)
{
    JsonObject value = Task();
    // A number among the uuids is read as its text, so 12 becomes "12".
    value["rewards"] = JsonArray{"r", 12};
    value["template_owner"] = "orbisk";
    const auto old = Make<TaskInstancePayload>(Json(value));
    EXPECT_THAT(old->RewardsUUIDs(), ElementsAre("r", "12"));
    // At version 0 the owner in the value is passed over; from the same field, version 1 below
    // reads "orbisk".
    EXPECT_EQ(old->TemplateOwnerLogin(), "excel");
    EXPECT_EQ(old->Status(), TaskStatus::Active);
    EXPECT_EQ(old->TaskProgress01(), 0.75f);

    value["sv"] = 1;
    // A capacity of zero has to give a progress of 0, where dividing 3 by it would give infinity.
    value["capacity"] = 0;
    const auto current = Make<TaskInstancePayload>(Json(value));
    EXPECT_EQ(current->TemplateOwnerLogin(), "orbisk");
    EXPECT_EQ(current->TaskProgress01(), 0);
}

TEST_F(TaskCachesTest, CallersShareOneDownloadWithoutAToken)
{
    EXPECT_EQ(Ask("a"), nullptr);
    EXPECT_EQ(Ask("a"), nullptr);
    Serve("a", Task());
    EXPECT_TRUE(Ask("a")->Payload()->IsReady());
    EXPECT_THAT(heard, ElementsAre("a", "a"));
    EXPECT_THAT(Server().Targets(), ElementsAre("containers/a/"));
    EXPECT_FALSE(Server().SentRequests()[0].mode.authorized);
}

TEST_F(TaskCachesTest, EveryKindOfFailureIsReportedAndNotRemembered)
{
    Ask("a");
    Server().Answer("", 404);
    Ask("a");
    Server().Answer("{not json");
    Ask("a");
    // Valid JSON in a valid envelope, but the value lacks the fields of a task, which counts as a
    // failure as well.
    Serve("a", JsonObject{{"sv", 0}});
    Server().inMaintenance = true;
    // During maintenance the caller is told of the failure without a request being left waiting.
    Ask("a");
    EXPECT_EQ(Server().WaitingCount(), 0u);
    Server().inMaintenance = false;
    EXPECT_NE(Fetch("a", Task()), nullptr);
    EXPECT_THAT(heard, ElementsAre("failed", "failed", "failed", "failed", "a"));
}

TEST_F(TaskCachesTest, TheFirstTemplateOfAUuidStays)
{
    TaskContainer::Ptr delivered;
    TaskContainer::GetFromCacheOnDownload("t", {this, [&](const TaskContainer::Ptr& task) { delivered = task; }}, {});
    const auto listed = TaskContainer::DeserializeAndAddToCache(Envelope("t", Task()));
    // The server's copy names a subtask that the listed one lacks. Had this copy been taken, a
    // request for that subtask would be waiting at the end of the test.
    Serve("t", Task({"never asked for"}));
    EXPECT_EQ(delivered, listed);

    Server().Logout();
    // Templates outlast a sign-out, unlike instances.
    EXPECT_EQ(TaskContainer::GetFromCache("t"), listed);
    EXPECT_EQ(Server().WaitingCount(), 0u);
}

TEST_F(TaskCachesTest, RewardsFollowTheSubtasksAndBothKeepTheTemplatesOrder)
{
    const auto task =
        TaskContainer::DeserializeAndAddToCache(Envelope("t", Task({"s1", "s2"}, {"r1", "r2", "r1"})))->Payload();
    // One search for both subtasks, answered in another order than the template's.
    EXPECT_THAT(ServeFound({{"s2", Task({}, {"slow"})}, {"s1", Task()}}), ElementsAre("s1", "s2"));
    // The subtask's reward goes with the template's, and is asked for by itself when the search leaves it out.
    EXPECT_THAT(ServeFound({{"r2", Reward("r2")}, {"r1", Reward("r1")}}), ElementsAre("slow", "r1", "r2"));
    // The template is ready although the reward "slow" of its subtask s2 is still on its way: it
    // waits for its subtasks to arrive, not for them to be ready.
    ASSERT_TRUE(task->IsReady());
    const auto actions = [&] {
        Names actions;
        for (const auto& reward : task->Rewards())
            actions.push_back(reward->Action());
        return actions;
    };
    // r1 was asked for once but stands in the list twice, as in the template.
    EXPECT_THAT(actions(), ElementsAre("r1", "r2", "r1")) << "answered r2 first";
    ASSERT_EQ(task->Subtasks().size(), 2u);
    EXPECT_TRUE(task->Subtasks()[0]->IsReady()) << "s1 comes first though it was answered last";
    EXPECT_TRUE(task->Subtasks()[1]->IsLoading());
    EXPECT_THAT(Server().Targets(),
                ElementsAre("containers/paginated_find/", "containers/paginated_find/", "containers/slow/"));

    // Loading again what is already loaded must neither make it unready nor double its lists.
    task->Load();
    EXPECT_TRUE(task->IsReady());
    EXPECT_THAT(actions(), ElementsAre("r1", "r2", "r1"));
}

TEST_F(TaskCachesTest, ARetryIsNotMisledByTheArrivalsOfTheFailedLoad)
{
    const auto task = Fetch("root", Task({"a", "b"}, {"r"}))->Payload();
    // Losing the search for the subtasks ends the load, leaving it neither loading nor ready, so
    // that Load can start it anew.
    Server().Drop("paginated_find");
    EXPECT_FALSE(task->IsLoading() || task->IsReady());

    task->Load();
    // What the search does not find is asked for by itself, and the load waits for it.
    ServeFound({{"b", Task()}});
    // The subtask found so far can already be seen while the other is under way, so a caller has
    // to ask IsReady before relying on the list.
    EXPECT_EQ(task->Subtasks().size(), 1u);
    Serve("a", Task());
    ServeReward("r");
    EXPECT_TRUE(task->IsReady());
}

TEST_F(TaskCachesTest, ACycleOfSubtasksLoadsAndIsFreed)
{
    // Held weakly, so that the test itself does not keep the instance alive past the sign-out.
    const std::weak_ptr first = Fetch("a", Task({"b", "a"}));
    // "a" lists itself and "b", and "b" lists "a". Only "b" needs a download, and a load that
    // waited for its subtasks to be ready would never end here.
    Serve("b", Task({"a"}));
    EXPECT_TRUE(first.lock()->Payload()->IsReady());
    EXPECT_THAT(Ask("b")->Payload()->Subtasks(), ElementsAre(first.lock()));

    // Counted references that form a circle never reach zero by themselves, so this would fail if
    // the sign-out left the two holding each other.
    Server().Logout();
    EXPECT_TRUE(first.expired());
}

TEST_F(TaskCachesTest, AChangeEvictsAnInstanceAndFetchesOnlyASubtaskAgain)
{
    const auto root = Fetch("root", Task({"sub"}));
    // The SUBTASK constraint sets this instance apart from the root: it makes a change bring a new
    // copy and not just an eviction.
    Serve("sub", Task({}, {}, {"SUBTASK"}));
    heard.clear();
    TaskInstanceContainer::OnSubtaskChangeSuccess().Add(this, [this] { heard.emplace_back("changed"); });
    TaskInstanceContainer::OnSubtaskChangeFailed().Add(this, [this] { heard.emplace_back("lost"); });

    Push().PushContainerUpdated("root");
    EXPECT_EQ(Server().WaitingCount(), 0u);
    Push().PushContainerUpdated("sub");
    Serve("sub", Task({}, {}, {"SUBTASK"}));
    // The root keeps the copy it was loaded with, while the cache already holds the new one.
    EXPECT_THAT(root->Payload()->Subtasks(), ElementsAre(testing::Ne(Ask("sub"))));

    Push().PushContainerUpdated("sub");
    Server().Drop();
    // The dropped download left nothing in the cache, so this change concerns no held instance and
    // asks for nothing.
    Push().PushContainerUpdated("sub");
    EXPECT_EQ(Server().WaitingCount(), 0u);
    EXPECT_THAT(heard, ElementsAre("changed", "lost"));
    EXPECT_EQ(Ask("root"), nullptr);
}

TEST_F(TaskCachesTest, TheInstancesHeldAddNoListenerToThePushesAndEachStillHearsItsChange)
{
    Fetch("a", Task());
    // Counted with one instance already held, so a listener that the cache needs just once is in
    // the number.
    const std::size_t listening = Push().OnContainerUpdated.Count();
    for (const char* uuid : {"b", "c", "d"})
        Fetch(uuid, Task());
    EXPECT_EQ(Push().OnContainerUpdated.Count(), listening) << "a pupil's history is thousands of instances";

    Push().PushContainerUpdated("c");
    Push().PushContainerUpdated("unknown");
    EXPECT_EQ(Server().WaitingCount(), 0u);
    // Asking for the evicted instance starts a new download, which is dropped at the end of the
    // test.
    EXPECT_EQ(Ask("c"), nullptr);
    for (const char* uuid : {"a", "b", "d"})
        EXPECT_NE(Ask(uuid), nullptr) << uuid;
    Server().Drop();
}

TEST_F(TaskCachesTest, AChangePushedWhileAnInstanceIsOnItsWayBringsTheNewCopy)
{
    JsonObject done = Task();
    done["status"] = "SUCCESS";
    Ask("sub");
    ASSERT_EQ(Server().WaitingCount(), 1u);
    Push().PushContainerUpdated("sub");
    Serve("sub", Task()); // answered before the change
    // The copy may be older than the change, so it is handed to nobody. The first caller goes on
    // waiting, the second joins it, and one answer then serves both.
    EXPECT_THAT(heard, ElementsAre());
    Ask("sub");
    Serve("sub", done);
    EXPECT_THAT(heard, ElementsAre("sub", "sub"));
    ASSERT_NE(Ask("sub"), nullptr);
    EXPECT_EQ(Ask("sub")->Payload()->Status(), TaskStatus::Success);

    // A failure is told as it stands, and a change to another container leaves a download alone.
    Ask("gone");
    ASSERT_EQ(Server().WaitingCount(), 1u);
    Ask("kept");
    ASSERT_EQ(Server().WaitingCount(), 2u);
    Push().PushContainerUpdated("gone");
    // The change does not turn the failure into another attempt: the caller hears "failed" and no
    // request is left waiting.
    Server().AnswerTo("containers/gone/", "", 500);
    Serve("kept", Task());
    EXPECT_THAT(heard, ElementsAre("sub", "sub", "failed", "kept"));
    EXPECT_EQ(Server().WaitingCount(), 0u);
}

TEST_F(TaskCachesTest, ChangesPushedWhileASearchIsOnItsWayAreAskedForAgainTogether)
{
    JsonObject done = Task();
    done["status"] = "SUCCESS";
    for (const char* uuid : {"a", "b", "c"})
        Ask(uuid);
    ASSERT_EQ(Server().WaitingCount(), 1u);
    Push().PushContainerUpdated("a");
    Push().PushContainerUpdated("b");
    // Answered before the changes: only the unchanged one is handed over, and the other two are asked for in one.
    EXPECT_THAT(ServeFound({{"a", Task()}, {"b", Task()}, {"c", Task()}}), ElementsAre("a", "b", "c"));
    EXPECT_THAT(heard, ElementsAre("c"));
    ASSERT_EQ(Server().WaitingCount(), 1u);
    EXPECT_THAT(ServeFound({{"b", done}, {"a", done}}), ElementsAre("a", "b"));
    // Handed over in the order asked, though the page had "b" first.
    EXPECT_THAT(heard, ElementsAre("c", "a", "b"));
    for (const char* uuid : {"a", "b"}) {
        ASSERT_NE(Ask(uuid), nullptr);
        EXPECT_EQ(Ask(uuid)->Payload()->Status(), TaskStatus::Success) << uuid;
    }
    // "c" was not changed, so it keeps the copy from the first answer.
    EXPECT_EQ(Ask("c")->Payload()->Status(), TaskStatus::Active);
    EXPECT_EQ(Server().WaitingCount(), 0u);
}

/// More than one frame's share of a page, so that taking it spans frames.
constexpr int MANY = 450;

Names ManyUuids()
{
    Names uuids;
    // The padding gives all the uuids the same length, from t000 to t449.
    for (int i = 0; i < MANY; ++i)
        uuids.push_back(fmt::format("t{:03}", i));
    return uuids;
}

TEST_F(TaskCachesTest, ALargePageIsTakenOverSeveralFramesAndHandedOverInTheOrderAsked)
{
    const Names uuids = ManyUuids();
    for (const std::string& uuid : uuids)
        Ask(uuid);
    ASSERT_EQ(Server().WaitingCount(), 1u);
    // Found in the opposite order: all of the page is added before anyone hears.
    std::vector<std::pair<std::string, JsonObject>> found;
    for (const std::string& uuid : uuids | std::views::reverse)
        found.emplace_back(uuid, Task());
    // In the reversed page t000 comes last, so its copy is still unread when the push below
    // arrives.
    ServeFound(found);
    EXPECT_THAT(heard, ElementsAre());
    // Changed while the page is being taken, before its copy was read: asked for again by itself.
    Push().PushContainerUpdated(uuids.front());
    int frames = 0;
    // 449 of the 450 are expected, as the changed one is still being fetched. The limit on frames
    // ends the loop if they never come.
    while (heard.size() < uuids.size() - 1 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(heard, Names(uuids.begin() + 1, uuids.end()));
    EXPECT_THAT(Server().Targets().back(), testing::EndsWith(uuids.front() + "/"));
    Serve(uuids.front(), Task());
    EXPECT_EQ(heard.back(), uuids.front());
    EXPECT_EQ(Server().WaitingCount(), 0u);
}

TEST_F(TaskCachesTest, OnASlowMachineThePagesUnderWayShareHalfAFrameOfTheClockAFrame)
{
    // Each container costs its waiter 3 ms: once the pages have taken half a frame together, the rest waits for the
    // next, though each page takes one at least.
    Names heardInTurn;
    const auto slowly = [&](const auto& container) {
        heardInTurn.push_back(container->UUID());
        // The time passes on the runtime's clock and not in a real wait, so the result does not
        // depend on the speed of the machine.
        GetClock().Advance(3ms);
    };
    const Names tasks = {"a", "b", "c", "d"};
    const Names rewards = {"r1", "r2", "r3", "r4"};
    for (const std::string& uuid : tasks)
        TaskInstanceContainer::GetFromCacheOnDownload(uuid, {this, slowly}, {this, [] {}});
    for (const std::string& uuid : rewards)
        RewardContainer::GetFromCacheOnDownload(uuid, {this, slowly}, {this, [] {}});
    Step();
    ASSERT_EQ(Server().WaitingCount(), 2u);
    std::vector<JsonObject> taskPage;
    for (const std::string& uuid : tasks)
        taskPage.push_back(Envelope(uuid, Task()));
    std::vector<JsonObject> rewardPage;
    for (const std::string& uuid : rewards)
        rewardPage.push_back(Envelope(uuid, Reward(uuid)));
    // Both searches have the same target, so the answers must be given in the order of the
    // requests: tasks first, then rewards.
    Server().AnswerTo("containers/paginated_find/", PageText(taskPage));
    Server().AnswerTo("containers/paginated_find/", PageText(rewardPage));

    // The braces make a vector of one element: the number heard while the answers were being
    // given, before the first Step.
    std::vector<std::size_t> heardByFrame{heardInTurn.size()};
    while (heardInTurn.size() < tasks.size() + rewards.size() && heardByFrame.size() < 10) {
        Step();
        heardByFrame.push_back(heardInTurn.size());
    }
    // Three waiters take 9 ms and use up the share of a frame, where two with 6 ms do not. So a, b
    // and c come first, then d, r1 and r2 across both pages, and the last two in the third frame.
    EXPECT_THAT(heardByFrame, ElementsAre(3, 6, 8));
    EXPECT_THAT(heardInTurn, ElementsAre("a", "b", "c", "d", "r1", "r2", "r3", "r4"));
}

TEST_F(TaskCachesTest, ASignOutWhileALargePageIsTakenDropsTheRest)
{
    Server().SignIn("anna");
    const Names uuids = ManyUuids();
    for (const std::string& uuid : uuids)
        Ask(uuid);
    std::vector<std::pair<std::string, JsonObject>> found;
    for (const std::string& uuid : uuids)
        found.emplace_back(uuid, Task());
    ServeFound(found);
    // The page has been answered but nothing handed over yet. The frames that follow must bring
    // neither its containers nor a "failed" for callers of the ended session.
    Server().Logout();
    for (int frame = 0; frame < 10; ++frame)
        Step();
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_EQ(Ask(uuids.back()), nullptr);
    Server().Drop();
}

TEST_F(TaskCachesTest, NoInstanceOutlivesTheSession)
{
    // Both ways of ending a session have to empty the cache and cut off the downloads under way.
    for (const auto endSession : {&IAuth::Logout, &IAuth::BreakSession}) {
        Server().SignIn("anna");
        Fetch("cached", Task());
        Ask("late");
        ASSERT_EQ(Server().WaitingCount(), 1u);
        heard.clear();
        (Server().*endSession)();

        EXPECT_EQ(Ask("late"), nullptr);
        // Two requests for "late" are waiting by now, one from each side of the session's end, and
        // this answers the older.
        Serve("late", Task());
        EXPECT_THAT(heard, ElementsAre()) << "the first answer belongs to the ended session";
        EXPECT_EQ(Ask("cached"), nullptr);
        // The new requests for "late" and "cached" are still waiting. Both must go, or the next
        // round would count more than one.
        Server().Drop();
        Server().Drop();
    }
}

} // namespace

} // namespace orbisk::qel3
