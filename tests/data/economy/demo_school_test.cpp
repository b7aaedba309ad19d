/*
 * Checks that the demo school's seeded containers can be read by the client's payload classes, and
 * that assigned tasks and tournaments load from them. One test takes raw containers straight from
 * the server and builds payloads without any download; the others go through the client's own
 * loading and must let the main loop settle before reading results. The expected names and counts
 * come from the demo seed, so a change to the seed can require a change here.
 */
#include "data/economy/items/item_payload.h"
#include "data/economy/items/owned_items_table_payload.h"
#include "data/economy/money/accounts_table_payload.h"
#include "data/economy/money/statements_manager.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/shop/goods_payload.h"
#include "data/economy/shop/pay_systems.h"
#include "data/economy/study/experience_table_payload.h"
#include "data/economy/study/skills.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/assigned_tasks_table_payload.h"
#include "data/economy/tasks/done_tasks_table_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/economy/tournaments/tournaments_table.h"
#include "data/economy/user/credentials_payload.h"
#include "data/economy/user/indexed_info_payload.h"
#include "data/economy/user/private_credentials_payload.h"
#include "data/economy/user/private_library_payload.h"
#include "support/service/service_test.h"

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;

namespace demo = school::demo;

class DemoEconomyTest : public ServiceTest {
public:
    DemoEconomyTest() : ServiceTest(school::Seed::Demo) {}

    template <class Payload>
    void ExpectReadable(const std::string& query)
    {
        const auto containers = Server().Find(query);
        // Without this, a query that matches nothing would skip the loop and pass.
        EXPECT_FALSE(containers.empty()) << query;
        for (const school::Container& container : containers) {
            // Names the owner and container in a failure, as one query can match many.
            SCOPED_TRACE(container.owner + "/" + container.name);
            const auto payload = Make<Payload>(container.value);
            EXPECT_TRUE(payload->WasDeserialized());
            // Decided at compile time, because payloads outside IDescriptive need not have a
            // Description to call. A seeded name that reads as "no translation" counts as a
            // failure.
            if constexpr (std::derived_from<Payload, IDescriptive>) {
                EXPECT_NE(payload->Description()->Name().Default(), "no translation");
            }
        }
    }
};

TEST_F(DemoEconomyTest, EverySeededPayloadCanBeRead)
{
    // The first queries pick containers by payload type and the later ones by name; each must
    // match the class beside it, since that class alone reads whatever is found.
    ExpectReadable<ItemPayload>("payload__type=3");
    ExpectReadable<StudySubjectPayload>("payload__type=4");
    ExpectReadable<SkillPayload>("payload__type=5");
    ExpectReadable<RewardPayload>("payload__type=6");
    ExpectReadable<TaskPayload>("payload__type=7");
    ExpectReadable<ReceiptPayload>("payload__type=22");
    ExpectReadable<GoodsPayload>("payload__type=23");
    ExpectReadable<IndexedInfoPayload>("payload__type=33");
    ExpectReadable<PaySystemsPayload>("name=paysystems_commissions");
    ExpectReadable<ExperienceTablePayload>("name=0004_experience");
    ExpectReadable<SkillsTablePayload>("name=0005_skill");
    ExpectReadable<CredentialsPayload>("name=0006_credentials");
    ExpectReadable<OwnedItemsTablePayload>("name=8000_items");
    ExpectReadable<AssignedTasksTablePayload>("name=8001_tasks");
    ExpectReadable<OwnedRewardsTablePayload>("name=8002_rewards");
    ExpectReadable<DoneTasksTablePayload>("name=8004_done_tasks");
    ExpectReadable<AccountsTablePayload>("name=8013_money_accounts");
    ExpectReadable<PrivateCredentialsPayload>("name=8014_credentials");
    ExpectReadable<PrivateLibraryPayload>("name=8015_library");
}

TEST_F(DemoEconomyTest, AssignedTasksLoadWithTheirSubtasksAndRewards)
{
    const auto table = Make<AssignedTasksTablePayload>(Server().Get(demo::PUPIL, "8001_tasks").value);
    std::vector<TaskInstanceContainer::Ptr> tasks;
    for (const auto& entry : table->Tasks()) {
        // The returned value is ignored, so this counts on each task arriving through the
        // callback. The failure handler is empty: a task that does not download shows only as a
        // smaller count below.
        TaskInstanceContainer::GetFromCacheOnDownload(
            entry->UUID(), {this, [&](const TaskInstanceContainer::Ptr& task) { tasks.push_back(task); }}, {});
    }
    Settle();

    // An empty table would satisfy both the size comparison and the loop.
    ASSERT_FALSE(tasks.empty());
    EXPECT_EQ(tasks.size(), table->Tasks().size());
    for (const auto& task : tasks)
        EXPECT_TRUE(task->Payload()->IsReady()) << task->Name();
}

TEST_F(DemoEconomyTest, TheRunningAndTheJoinedTournamentsAreFound)
{
    SignIn();
    const auto table = Make<TournamentsTable>();
    std::vector<Guid> joined;
    // Asked for before the table loads; the answer goes to a local list, and Settle after the load
    // gives it time to arrive even if the table is ready first.
    table->LoadJoinedTournamentGuids({this, [&](const std::vector<Guid>& guids) { joined = guids; }});
    ASSERT_TRUE(Load(*table));
    Settle();

    const Guid flags = Guid::Parse(demo::TournamentUuid("flags"));
    // Two tournaments are found but only one is joined, so a list of joined ones that simply
    // repeated the table would fail.
    EXPECT_EQ(table->TournamentsQelDatas().size(), 2u);
    EXPECT_EQ(table->MainOrDefaultTournamentGuid(), flags);
    EXPECT_THAT(joined, ElementsAre(flags));
}

} // namespace

} // namespace orbisk::qel3
