/*
 * Drives the shop through whole purchases against a simulated school and checks what its events
 * report. The fixture registers a fake profile and a recording analytics sender, then turns the
 * started, completed and failed events into words in `heard`. A test sets the balance and the
 * faults first, since both must be in place before the buy request goes out, then calls Purchase
 * and pumps the runtime until enough words have come. The last test leaves the shop aside and
 * checks how owned entries look up and keep their data.
 */
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/servers/server_selector.h"
#include "core/analytics/analytics.h"
#include "data/economy/items/item_payload.h"
#include "data/economy/items/owned_items_table_payload.h"
#include "data/economy/profile_services.h"
#include "data/economy/rewards/owned_rewards_table_payload.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/shop/purchaser.h"
#include "support/core/envelopes.h"
#include "support/service/service_test.h"

#include <algorithm>
#include <functional>

namespace orbisk::qel3 {

namespace {

using namespace test;
using testing::ElementsAre;

namespace demo = school::demo;
constexpr auto HOLLENT = PaySystemType::Hollent;

// Answers with whatever the test has put in its fields, whichever uuid is asked for. Both fields
// start out null, so until a test fills them every lookup finds nothing.
struct FakeProfile : IProfileServices {
    std::shared_ptr<RewardContainer> FindOwnedReward(const std::string&) override { return reward; }
    std::shared_ptr<JsonContainer<ItemPayload>> FindCatalogueItem(const std::string&) override { return item; }
    std::shared_ptr<IServerMaintenanceSchedule> MaintenanceSchedule() override { return nullptr; }
    void EnsureIndexedInfoReady() override { ++indexRequests; }

    std::shared_ptr<RewardContainer> reward;
    std::shared_ptr<JsonContainer<ItemPayload>> item;
    int indexRequests = 0;
};

struct RecordedAnalytics : IAnalyticsSender {
    void Send(const AbstractEvent& event) override
    {
        // The cast lets through PurchasedEvent and the types derived from it, as only they carry
        // the price that goes into the line. Other events leave no trace in `lines`.
        if (const auto* purchase = dynamic_cast<const PurchasedEvent*>(&event))
            lines.push_back(fmt::format("{} {}", event.EventName(), purchase->PriceWithoutCommissionUAH));
    }

    std::vector<std::string> lines;
};

class PurchaserTest : public ServiceTest {
public:
    PurchaserTest() : ServiceTest(school::Seed::Demo) {}

    void ProvideServices() override
    {
        Runtime::Provide<IProfileServices>(profile);
        Runtime::Provide<IAnalyticsSender>(analytics);
        Record(Shop().OnPurchaseStarted, "started");
        Record(Shop().OnPurchaseCompleted, "completed");
        Record(Shop().OnPurchaseFailed, "failed");
    }

    void Record(Purchaser::BuyEvent& event, std::string step)
    {
        // A null `goods` means that the event belongs to no known purchase. It is kept apart by a
        // suffix, so a failure without goods is heard as "failed nothing".
        event.Add(this, [this, step](const Purchaser::GoodsPtr& goods) {
            heard.push_back(goods ? step : step + " nothing");
        });
    }

    static Purchaser& Shop() { return Purchaser::Instance(); }

    /// Costs 10 DMD, and can be bought again and again.
    Purchaser::GoodsPtr Hint()
    {
        const std::string uuid = demo::GoodsUuid("hint_dmd");
        return Make<GoodsContainer>(Json(Envelope(uuid, Server().Get(uuid).value)));
    }

    bool Hear(std::size_t count)
    {
        // Waiting for the count alone could return while a surplus event is still queued. With the
        // queue empty as well, a surplus event is already in `heard`, where the exact comparison
        // after the wait catches it.
        return RunUntil([&] { return heard.size() >= count && !Shop().ArePurchaseEventsWaiting(); });
    }

    // Shared with the Runtime, so a test can still change the answers and read the counters after
    // the services have been provided.
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::vector<std::string> heard;
};

TEST_F(PurchaserTest, ThePaySystemsLoadOnceForEachServerAndCallTheLastCaller)
{
    // `name` is captured by value because the callback can run long after this lambda has
    // returned.
    const auto load = [this](std::string name) { Shop().Load({this, [this, name] { heard.push_back(name); }}); };
    Server().AddFault({.match = "paysystems_commissions"});
    load("failing");
    Settle();
    EXPECT_FALSE(Shop().IsReady());

    SignIn();
    load("replaced");
    load("last");
    Settle();
    // The pay systems are loaded by now, so this call neither loads again nor calls back.
    // "replaced" is not heard either, because the later caller took its place.
    load("needless");
    EXPECT_THAT(heard, ElementsAre("last"));
    // Four calls to Load have been made, but they led to two index requests.
    EXPECT_EQ(profile->indexRequests, 2);
    ASSERT_NE(Shop().TryGetPaySystemInfo(HOLLENT), nullptr);
    EXPECT_TRUE(Shop().TryGetPaySystemInfo(HOLLENT)->IsSupportedOnCurrentPlatform());

    // The pay systems belong to one server: selecting a server drops them and the shop is no
    // longer ready.
    ServerSelector::Instance().OnSelected.Raise();
    EXPECT_FALSE(Shop().IsReady());
    EXPECT_EQ(Shop().TryGetPaySystemInfo(HOLLENT), nullptr);
}

TEST_F(PurchaserTest, EachResultEndsOnePurchase)
{
    SignIn();
    // Enough for one hint but not for two: 15 - 10 leaves 5, so the second purchase below has to
    // fail.
    Server().SetBalance(demo::PUPIL, "DMD", 15);
    EXPECT_TRUE(Shop().Purchase(Hint(), HOLLENT));
    ASSERT_TRUE(Hear(2));
    EXPECT_THAT(analytics->lines, ElementsAre("SpentCredits 10", "InitiatedCheckout 2", "Purchased 2.5"));

    Shop().Purchase(Hint(), HOLLENT);
    ASSERT_TRUE(Hear(4));
    EXPECT_EQ(Server().Balance(demo::PUPIL, "DMD"), 5);

    // An undefined pay system is a caller's error and throws before any event is raised, so it
    // adds no word to `heard`.
    EXPECT_THROW(Shop().Purchase(Hint(), PaySystemType::Undefined), Error);
    // A success for goods whose purchases have both ended. It must not complete anything a second
    // time, and is told as a failure without goods.
    const JsonObject repeated{{"uuid", "script"},
                              {"key", "0007_bought"},
                              {"value", JsonObject{{"sv", 0}, {"uuid", Hint()->UUID()}, {"success", true}}}};
    ReceiverBehaviour::Instance().OnReceived.Raise(
        MessageReceivedArgs(ScriptMessage::Create("SCRIPT_MSG:" + WriteJson(repeated))));
    EXPECT_THAT(heard, ElementsAre("started", "completed", "started", "failed", "failed nothing"));
}

TEST_F(PurchaserTest, APurchaseThatNoResultCanFollowFailsAfterTheCall)
{
    // Nobody is signed in yet. The refusal shows at once in the return value, but the event comes
    // later, so a caller is never called back from inside its own call to Purchase. No "started"
    // precedes it.
    EXPECT_FALSE(Shop().Purchase(Hint(), HOLLENT));
    EXPECT_THAT(heard, ElementsAre());
    ASSERT_TRUE(Hear(1));

    SignIn();
    // This time the purchase does start, and the refused request ends it. Hear(3) counts the
    // "failed" from before the sign-in too.
    Server().AddFault({.match = "0016_general_buy", .status = 400});
    Shop().Purchase(Hint(), HOLLENT);
    ASSERT_TRUE(Hear(3));
    EXPECT_THAT(heard, ElementsAre("failed", "started", "failed"));
}

TEST_F(PurchaserTest, APurchaseWhoseAnswerIsLostStillCompletes)
{
    SignIn();
    // With the pushes held and the answer withheld, nothing can tell the shop the result while
    // Settle runs. Releasing the pushes then has to be enough to complete the purchase.
    Server().HoldPushes(true);
    Server().AddFault({.kind = school::Fault::Kind::Withhold, .match = "0016_general_buy"});
    Shop().Purchase(Hint(), HOLLENT);
    Settle();
    Server().HoldPushes(false);
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= 2; }));
    EXPECT_THAT(heard, ElementsAre("started", "completed"));
}

/// The verdict of a purchase as anyone who reaches the push port can send it.
std::string Verdict(const std::string& goods, bool success)
{
    const JsonObject verdict{{"uuid", "forged"},
                             {"key", "0007_bought"},
                             {"value", JsonObject{{"sv", 0}, {"uuid", goods}, {"success", success}}}};
    return "SCRIPT_MSG:" + WriteJson(verdict);
}

/// A verdict that comes ahead of the school's decides nothing: the school's accounts do.
TEST_F(PurchaserTest, AForgedVerdictEndsThePurchaseAsTheSchoolDecidedIt)
{
    // `heard` is the word expected after "started". Each forged verdict says the opposite of what
    // the balance allows: 5 cannot pay for a hint of 10, so a forged success still ends in
    // "failed" with 5 left, while 15 can, so a forged failure still ends in "completed" with 15 -
    // 10 = 5.
    struct Row {
        int balance;
        bool forgedSuccess;
        const char* heard;
        int balanceAfter;
    };
    SignIn();
    for (const Row& row : {Row{5, true, "failed", 5}, Row{15, false, "completed", 5}}) {
        // Both rows run in one fixture, so the words of the first must not count towards the
        // second.
        heard.clear();
        Server().SetBalance(demo::PUPIL, "DMD", row.balance);
        Server().AddFault({.kind = school::Fault::Kind::Forge,
                           .match = "0016_general_buy",
                           .pushes = {Verdict(Hint()->UUID(), row.forgedSuccess)}});
        Shop().Purchase(Hint(), HOLLENT);
        // The school may forge its verdict before the buy has gone out (at the reading of the record before it): that
        // one matches no purchase and is told as such, and the purchase's own end follows.
        const auto isOfNoPurchase = [](const std::string& step) { return step.ends_with(" nothing"); };
        // Words about no purchase are left out of the count, or "started" and one stray verdict
        // would end the wait before the real result.
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::count_if(heard, std::not_fn(isOfNoPurchase)) >= 2 && !Shop().ArePurchaseEventsWaiting();
        })) << row.balance;
        std::erase_if(heard, isOfNoPurchase);
        EXPECT_THAT(heard, ElementsAre("started", row.heard)) << row.balance;
        EXPECT_EQ(Server().Balance(demo::PUPIL, "DMD"), row.balanceAfter);
    }
}

/// A flood of pushes ahead of the verdict neither holds the purchase up for long nor makes it fail.
TEST_F(PurchaserTest, APurchaseBehindAFloodOfPushesCompletes)
{
    SignIn();
    Server().SetBalance(demo::PUPIL, "DMD", 15);
    Server().AddFault({.kind = school::Fault::Kind::Flood,
                       .match = "0016_general_buy",
                       .pushes = {"CONTAINER_UPDATED:flood", "CONTAINER_EXPIRED:flood", "HELLO:flood"}});
    Shop().Purchase(Hint(), HOLLENT);
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= 2; }, 50ms));
    EXPECT_THAT(heard, ElementsAre("started", "completed"));
    EXPECT_EQ(Server().Balance(demo::PUPIL, "DMD"), 5);
}

/// A reward that lands between the two readings hides the fall of the balance; the school's receipt still tells.
TEST_F(PurchaserTest, APurchaseHiddenByARewardIsToldByItsReceipt)
{
    SignIn();
    Server().SetBalance(demo::PUPIL, "DMD", 15);
    // The hanging request opens a gap between the first reading of the balance and the buy itself,
    // in which the reward can land.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "0016_general_buy"});
    Shop().Purchase(Hint(), HOLLENT);
    ASSERT_TRUE(RunUntil([&] { return Server().HungCount() == 1; }));
    // The reward adds 20, so the buy takes 10 from 35. The balance goes from 15 before the
    // purchase to 25 after it, and comparing the two shows no payment.
    Server().SetBalance(demo::PUPIL, "DMD", 35);
    Server().ReleaseHung();
    ASSERT_TRUE(Hear(2));
    EXPECT_THAT(heard, ElementsAre("started", "completed"));
    EXPECT_EQ(Server().Balance(demo::PUPIL, "DMD"), 25);
}

class OwnedEntriesTest : public RuntimeTest {};

TEST_F(OwnedEntriesTest, AnEntryAsksTheProfileUntilItHasAnAnswerAndThenKeepsIt)
{
    const auto profile = std::make_shared<FakeProfile>();
    Runtime::Provide<IProfileServices>(profile);
    const OwnedRewardData reward;
    const OwnedItemData item;
    // The entries were made before the profile had anything to give. This empty answer must not be
    // kept, or the lookups below would stay empty too.
    EXPECT_FALSE(reward.Payload() || item.Payload());

    profile->reward = Make<RewardContainer>();
    profile->item = Make<JsonContainer<ItemPayload>>();
    EXPECT_TRUE(reward.Reward() && item.Item());
    *profile = {};
    // The profile has been reset to null answers, so both results can come only from what the
    // entries kept.
    EXPECT_TRUE(reward.Reward() && item.Item());
}

} // namespace

} // namespace orbisk::qel3
