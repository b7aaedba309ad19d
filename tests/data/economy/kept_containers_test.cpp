#include "core/cache/cache_helper.h"
#include "core/service/push_source.h"
#include "data/economy/container_cache.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "support/core/envelopes.h"
#include "support/service/service_test.h"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace orbisk::qel3 {

namespace {

using namespace test;

namespace demo = school::demo;
namespace fs = std::filesystem;

/// Containers kept between two starts of the client.
class KeptContainersTest : public ServiceTest {
public:
    KeptContainersTest() : ServiceTest(school::Seed::Demo) {}

    /// The cached instance, if there is one; what comes later goes to `arrived`.
    TaskInstanceContainer::Ptr Ask(const std::string& uuid)
    {
        return TaskInstanceContainer::GetFromCacheOnDownload(
            uuid, {this, [this](const TaskInstanceContainer::Ptr& task) { arrived.push_back(task->UUID()); }},
            {this, [this] { arrived.emplace_back("failed"); }});
    }

    /// What the kept file of this name holds, as text; empty while there is none.
    static std::string KeptText(const std::string& name = "task_instances_")
    {
        std::string text;
        for (const auto& entry : fs::recursive_directory_iterator(AppPaths::Instance().Data().parent_path())) {
            if (entry.is_regular_file() && entry.path().parent_path().filename() == "containers" &&
                entry.path().filename().string().starts_with(name)) {
                std::ifstream file(entry.path(), std::ios::binary);
                text.append(std::istreambuf_iterator<char>(file), {});
            }
        }
        return text;
    }

    std::vector<std::string> arrived;
};

TEST_F(KeptContainersTest, OneThatChangedStaysKeptAndTheNextStartHearsOfTheChangeWithoutFetchingIt)
{
    SignIn();
    const auto templates = Server().Find("payload__type=7&payload__value__hidden=false");
    ASSERT_GE(templates.size(), 2u);
    const std::string changed = Server().AssignTask(demo::PUPIL, templates[0].uuid);
    const std::string later = Server().AssignTask(demo::PUPIL, templates[1].uuid);
    // The cache looks for a kept file on a worker before it asks the school, so nothing may be in flight yet; and the
    // news of the assignment itself may come after the copy and drop it, which the next ask downloads again.
    ASSERT_TRUE(RunUntil([&] { return Ask(changed) != nullptr; }));
    const int count = Ask(changed)->Payload()->Count();

    // The change is pushed to the pupil, which drops the copy held; the next arrival is what writes the file again.
    std::vector<std::string> pushed;
    Runtime::Get<IPushSource>().OnContainerUpdated.Add(this, [&](const std::string& uuid) { pushed.push_back(uuid); });
    Server().Edit(changed, [&](school::Container& instance) { instance.value.as_object()["count"] = count + 1; });
    ASSERT_TRUE(RunUntil([&] { return std::ranges::find(pushed, changed) != pushed.end(); }));
    Ask(later);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::find(arrived, later) != arrived.end(); }));
    ASSERT_TRUE(RunUntil([&] { return KeptText().find(later) != std::string::npos; }));
    EXPECT_NE(KeptText().find(changed), std::string::npos);

    RestartClient();
    SignIn();
    Server().ClearLogs();
    arrived.clear();
    for (const std::string& uuid : {changed, later})
        Ask(uuid);
    // The file is read on a worker before anything is asked of the school.
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == 2; }));
    Settle();
    EXPECT_THAT(arrived, testing::UnorderedElementsAre(changed, later));
    ASSERT_NE(Ask(changed), nullptr);
    EXPECT_EQ(Ask(changed)->Payload()->Count(), count + 1);
    // Both are checked by the date of the last start, in one search, and neither is fetched as if it were new.
    std::vector<school::Request> naming;
    for (const school::Request& request : Server().Requests()) {
        const bool names = std::ranges::any_of(request.form, [&](const auto& field) {
            return field.first == "uuid" && (field.second == changed || field.second == later);
        });
        if (names || request.target.find(changed) != std::string::npos)
            naming.push_back(request);
    }
    ASSERT_EQ(naming.size(), 1u) << naming.back().target;
    EXPECT_NE(naming.front().Field("last_modified__gt"), "");
}

/// Keeps what it holds in a file of its own, whichever way it came.
class KeptRewards : public ContainerCache<RewardContainer> {
    Keeping KeepingBetweenStarts() const override { return {.name = "kept_rewards"}; }
};

TEST_F(KeptContainersTest, OneAddedWhileNothingIsOnItsWayIsKeptToo)
{
    const auto cache = Make<KeptRewards>();
    const school::Container reward = Server().Find("payload__type=6").front();
    bool isAnswered = false;
    cache->FindOrDownload(reward.uuid, {this, [&](const auto&) { isAnswered = true; }},
                          {this, [&] { isAnswered = true; }});
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    ASSERT_NE(cache->Find(reward.uuid), nullptr);
    ASSERT_TRUE(RunUntil([&] { return KeptText("kept_rewards").find(reward.uuid) != std::string::npos; }));

    // No answer follows this one, which is the last to come.
    ASSERT_NE(cache->Add(Envelope("added", reward.value, 6)), nullptr);
    EXPECT_TRUE(RunUntil([] { return KeptText("kept_rewards").find("added") != std::string::npos; }));
}

TEST_F(KeptContainersTest, OneNotAskedForAtAStartIsStillKeptForTheNext)
{
    const auto rewards = Server().Find("payload__type=6");
    ASSERT_GE(rewards.size(), 3u);
    const std::string& asked = rewards[0].uuid;
    const std::string& notAsked = rewards[1].uuid;
    const std::string& later = rewards[2].uuid;
    std::vector<std::string> answered;
    const auto download = [&](ContainerCache<RewardContainer>& cache, const std::string& uuid) {
        cache.FindOrDownload(uuid, {this, [&answered, uuid](const auto&) { answered.push_back(uuid); }},
                             {this, [&answered] { answered.emplace_back("failed"); }});
        return RunUntil([&] { return std::ranges::find(answered, uuid) != answered.end(); });
    };
    {
        const auto cache = Make<KeptRewards>();
        ASSERT_TRUE(download(*cache, asked));
        ASSERT_TRUE(download(*cache, notAsked));
        ASSERT_TRUE(RunUntil([&] { return KeptText("kept_rewards").find(notAsked) != std::string::npos; }));
    }

    // Only one of the two is taken at the next start; the file written after the check still holds the other.
    RestartClient();
    {
        const auto cache = Make<KeptRewards>();
        ASSERT_TRUE(download(*cache, asked));
        ASSERT_TRUE(download(*cache, later));
        ASSERT_TRUE(RunUntil([&] { return KeptText("kept_rewards").find(later) != std::string::npos; }));
        EXPECT_NE(KeptText("kept_rewards").find(asked), std::string::npos);
        EXPECT_NE(KeptText("kept_rewards").find(notAsked), std::string::npos);
    }

    RestartClient();
    Server().ClearLogs();
    answered.clear();
    const auto cache = Make<KeptRewards>();
    ASSERT_TRUE(download(*cache, notAsked));
    EXPECT_EQ(answered, std::vector<std::string>{notAsked});
    // Only the check of what is kept names it.
    std::vector<school::Request> naming;
    for (const school::Request& request : Server().Requests()) {
        if (request.target.find(notAsked) != std::string::npos ||
            std::ranges::any_of(request.form, [&](const auto& field) { return field.second == notAsked; }))
            naming.push_back(request);
    }
    ASSERT_EQ(naming.size(), 1u);
    EXPECT_NE(naming.front().Field("last_modified__gt"), "");
}

TEST_F(KeptContainersTest, AFileKeptByAnEarlierVersionIsTakenAsItIs)
{
    const school::Container reward = Server().Find("payload__type=6").front();
    // The layout that every version so far has written: one object, the envelopes as the server sent them.
    const std::string text = fmt::format(R"({{"checked":{},"entries":{{"{}":{}}}}})", std::time(nullptr), reward.uuid,
                                         WriteJson(Envelope(reward.uuid, reward.value, 6)));
    CacheHelper::GetCachingToolsSet("containers").writer("kept_rewards", text);

    const auto cache = Make<KeptRewards>();
    RewardContainer::Ptr taken;
    cache->FindOrDownload(reward.uuid, {this, [&](const RewardContainer::Ptr& arrived) { taken = arrived; }},
                          {this, [] {}});
    ASSERT_TRUE(RunUntil([&] { return taken != nullptr; }));
    std::vector<school::Request> naming;
    for (const school::Request& request : Server().Requests()) {
        if (request.target.find(reward.uuid) != std::string::npos ||
            std::ranges::any_of(request.form, [&](const auto& field) { return field.second == reward.uuid; }))
            naming.push_back(request);
    }
    ASSERT_EQ(naming.size(), 1u);
    EXPECT_NE(naming.front().Field("last_modified__gt"), "");
    // The kept copy reads as the envelope it was written from: its address, and the reward's data in its order.
    const JsonObject written = Envelope(reward.uuid, reward.value, 6);
    EXPECT_EQ(taken->URL(), Read<std::string>(written, "url"));
    EXPECT_EQ(taken->UUID(), reward.uuid);
    EXPECT_EQ(WriteJson(Member(taken->Payload()->Serialize(), "userdata")),
              WriteJson(Member(reward.value, "userdata")));
}

TEST_F(KeptContainersTest, ManyKeptAtOnceAreHandedOverAFewAFrameInTheOrderAsked)
{
    // More than a frame's share, as a second start of a large school asks for thousands at once.
    const school::Container reward = Server().Find("payload__type=6").front();
    std::vector<std::string> uuids;
    std::string entries;
    for (int n = 0; n < 450; ++n) {
        uuids.push_back(fmt::format("kept{:03}", n));
        entries += fmt::format(R"({}"{}":{})", n == 0 ? "" : ",", uuids.back(),
                               WriteJson(Envelope(uuids.back(), reward.value, 6)));
    }
    CacheHelper::GetCachingToolsSet("containers")
        .writer("kept_rewards", fmt::format(R"({{"checked":{},"entries":{{{}}}}})", std::time(nullptr), entries));

    const auto cache = Make<KeptRewards>();
    std::ranges::reverse(uuids);
    std::vector<std::string> heard;
    for (const std::string& uuid : uuids) {
        cache->FindOrDownload(uuid, {this, [&heard, uuid](const auto&) { heard.push_back(uuid); }},
                              {this, [&heard] { heard.emplace_back("failed"); }});
    }
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_LT(heard.size(), uuids.size()) << "all of them in one turn";
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= uuids.size(); }));
    EXPECT_EQ(heard, uuids);
    Settle();
    const auto byItself = std::ranges::count_if(Server().Requests(), [](const school::Request& request) {
        return request.target.find("kept") != std::string::npos;
    });
    EXPECT_EQ(byItself, 0) << "a kept copy is not fetched";
}

} // namespace

} // namespace orbisk::qel3
