// What a pupil of the demo school does with her own data, from the sign-in to the server and back by push.

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/files/picture.h"
#include "core/log/debugger.h"
#include "core/service/container_requests.h"
#include "data/catalogue/games/games.h"
#include "data/economy/shop/purchaser.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/player_general_data.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "platform/http/http_request.h"
#include "profile/pupil/pupil_profile.h"
#include "school_server/model/vocabulary.h"
#include "support/profile/profile_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
namespace demo = school::demo;

// Holds what the scenarios share: reads of the signed-in pupil's balance and tasks, and one whole
// purchase. The reads go through Private(), so a scenario has to sign in and load before it calls
// them.
class PupilScenarioTest : public ProfileTest {
public:
    // Reads the client's copy of the account, not the server's. After a change, callers poll it
    // with RunUntil, because the new amount comes by a later update.
    int Balance(const char* code) { return Private().MoneyAccounts()->Item(CurrencyInfo(code)).Amount().Value(); }

    /// Null while the table reloads.
    std::shared_ptr<TaskInstancePayload> Assigned(const char* task)
    {
        // Null also stands for a task that has no instance, so a null alone cannot tell a reload
        // from an absence.
        const auto tasks = Private().Tasks();
        const auto instance = tasks->IsReady() ? tasks->GetInstanceByTemplate(demo::TaskUuid(task)) : nullptr;
        return instance ? instance->Payload() : nullptr;
    }

    /// Whether it was reported as completed.
    bool Buy(const char* name)
    {
        // The goods are fetched as the shop would show them. Settle must come before Response() is
        // read further down, since sending does not wait for the answer.
        const auto request = ContainerRequests::Get(demo::GoodsUuid(name));
        GetAuth().Send(request);
        Settle();
        const Owner listener;
        std::vector<bool> results;
        // Both outcomes go into one list in order of arrival, so a purchase reported twice, or as
        // both completed and failed, shows as a size other than 1.
        Purchaser::Instance().OnPurchaseCompleted.Add(&listener, [&] { results.push_back(true); });
        Purchaser::Instance().OnPurchaseFailed.Add(&listener, [&] { results.push_back(false); });
        Purchaser::Instance().Purchase(Make<GoodsContainer>(request->Response()->Text()), PaySystemType::Hollent);
        // A result alone does not end the wait: the purchase events must be through as well. The
        // Settle after it gives a second report time to arrive before the count is checked.
        EXPECT_TRUE(RunUntil([&] { return !results.empty() && !Purchaser::Instance().ArePurchaseEventsWaiting(); }));
        Settle();
        EXPECT_EQ(results.size(), 1);
        // at() throws on an empty list, so a purchase that was never reported cannot pass for a
        // refused one.
        return results.at(0);
    }
};

TEST_F(PupilScenarioTest, SeesHerTasksAndTheirProgress)
{
    SignInAndLoad();
    EXPECT_EQ(Private().Tasks()->Count(), 7);
    const auto europe = Assigned("europe");
    ASSERT_TRUE(europe);
    EXPECT_EQ(europe->Status(), TaskStatus::Active);
    EXPECT_EQ(std::pair(europe->Count(), europe->Capacity()), std::pair(1, 3));
    EXPECT_EQ(europe->Subtasks().size(), 3);
    EXPECT_EQ(europe->Rewards().size(), 2);
    EXPECT_EQ(Assigned("waltz")->Status(), TaskStatus::Failed);

    Server().AdvanceTask(demo::PUPIL, demo::TaskUuid("africa"));
    // Null is tested first, as the table may be reloading at the moment of a poll. The payload is
    // fetched anew each time, so the count is not read from an outdated one.
    ASSERT_TRUE(RunUntil([&] { return Assigned("africa") && Assigned("africa")->Count() == 5; }));
    Server().CompleteTask(demo::PUPIL, demo::TaskUuid("africa"));
    // Finding europe proves that the table is ready, so the null for africa means the task is gone
    // and not that a reload is under way.
    ASSERT_TRUE(RunUntil([&] { return Assigned("europe") && !Assigned("africa"); }));
}

TEST_F(PupilScenarioTest, BuysWhatSheCanAfford)
{
    // Set before the sign-in, so the first load already brings 70 and no update has to be awaited.
    Server().SetBalance(demo::NEW_PUPIL, "DMD", 70);
    SignInAndLoad(demo::NEW_PUPIL);
    Purchaser::Instance().Load({});
    ASSERT_TRUE(RunUntil([&] { return Purchaser::Instance().IsReady(); }));

    EXPECT_TRUE(Buy("compass_dmd"));
    // 70 less the price of 40 leaves 30. Money and item are separate tables that may be refreshed
    // at different times, hence one wait for both.
    ASSERT_TRUE(
        RunUntil([&] { return Balance("DMD") == 30 && Private().OwnItems()->Item(demo::ItemUuid("compass")); }));

    EXPECT_FALSE(Buy("balloon_dmd"));
    // Asks the server itself: the client would also show 30 if a charge had been made and its
    // update had not come yet.
    EXPECT_EQ(Server().Balance(demo::NEW_PUPIL, "DMD"), 30);
    EXPECT_EQ(ProfileHelper::CheckOwnItem(demo::ItemUuid("balloon")), false);
}

TEST_F(PupilScenarioTest, TakesOneGrantOfARewardAndViewsTheOther)
{
    const std::string reward = demo::RewardUuid("asia_money");
    // Both grants are of the same reward and differ by id, which is what the events below name.
    const int first = Server().GrantReward(demo::NEW_PUPIL, reward);
    const int second = Server().GrantReward(demo::NEW_PUPIL, reward);
    SignInAndLoad(demo::NEW_PUPIL);
    const auto rewards = Private().OwnRewards();
    const int before = Balance("SCH");
    ASSERT_EQ(rewards->Count(), 2);
    EXPECT_EQ(rewards->Item(reward)->Payload()->Item("money"), "20");

    EventsSender::Instance().Send(EventsDatabase::GetGeneralGetRewardEventData(first));
    // Exactly one grant may go and exactly its 20 may be added. Had both been taken, the list
    // would be empty and the balance up by 40.
    ASSERT_TRUE(RunUntil([&] { return rewards->All().size() == 1 && Balance("SCH") == before + 20; }));
    // Item looks up by the reward, which the two grants share, so the id is needed to tell which
    // one is left.
    EXPECT_EQ(rewards->Item(reward)->Id(), second);
    EXPECT_FALSE(rewards->Item(reward)->Viewed());

    EventsSender::Instance().Send(EventsDatabase::GetGeneralViewOwnReward(second));
    ASSERT_TRUE(RunUntil([&] { return rewards->IsReady() && rewards->Item(reward)->Viewed(); }));
}

TEST_F(PupilScenarioTest, HerChangedNameAndAddressSurviveANewSignIn)
{
    SignInAndLoad();
    Public().Credentials()->SetFirstName("Olenka");
    Private().Credentials()->SetEmail("olenka@home.example");
    // This text must not replace the address set just before it; the check after the new sign-in
    // expects the first one.
    Private().Credentials()->SetEmail("not an address");
    EventsSender::Instance().Send(
        EventsDatabase::GetGeneralChangeCredentials(Private().Credentials(), Public().Credentials()));
    // The event has to reach the server before the session ends, since the second sign-in reads
    // back what the server kept.
    Settle();
    SignOut();

    SignInAndLoad();
    EXPECT_EQ(Public().Credentials()->FirstName(), "Olenka");
    EXPECT_EQ(Public().Credentials()->SecondName(), "Koval");
    EXPECT_EQ(Private().Credentials()->Email(), "olenka@home.example");
    EXPECT_TRUE(Private().Library()->ContainsItem("book_atlas"));
    EXPECT_EQ(Public().VotesData()->Item(demo::LessonUuid("volcanoes_intro")), VoteType::Like);
}

TEST_F(PupilScenarioTest, WithoutAnAvatarSheGetsTheDefaultPicture)
{
    const std::string standard = Server().GetFile("b7977c6032af454fb466b2955efd7fdf").bytes;
    const Bytes defaultPicture(standard.begin(), standard.end());
    // Makes sure the expected bytes are a readable picture, so that the comparisons below are not
    // made with an empty or broken file.
    ASSERT_TRUE(ReadPictureSize(defaultPicture));
    SignInAndLoad();
    // While she has an avatar the picture must differ, or the equality at the end would prove
    // nothing.
    EXPECT_NE(Public().Avatar()->Image().value(), defaultPicture);
    SignOut();

    Server().Remove(Server().Get(demo::PUPIL, "0002_avatar").uuid);
    SignInAndLoad();
    EXPECT_EQ(Public().Avatar()->Image(), defaultPicture);
}

TEST_F(PupilScenarioTest, EveryMakingOfHerStandingReportsEachCatalogueEntryOfAnOwnerListedAlready)
{
    SignInAndLoad();
    const Owner listener;
    std::vector<std::string> reported;
    Debugger::OnLog().Add(&listener, [&](const LogArgs& log) {
        if (log.TechPart == "e_QEL_00017")
            reported.push_back(log.Raw);
    });
    const auto games = Profile().GeneralData()->GamesData();
    // Every opening of the report card makes her standing anew.
    const auto madeAnew = [&] {
        reported.clear();
        // The new object is dropped at once: its making alone should report. Of the arguments,
        // just the games table is given.
        Make<PupilProfile>(nullptr, nullptr, nullptr, nullptr, games);
        return reported.size();
    };
    const auto addIslandsEntry = [&] {
        school::Container entry = Server().Get(demo::ISLAND, school::named::CATALOGUE_ENTRY);
        // Without a uuid the copy is stored as a further entry of the same owner instead of
        // replacing the one it was read from.
        entry.uuid.clear();
        Server().Put(std::move(entry));
        ASSERT_TRUE(Load(*games));
    };
    EXPECT_EQ(madeAnew(), 0);

    addIslandsEntry();
    // Repeated makings give the same count, so nothing may remember what was already reported. One
    // extra entry gives 1 each time, two give 2: the owner's first entry is not reported.
    for (int making = 0; making < 3; ++making) {
        ASSERT_EQ(madeAnew(), 1);
        EXPECT_NE(reported.front().find("owner=mg_hemlor "), std::string::npos) << reported.front();
    }

    addIslandsEntry();
    EXPECT_EQ(madeAnew(), 2);
    EXPECT_EQ(madeAnew(), 2);
}

} // namespace
} // namespace orbisk::test
