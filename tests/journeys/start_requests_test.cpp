#include "core/service/auth.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/http/http_client.h"
#include "platform/storage/app_paths.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
namespace demo = school::demo;

/// A pupil whose history grows between starts: what one start asks of the school must not grow with it.
class StartRequests : public Journey {
protected:
    /// Signs the pupil in on the first run and keeps the session, so that every later start restores it.
    void SignInOnce()
    {
        Launch();
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsCurrentServerReachable(); }));
        ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        qel3::Auth::Instance().Login(demo::PUPIL, demo::PASSWORD);
        ASSERT_TRUE(WaitUntil(IsSignedIn));
        BannerManager::Instance()->SaveCurrentSession();
        ASSERT_NO_FATAL_FAILURE(AwaitTheStartsLoads());
    }

    /// The requests of one start over the same folders, after `prepare` has run with the application closed.
    std::vector<school::Request> Start(const std::function<void()>& prepare = {})
    {
        std::size_t before = 0;
        Relaunch([&](FakePackageBridge&) {
            if (prepare)
                prepare();
            before = Server().Requests().size();
        });
        EXPECT_TRUE(WaitUntil(IsSignedIn));
        AwaitTheStartsLoads();
        const auto requests = Server().Requests();
        return {requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end()};
    }

    void AwaitTheStartsLoads()
    {
        ASSERT_TRUE(WaitUntil([&] {
            const auto data = Data();
            return data && data->Tasks()->IsReady() && data->DoneTasks()->IsReady() && data->OwnRewards()->IsReady();
        }));
        const auto isIdle = [] { return HttpClient::Instance().PendingCount() == 0; };
        do {
            ASSERT_TRUE(WaitUntil(isIdle));
            Step();
        } while (!isIdle());
    }

    /// Gives the pupil `count` more tasks, and as many rewards of their own.
    void GrowHistory(int count)
    {
        const auto templates = Server().Find("payload__type=7&payload__value__hidden=false");
        school::Container reward = Server().Find("payload__type=6").front();
        for (int i = 0; i < count; ++i) {
            Server().AssignTask(demo::PUPIL, templates[static_cast<std::size_t>(i) % templates.size()].uuid);
            reward.uuid.clear();
            reward.name = "grown_" + std::to_string(m_grown++);
            rewards.push_back(Server().Put(reward));
            Server().GrantReward(demo::PUPIL, rewards.back());
        }
    }

    /// What a start keeps of the school's containers goes, as on a device that has never started.
    static void ForgetKeptContainers()
    {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::recursive_directory_iterator(AppPaths::Instance().Data().parent_path())) {
            if (entry.is_directory() && entry.path().filename() == "containers")
                kept.push_back(entry.path());
        }
        for (const fs::path& folder : kept)
            fs::remove_all(folder);
    }

    /// Once a start has taken everything, the rewards and the pupil's task instances are written for the next one, on
    /// a worker of their own, and written again as more arrive; a start that follows sooner finds less kept.
    void AwaitTheKeptFiles()
    {
        const auto keptText = [] {
            std::string text;
            std::size_t files = 0;
            for (const auto& entry : fs::recursive_directory_iterator(AppPaths::Instance().Data().parent_path())) {
                const fs::path name = entry.path().filename();
                if (entry.is_regular_file() && entry.path().parent_path().filename() == "containers" &&
                    (name.string().starts_with("rewards") || name.string().starts_with("task_instances_"))) {
                    ++files;
                    std::ifstream file(entry.path(), std::ios::binary);
                    text.append(std::istreambuf_iterator<char>(file), {});
                }
            }
            return std::pair(files, text);
        };
        // Every instance and reward that this start holds is in the files, not only the first of them.
        const auto isAllKept = [&] {
            const auto [files, text] = keptText();
            if (files < 2)
                return false;
            std::vector<std::string> uuids = rewards;
            for (const auto& table : {Data()->Tasks(), Data()->DoneTasks()}) {
                for (const auto& task : table->All())
                    uuids.push_back(task->UUID());
            }
            return std::ranges::all_of(uuids,
                                       [&](const std::string& uuid) { return text.find(uuid) != std::string::npos; });
        };
        ASSERT_TRUE(WaitUntil(isAllKept)) << keptText().first << " kept files";
    }

    /// The study subjects are written for the next start on a worker, once they have loaded.
    void AwaitTheKeptSubjects()
    {
        const auto isKept = [] {
            for (const auto& entry : fs::recursive_directory_iterator(AppPaths::Instance().Data().parent_path())) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with("subjects_cache_") && name.find("min_date") != std::string::npos)
                    return true;
            }
            return false;
        };
        ASSERT_TRUE(WaitUntil(isKept));
    }

    static std::shared_ptr<qel3::IPlayerPrivateData> Data() { return qel3::PlayerProfile::Instance().PrivateData(); }

    std::vector<std::string> rewards;

private:
    int m_grown = 0;
};

/// The requests by path, with how often each was sent, for a failure's message.
std::string Tally(const std::vector<school::Request>& requests)
{
    std::map<std::string, int> byPath;
    for (const school::Request& request : requests) {
        static const std::regex uuid("[0-9a-f]{32}");
        std::string kind = request.method + " " + std::regex_replace(request.path, uuid, "*");
        for (const auto* fields : {&request.query, &request.form}) {
            for (const auto& [name, value] : *fields) {
                if (name == "payload__type" || name == "last_modified__gt")
                    kind += " " + name + (name == "payload__type" ? "=" + value : "");
            }
        }
        ++byPath[kind];
    }
    std::string text;
    for (const auto& [path, count] : byPath)
        text += "\n  " + std::to_string(count) + " x " + path;
    return text;
}

/// The containers that the request asks for by uuid: one by itself, or several in one search. A check by date of what
/// was kept names containers too, but asks only for those changed.
std::vector<std::string> AskedByUuid(const school::Request& request)
{
    static const std::regex single("^/containers/([0-9a-f]{32})/$");
    std::vector<std::string> named;
    if (!request.Field("last_modified__gt").empty())
        return named;
    std::smatch match;
    if (request.method == "GET" && std::regex_match(request.path, match, single))
        named.push_back(match[1]);
    for (const auto& [name, value] : request.form) {
        if (name == "uuid")
            named.push_back(value);
    }
    return named;
}

/// The requests that name only containers which an earlier request of the same start named already. A search answered
/// while the school told of a change to one of its containers asks again for that one, since the answer may be older
/// than the change; how many such changes land mid-search follows the speed of the machine, not the history.
std::vector<school::Request> AskedAgain(const std::vector<school::Request>& requests)
{
    std::set<std::string> asked;
    std::vector<school::Request> again;
    for (const school::Request& request : requests) {
        const std::vector<std::string> named = AskedByUuid(request);
        if (named.empty())
            continue;
        if (std::ranges::all_of(named, [&](const std::string& uuid) { return asked.contains(uuid); }))
            again.push_back(request);
        asked.insert(named.begin(), named.end());
    }
    return again;
}

std::size_t CountOf(const std::vector<school::Request>& requests, std::string_view part)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        requests, [&](const school::Request& request) { return request.target.find(part) != std::string::npos; }));
}

TEST_F(StartRequests, DoNotGrowWithThePupilsHistoryAndASecondStartRevalidatesWhatItKept)
{
    ASSERT_NO_FATAL_FAILURE(SignInOnce());
    const std::string curriculum = Server().Get("excel", "curriculum_default").uuid;

    // Nothing kept, ten and then a thousand more tasks and rewards: one more page of each search at most.
    const auto small = Start([&] {
        GrowHistory(10);
        ForgetKeptContainers();
    });
    const auto large = Start([&] {
        GrowHistory(990);
        ForgetKeptContainers();
        // The history is then older than what a start asks the school about again, as it is between two days.
        Server().AdvanceClock(std::chrono::minutes(10));
    });
    ASSERT_NO_FATAL_FAILURE(AwaitTheKeptFiles());
    ASSERT_GE(Data()->Tasks()->Count(), 1000);
    // The pictures follow what the first page shows, and how much of it is drawn before the loads end, which on a busy
    // machine differs from start to start: they are bounded by the catalogue rather than by the history.
    const auto pictures = [](const std::vector<school::Request>& start) { return CountOf(start, "/render/"); };
    // What is asked for by uuid goes out a thousand to a search, in as many searches as there are turns of the main
    // loop in which it was asked for: the pages of the pupil's lists and the levels below them (sub-tasks, rewards)
    // arrive in more or fewer turns as the machine is busy. The school also tells of the changes made while the
    // application was closed once the device listens again, and a search answered meanwhile asks again for the ones
    // changed on its way. Everything else a start asks is the same however long the history.
    const auto byUuid = [](const std::vector<school::Request>& start) {
        return static_cast<std::size_t>(
            std::ranges::count_if(start, [](const school::Request& request) { return !AskedByUuid(request).empty(); }));
    };
    const auto others = [&](const std::vector<school::Request>& start) {
        return start.size() - pictures(start) - byUuid(start);
    };
    const auto firstAsks = [&](const std::vector<school::Request>& start) {
        return byUuid(start) - AskedAgain(start).size();
    };
    const std::string counts = fmt::format("{} requests with 10 more, {} with 1,000 more; {} and {} by uuid, of "
                                           "which {} and {} asked again:",
                                           small.size(), large.size(), byUuid(small), byUuid(large),
                                           AskedAgain(small).size(), AskedAgain(large).size());
    // Under the sanitizers a start is slow enough to send a few more requests of other kinds.
    if (!IsSlowedBySanitizers())
        EXPECT_LE(others(large), others(small) + 1) << counts << Tally(small) << "\nagainst" << Tally(large);
    // The two thousand instances more take two searches more, and the levels below them as many turns at most.
    EXPECT_LE(firstAsks(large), firstAsks(small) + 4) << counts << Tally(small) << "\nagainst" << Tally(large);
    std::size_t mostNamed = 0;
    for (const school::Request& request : large)
        mostNamed = std::max(mostNamed, AskedByUuid(request).size());
    EXPECT_EQ(mostNamed, 1000u) << "a search by uuid names a thousand, when as many are waiting";
    // At most every size of every catalogue entry's icon, and a picture or two of the first page's own.
    const std::size_t iconFiles = 3 * Server().Find("payload__type=103").size();
    for (const auto* start : {&small, &large})
        EXPECT_LE(pictures(*start), iconFiles + 2) << Tally(*start);
    for (const auto* start : {&small, &large})
        EXPECT_EQ(CountOf(*start, "/containers/" + curriculum + "/"), 1u);

    // What was kept is checked with the school rather than fetched again, and shows the same.
    const auto taskCount = Data()->Tasks()->Count();
    const auto grantCount = Data()->OwnRewards()->All().size();
    const auto again = Start();
    // Under the sanitizers a start is slow enough to send a few more requests of other kinds, which blurs the count;
    // that every search of the kept start is a check by date is still asked below.
    if (!IsSlowedBySanitizers())
        EXPECT_LT(again.size(), large.size());
    for (const school::Request& request : again) {
        if (request.target == "/containers/paginated_find/")
            EXPECT_TRUE(
                std::ranges::any_of(request.form, [](const auto& field) { return field.first == "last_modified__gt"; }))
                << "fetched afresh: " << request.body.substr(0, 200);
    }
    // However many rewards were kept, one search of those changed since checks them all.
    const auto checksOfRewards = std::ranges::count_if(again, [&](const school::Request& request) {
        const bool byDate = !request.Field("last_modified__gt").empty();
        const bool ofRewards =
            request.Field("payload__type") == "6" || std::ranges::any_of(request.form, [&](const auto& field) {
                return field.first == "uuid" && std::ranges::find(rewards, field.second) != rewards.end();
            });
        return byDate && ofRewards;
    });
    EXPECT_EQ(checksOfRewards, 1) << Tally(again);
    // The task instances, which no search finds by kind, are named in one search, more than a page of them though.
    const auto checksByUuid = std::ranges::count_if(again, [](const school::Request& request) {
        return !request.Field("last_modified__gt").empty() && !request.Field("uuid").empty();
    });
    EXPECT_GT(Data()->Tasks()->Count() + Data()->DoneTasks()->Count(), 1000);
    EXPECT_EQ(checksByUuid, 1) << Tally(again);
    // The study subjects that were kept are asked for only as far as they changed.
    const auto subjectSearches = std::ranges::count_if(again, [](const school::Request& request) {
        return request.Field("payload__type") == "4" && !request.Field("last_modified__gt").empty();
    });
    EXPECT_EQ(subjectSearches, 1) << Tally(again);
    EXPECT_EQ(Data()->Tasks()->Count(), taskCount);
    EXPECT_EQ(Data()->OwnRewards()->All().size(), grantCount);
    for (const std::string& uuid : {rewards.front(), rewards.back()})
        EXPECT_TRUE(Data()->OwnRewards()->Reward(uuid)) << uuid;
}

TEST_F(StartRequests, AChangeOnTheSchoolIsSeenAtTheNextStartThoughTheContainerWasKept)
{
    ASSERT_NO_FATAL_FAILURE(SignInOnce());
    const auto tasks = Data()->Tasks()->All();
    const auto rewarded =
        std::ranges::find_if(tasks, [](const auto& task) { return !task->Payload()->Rewards().empty(); });
    ASSERT_NE(rewarded, tasks.end());
    const std::string taskUuid = (*rewarded)->UUID();
    const int count = (*rewarded)->Payload()->Count();
    const std::string rewardUuid = (*rewarded)->Payload()->Rewards().front()->UUID();
    const school::Container subject = Server().Find("payload__type=4").back();
    const int subjectId = static_cast<int>(subject.value.as_object().at("id").to_number<std::int64_t>());
    ASSERT_NO_FATAL_FAILURE(AwaitTheKeptSubjects());

    // Neither change touches a table that names them, so only the kept copies' check can tell.
    const auto requests = Start([&] {
        Server().AdvanceClock(std::chrono::minutes(10));
        Server().Edit(taskUuid, [&](school::Container& instance) { instance.value.as_object()["count"] = count + 1; });
        Server().Edit(rewardUuid, [](school::Container& reward) {
            reward.value.as_object()["icon_name"] = "changed_on_the_school";
        });
        Server().Edit(subject.uuid, [](school::Container& changed) {
            changed.value.as_object()["icon_name"] = "changed_on_the_school";
        });
    });
    const auto task = Data()->Tasks()->Item(taskUuid);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->Payload()->Count(), count + 1);
    ASSERT_FALSE(task->Payload()->Rewards().empty());
    EXPECT_EQ(task->Payload()->Rewards().front()->Payload()->IconName(), "changed_on_the_school");

    // The subjects kept by the first start are asked for only as far as they changed, and the change is seen.
    EXPECT_TRUE(std::ranges::any_of(requests, [](const school::Request& request) {
        return request.Field("payload__type") == "4" && !request.Field("last_modified__gt").empty();
    })) << Tally(requests);
    ASSERT_TRUE(WaitUntil([&] {
        const auto subjects = qel3::ReadyStudySubjects();
        return subjects && subjects->Contains(subjectId);
    }));
    EXPECT_EQ(qel3::ReadyStudySubjects()->Item(subjectId)->Payload()->IconName(), "changed_on_the_school");
}

} // namespace
} // namespace orbisk::test
