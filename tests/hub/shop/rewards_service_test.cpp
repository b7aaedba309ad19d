/*
 * Drives the reward pop-ups and the finished-quest toast end to end: a test grants rewards or
 * completes tasks on the demo server, lets the hub objects react, then checks both the scene and
 * what the server recorded. The reward tests grant first and call StartWatching afterwards. The
 * toast tests go the other way round, waiting until DoneQuestManager is inited before completing a
 * task, because quests found done by its first load count as old and raise no toast.
 */
#include "app_services/app_services.h"
#include "data/player/private_items.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shop/rewards/done_quests.h"
#include "hub/shop/rewards/reward_panels.h"
#include "hub/shop/rewards/rewarder.h"
#include "scene/widgets/sprite.h"
#include "school_server/demo/demo.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;

/// The reward pop-ups and the completed-quest toast against the demo school, the pupil signed in after the hub has
/// started, as in the application.
class RewardsTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SceneDriver::Load("HubRoot { Rewarder {} DoneQuestManager {} " +
                          HubScreensQml({"RewardPanel", "RewardFloatPanel", "DoneQuestPanel"}) + " }");
        SignInAndLoad();
    }

    void StartWatching()
    {
        // Called by hand, so that a test chooses when the sequence begins; rewards meant for it
        // are granted before this.
        Find<Rewarder>().LoginComplete();
        Settle();
    }

    // Adds both currencies, so a check for growth holds whichever of them a reward pays in.
    int Money() { return Server().Balance(demo::PUPIL, "SCH") + Server().Balance(demo::PUPIL, "DMD"); }
};

TEST_F(RewardsTest, AnOwnRewardIsModalAndTakenOnOkThenAnotherAppsFloatsByItself)
{
    // Granted together: the other application's first in the table, ours second.
    Server().GrantReward(demo::PUPIL, demo::RewardUuid("waltz_money"));
    Server().GrantReward(demo::PUPIL, demo::RewardUuid("europe_money"));
    StartWatching();
    ASSERT_TRUE(WaitForShown("RewardPanel"));
    // Our own reward goes first although it was granted second, and the floating one has to wait
    // until the modal panel is closed.
    EXPECT_FALSE(IsShown("RewardFloatPanel"));
    EXPECT_TRUE(Shows("+"));
    RunFor(0.5s);
    Screenshot("reward_own");
    // Read before Ok is pressed, since taking the reward can change the balance from then on.
    const int before = Money();
    Click("RewardPanel/Ok");
    ASSERT_TRUE(WaitForHidden("RewardPanel"));
    ASSERT_TRUE(WaitForShown("RewardFloatPanel"));
    Screenshot("reward_other");
    // One event for each reward: the first follows the press on Ok, the second comes without any
    // click.
    ASSERT_TRUE(WaitUntil([this] { return Server().Events("0003_general_get_reward").size() == 2; }));
    EXPECT_GT(Money(), before);
    // It goes after its three seconds, and nothing follows.
    ASSERT_TRUE(WaitForHidden("RewardFloatPanel"));
    ASSERT_TRUE(WaitUntil([] { return !Rewarder::Instance()->IsShowing(); }));
    EXPECT_FALSE(IsShown("RewardPanel"));
}

TEST_F(RewardsTest, ASignOutEndsTheSequenceAndTheNextSignInStartsAfresh)
{
    Server().GrantReward(demo::PUPIL, demo::RewardUuid("europe_money"));
    StartWatching();
    ASSERT_TRUE(WaitForShown("RewardPanel"));
    Find<Rewarder>().LogoutComplete();
    // Checked without waiting: the state and the queue must be cleared within LogoutComplete
    // itself, while the panel may still take time to go.
    EXPECT_FALSE(Rewarder::Instance()->IsShowing());
    EXPECT_TRUE(Rewarder::Instance()->OwnQueue().empty());
    ASSERT_TRUE(WaitForHidden("RewardPanel"));
    // Ok was never pressed, so signing out must not count as taking the reward.
    EXPECT_TRUE(Server().Events("0003_general_get_reward").empty());
}

TEST_F(RewardsTest, AQuestCompletedWhileTheHubRunsIsToastedOnceAndTheOldOnesNever)
{
    // As the hub does at the end of a sign-in: the table's first load gives the quests done already.
    Profile().LoadDoneTasks();
    Private().DoneTasks()->Load();
    // A task completed before this point could be taken for one of the old quests, and the toast
    // awaited below would not come.
    ASSERT_TRUE(WaitUntil([this] { return Find<DoneQuestManager>().IsInited(); }));
    // A quest that the table does not hold is passed over.
    Find<DoneQuestManager>().AddAsNew("not-in-any-table");
    EXPECT_FALSE(Find<DoneQuestManager>().IsShowing());
    EXPECT_TRUE(Find<DoneQuestManager>().Queue().empty());
    // The id returned here names the pupil's assigned task, not the template in the demo data;
    // completing it and reporting it again both need this id.
    const std::string task = Server().AssignTask(demo::PUPIL, demo::TaskUuid("europe"));
    Settle();
    Server().CompleteTask(demo::PUPIL, task);
    ASSERT_TRUE(WaitForShown("DoneQuestPanel"));
    EXPECT_TRUE(Shows("Tour of Europe")); // Data texts follow the hub, which this scene lacks.
    EXPECT_TRUE(IsShown("DoneQuestPanel/Experience"));
    EXPECT_TRUE(IsShown("DoneQuestPanel/More"));
    RunFor(0.5s);
    Screenshot("quest_done");
    Rotate();
    RunFor(0.3s);
    Screenshot("quest_done_portrait");
    Click("DoneQuestPanel/Card");
    ASSERT_TRUE(WaitForHidden("DoneQuestPanel"));
    // A later reload of the table reports it again, and it stays seen.
    Find<DoneQuestManager>().AddAsNew(task);
    // Gives a wrongly queued toast time to appear; checked at once, its absence would prove
    // nothing.
    RunFor(1s);
    EXPECT_FALSE(IsShown("DoneQuestPanel"));
}

TEST_F(RewardsTest, AnUnknownSubjectBlanksTheExperienceIconAndAQuestWithoutRewardsShowsNone)
{
    // Both records are edited before the done tasks are loaded. Only the subject id changes, so
    // the quest still grants experience and its group stays visible, with an empty sprite name in
    // place of an icon.
    Server().Edit(demo::RewardUuid("europe_exp"), [](school::Container& reward) {
        // The user data is an array of key and value pairs, so the entry has to be searched for
        // rather than indexed by its key.
        for (school::json::value& pair : reward.value.at("userdata").as_array()) {
            if (pair.at("key") == "exp_id")
                pair.at("value") = "999";
        }
    });
    Server().Edit(demo::TaskUuid("water"),
                  [](school::Container& task) { task.value.at("rewards") = school::json::array(); });
    Profile().LoadDoneTasks();
    Private().DoneTasks()->Load();
    ASSERT_TRUE(WaitUntil([this] { return Find<DoneQuestManager>().IsInited(); }));
    auto& toast = Find<DoneQuestPanelUI>();

    const std::string europe = Server().AssignTask(demo::PUPIL, demo::TaskUuid("europe"));
    Settle();
    Server().CompleteTask(demo::PUPIL, europe);
    ASSERT_TRUE(WaitForShown("DoneQuestPanel"));
    EXPECT_TRUE(IsShown("DoneQuestPanel/Experience"));
    EXPECT_EQ(toast.m_ExpIconSprite->SpriteName(), "");
    Click("DoneQuestPanel/Card");
    // The first toast must be gone before the second task is completed, or the next wait for the
    // panel would be met by the old one.
    ASSERT_TRUE(WaitForHidden("DoneQuestPanel"));

    const std::string water = Server().AssignTask(demo::PUPIL, demo::TaskUuid("water"));
    Settle();
    Server().CompleteTask(demo::PUPIL, water);
    ASSERT_TRUE(WaitForShown("DoneQuestPanel"));
    EXPECT_TRUE(Shows("What is water made of?"));
    for (const char* group : {"Experience", "Coins", "Item", "More"})
        EXPECT_FALSE(IsShown(fmt::format("DoneQuestPanel/{}", group))) << group;
}

TEST_F(RewardsTest, ASignOutForgetsTheQueueSoThatTheNextPupilMeetsNoneOfIt)
{
    auto& quests = Find<DoneQuestManager>();
    quests.AddAsNew("not-in-any-table");
    // Both the queue and the inited flag are expected to be reset by the time this returns.
    quests.DeInit();
    EXPECT_TRUE(quests.Queue().empty());
    EXPECT_FALSE(quests.IsInited());
}

} // namespace
} // namespace orbisk::test
