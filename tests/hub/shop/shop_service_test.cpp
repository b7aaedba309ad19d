#include "app_services/app_services.h"
#include "core/files/remote_file_data.h"
#include "data/economy/shop/purchaser.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shop/goods/banner_goods_database.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_purchase.h"
#include "hub/shop/goods/goods_rows.h"
#include "hub/shop/goods/purchase_dialogs.h"
#include "hub/shop/lists/recycled_grid.h"
#include "scene/input/hit_test.h"
#include "scene/layout/coordinates.h"
#include "scene/stage/scene.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/model/payloads.h"
#include "school_server/wire/fault.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using school::Fault;
using GoodsPtr = GoodsPanel::GoodsPtr;
namespace demo = school::demo;

/// The shop page and its dialogs against the demo school, with the pupil signed in.
class ShopTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SignInAndLoad();
        currency = qel3::ProfileHelper::FoundSchInCurrencies() ? "SCH" : "DMD";
        SceneDriver::Load("HubRoot { " +
                          HubScreensQml({"ShopPanel", "ConfirmPurchasePanel", "PurchaseCompletedPanel"}) + " }");
        BeforeShow();
        Find<ShopPanel>().ShowPanel();
        ASSERT_TRUE(WaitUntil([this] { return !Shop().Rows().empty(); }));
    }

    virtual void BeforeShow() {}

    ShopPanel& Shop() { return Find<ShopPanel>(); }

    GoodClickable* Row(std::string_view key)
    {
        const std::string uuid = demo::GoodsUuid(fmt::format("{}_{}", key, currency == "SCH" ? "sch" : "dmd"));
        for (GoodClickable* row : Shop().Rows()) {
            if (row && row->Good->UUID() == uuid)
                return row;
        }
        return nullptr;
    }

    int ShownBalance() { return qel3::ProfileHelper::GetCurrencyAmountInAccount(qel3::CurrencyInfo(currency)); }
    int ServerBalance() { return Server().Balance(demo::PUPIL, currency); }

    /// Presses the good, then Yes as often as asked, as fast as a child taps.
    void Buy(std::string_view key, int yesTaps = 1)
    {
        GoodClickable* row = Row(key);
        ASSERT_TRUE(row) << key;
        Click(row->Object());
        ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel"));
        // At the button's place: the taps after the first land on whatever is there as the dialog goes.
        const auto& yes = Find<QQuickItem>("ConfirmPurchasePanel/Yes");
        yesArea = QRectF(ToWorld(yes, {0, yes.height()}), ToWorld(yes, {yes.width(), 0}));
        for (int tap = 0; tap < yesTaps; ++tap)
            Click(yesArea.center());
    }

    /// Until the purchase has its answer, the owned items have come back, and the balance has followed the server.
    [[nodiscard]] bool SettlePurchase()
    {
        return WaitUntil([this] { return !Shop().IsPurchaseRunning() && ShownBalance() == ServerBalance(); });
    }

    std::string currency;
    /// Where Yes was on the last question, in the world.
    QRectF yesArea;
};

TEST_F(ShopTest, ABoughtGoodTurnsOwnedAndTheBalanceFollowsTheServer)
{
    const int before = ServerBalance();
    int pressed = 0;
    int completed = 0;
    Shop().Purchase().OnPurchasePressed.Add(this, [&] { ++pressed; });
    Shop().Purchase().OnBuyComplete.Add(this, [&] { ++completed; });
    ASSERT_TRUE(Row("balloon") && Row("balloon")->IsActive);
    Buy("balloon", 3);
    ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel"));
    ASSERT_TRUE(SettlePurchase());
    EXPECT_EQ(Server().Events("0016_general_buy").size(), 1U);
    EXPECT_EQ(ServerBalance(), before - 60);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(WaitUntil([this] { return Row("balloon") && !Row("balloon")->IsActive; }));
    EXPECT_TRUE(Row("balloon")->FindInChildren<Label>()); // the row was rebuilt, and lives
    RunFor(0.5s);
    Screenshot("shop_bought");
    Rotate();
    RunFor(0.5s);
    Screenshot("shop_bought_portrait");
    Click("PurchaseCompletedPanel/Ok");
    EXPECT_TRUE(WaitForHidden("PurchaseCompletedPanel"));
}

TEST_F(ShopTest, AQuickSecondTapOnYesLeavesTheNewsOfThePurchaseOnScreen)
{
    Buy("balloon");
    // The clock stands still while the server answers, so that the news comes within the pupil's double tap, which
    // lands low on Yes, where the Ok of the news lies as it grows in.
    ASSERT_TRUE(RunUntil([] { return PurchaseCompletedPanel::Instance()->IsVisible(); }));
    Step(FRAME);
    const QPointF lowOnYes(yesArea.center().x(), yesArea.top() + 3); // y points up
    ASSERT_EQ(HitTest(Scene::Instance().Root(), lowOnYes), &Find("PurchaseCompletedPanel/Ok"));
    Click(lowOnYes);
    RunFor(1s);
    EXPECT_TRUE(IsShown("PurchaseCompletedPanel"));
    Screenshot("shop_bought_after_a_double_tap");
    Click("PurchaseCompletedPanel/Ok");
    EXPECT_TRUE(WaitForHidden("PurchaseCompletedPanel"));
}

// The demo pupil owns the compass from the start.
TEST_F(ShopTest, AnOwnedGoodSortsLastAndAPressOnItStartsNothing)
{
    ASSERT_TRUE(Row("compass") && !Row("compass")->IsActive);
    EXPECT_TRUE(Shows("Уже твоє"));
    const auto& rows = Shop().Rows();
    const auto compass =
        std::ranges::find(rows, Row("compass"), [](const Ref<GoodClickable>& row) { return row.get(); });
    // Only the goods without a kind may follow an owned one; every demo good has a kind.
    EXPECT_TRUE(std::all_of(compass + 1, rows.end(), [](GoodClickable* row) { return !row->IsActive; }));
    Click(Row("compass")->Object());
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("ConfirmPurchasePanel"));
    EXPECT_TRUE(Server().Events("0016_general_buy").empty());
}

TEST_F(ShopTest, AnUnaffordableGoodStartsNoPurchase)
{
    Server().SetBalance(demo::PUPIL, currency, 5);
    ASSERT_TRUE(WaitUntil([this] { return ShownBalance() == 5; }));
    Shop().Load();
    ASSERT_TRUE(WaitUntil([this] { return Row("rocket") != nullptr; }));
    Click(Row("rocket")->Object());
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("ConfirmPurchasePanel"));
    EXPECT_TRUE(Server().Events("0016_general_buy").empty());
}

TEST_F(ShopTest, CancellingBuysNothing)
{
    GoodClickable* row = Row("balloon");
    ASSERT_TRUE(row);
    Click(row->Object());
    ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel"));
    Click("ConfirmPurchasePanel/No");
    ASSERT_TRUE(WaitForHidden("ConfirmPurchasePanel"));
    RunFor(0.5s);
    EXPECT_TRUE(Server().Events("0016_general_buy").empty());
    EXPECT_FALSE(Shop().IsPurchaseRunning());
}

TEST_F(ShopTest, OwnedItemsThatCannotLoadLeaveTheGoodsShownWithoutAskingAgainAndAgain)
{
    const std::string items = Server().Get(demo::PUPIL, "8000_items").uuid;
    std::atomic<int> asked = 0;
    Server().SetHook([&](const school::Request& request) -> std::optional<school::Response> {
        if (request.target.find(items) == std::string::npos && request.target.find("8000_items") == std::string::npos)
            return std::nullopt;
        ++asked;
        return school::Response::Json({{"detail", "down"}}, 503);
    });
    Private().OwnItems()->Load();
    ASSERT_TRUE(WaitUntil([this] { return !Private().OwnItems()->IsLoading(); }));

    asked = 0;
    Shop().Load();
    // Not known to be owned, the compass is offered like any other good.
    ASSERT_TRUE(WaitUntil([this] { return Row("compass") && Row("compass")->IsActive; }));
    // And the owned items are not asked for again and again while the goods stand.
    RunFor(2s);
    EXPECT_LE(asked, 2);
    EXPECT_TRUE(Row("compass")->IsActive);
    Server().SetHook({});
}

TEST_F(ShopTest, APurchaseWhoseVerdictNeverComesEndsWithTheSignIn)
{
    Server().HoldPushes(true);
    Buy("hint");
    ASSERT_TRUE(WaitUntil([this] { return Server().Events("0016_general_buy").size() == 1; }));
    RunFor(1s);
    ASSERT_TRUE(Shop().IsPurchaseRunning());
    GetAuth().Logout();
    EXPECT_TRUE(WaitUntil([this] { return !Shop().IsPurchaseRunning(); }));
    Server().HoldPushes(false);
    RunFor(1s);
    EXPECT_FALSE(IsShown("PurchaseCompletedPanel"));
}

/// A countable good, which the server would sell twice, against the ways in which a buy can reach it more than once.
class ShopFaultTest : public ShopTest, public testing::WithParamInterface<Fault::Kind> {};

TEST_P(ShopFaultTest, ACountableGoodIsBoughtOnceAndTheBalanceEndsAsTheServers)
{
    const int before = ServerBalance();
    Server().AddFault({.kind = GetParam(), .match = "0016_general_buy", .retryAfter = 1});
    Buy("hint", 2);
    ASSERT_TRUE(WaitUntil([this] { return !Shop().IsPurchaseRunning(); }));
    RunFor(3s); // Time for any re-sending.
    ASSERT_TRUE(SettlePurchase());
    EXPECT_EQ(ServerBalance(), before - 10);
    EXPECT_EQ(ShownBalance(), ServerBalance());
}

INSTANTIATE_TEST_SUITE_P(Faults, ShopFaultTest, testing::Values(Fault::Kind::Throttle, Fault::Kind::Withhold),
                         [](const auto& info) { return info.param == Fault::Kind::Throttle ? "Throttled" : "Lost"; });

/// The balloon's picture is slow to come.
class ShopLatePictureTest : public ShopTest {
protected:
    void BeforeShow() override
    {
        Server().AddFault({.kind = Fault::Kind::Hang, .match = school::UuidOf("badge/balloon.png")});
    }
};

TEST_F(ShopLatePictureTest, APictureThatComesAfterTheRowsWereRebuiltPaintsOnlyTheRowOfItsGood)
{
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1; }));
    Shop().Load();
    Step();
    ASSERT_NE(Row("balloon"), nullptr);
    const auto picture = Row("balloon")->Good->Payload()->Description()->Texture();
    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return picture->IsReady(); }));
    ASSERT_TRUE(WaitUntil([this] { return Row("balloon")->ItemTexture->HasImage(); }));
    ASSERT_TRUE(WaitForDecodedPictures());
    const QImage balloon = Row("balloon")->ItemTexture->Image();
    for (GoodClickable* row : Shop().Rows()) {
        if (row != Row("balloon"))
            EXPECT_NE(row->ItemTexture->Image(), balloon) << row->Good->Name();
    }
}

/// A school that sells a good in two thousand sorts, each of its own name.
class ShopOfManyGoodsTest : public ShopTest {
protected:
    static constexpr int SORTS = 2000;

    void BeforeShow() override
    {
        const school::Container hat = Server().Get(demo::GoodsUuid(currency == "SCH" ? "hint_sch" : "hint_dmd"));
        for (int sort = 0; sort < SORTS; ++sort) {
            school::Container good = hat;
            good.uuid.clear();
            good.name = fmt::format("ware_{}", sort);
            const std::string name = fmt::format("Ware {:04}", sort);
            good.value.as_object()["descr"] = school::Description({name, name, name}, {"", "", ""});
            Server().Put(std::move(good));
        }
    }

    std::string NameIn(const GoodClickable& row) { return row.ItemNameLabel->Text(); }
};

TEST_F(ShopOfManyGoodsTest, OnlyTheRowsInViewAreMadeAndScrollingShowsEveryGoodOnce)
{
    // The first page shows before the rest has come.
    ASSERT_TRUE(WaitUntil([this] { return Shop().GoodsCount() >= static_cast<std::size_t>(SORTS); }));
    ScrollView& scroll = *Shop().GoodsScrollView;
    RecycledGrid& grid = *Shop().GoodsGrid;
    Step();
    // The lines that a view can touch, and a line beyond each end, in two columns.
    const int pool = 2 * (static_cast<int>(std::ceil(scroll.ViewLength() / 148)) + 3);
    std::multiset<std::string> seen;
    int lastIndex = -1;
    for (qreal offset = 0;; offset += scroll.ViewLength()) {
        scroll.SetOffset(offset);
        Step();
        for (GoodClickable* row : Shop().Rows()) {
            const int index = grid.IndexOf(row->Object());
            ASSERT_GE(index, 0);
            // Each row is counted in the first view that showed it.
            if (index > lastIndex && scroll.IsInView(row->Object())) {
                seen.insert(NameIn(*row));
                lastIndex = index;
            }
        }
        ASSERT_LE(grid.PoolSize(), pool) << "at " << offset;
        if (scroll.Offset() < offset)
            break;
    }
    for (int sort = 0; sort < SORTS; ++sort)
        EXPECT_EQ(seen.count(fmt::format("Ware {:04}", sort)), 1U) << sort;
    // The last line holds the last good, filled with its own data.
    EXPECT_EQ(lastIndex, static_cast<int>(Shop().GoodsCount()) - 1);
    EXPECT_EQ(Shop().Rows().back()->Good->Payload()->Description()->Name().Default(), NameIn(*Shop().Rows().back()));
}

// A flick or a dragged bar can move the view further than its length in each frame; filling the lines beyond its ends
// then costs every frame as much again, for cells that the next frame passes by.
TEST_F(ShopOfManyGoodsTest, AJumpFillsOnlyTheLinesInViewAndTheLinesBeyondFollowOnceTheViewSlows)
{
    ASSERT_TRUE(WaitUntil([this] { return Shop().GoodsCount() >= static_cast<std::size_t>(SORTS); }));
    ScrollView& scroll = *Shop().GoodsScrollView;
    Step();
    const auto beyond = [&] {
        int above = 0;
        int below = 0;
        for (GoodClickable* row : Shop().Rows()) {
            EXPECT_EQ(NameIn(*row), row->Good->Payload()->Description()->Name().Default());
            const QRectF at = scroll.mapRectFromItem(&row->Object(), row->Object().boundingRect());
            above += at.bottom() <= 0 ? 1 : 0;
            below += at.top() >= scroll.height() ? 1 : 0;
        }
        return std::pair(above, below);
    };
    for (const int views : {40, 80}) {
        scroll.SetOffset(views * scroll.ViewLength());
        Step();
        ASSERT_FALSE(Shop().Rows().empty());
        EXPECT_EQ(beyond(), std::pair(0, 0)) << "after a jump of " << views << " views";
    }
    // At rest, and then scrolled slowly, a line beyond each end is ready again.
    Step();
    const auto [above, below] = beyond();
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    scroll.SetOffset(scroll.Offset() + 40);
    Step();
    EXPECT_GT(beyond().first, 0);
    EXPECT_GT(beyond().second, 0);
}

/// The same school, with each page of goods after the first held on the server until the test lets it go.
class ShopOfManyGoodsArrivingTest : public ShopOfManyGoodsTest {
protected:
    void BeforeShow() override
    {
        ShopOfManyGoodsTest::BeforeShow();
        Server().AddFault({.kind = Fault::Kind::Hang, .match = "price__value__gt=0&offset=", .times = Fault::ALWAYS});
    }
};

TEST_F(ShopOfManyGoodsArrivingTest, TheFirstPageShowsAtOnceAndTheWholeListEndsInItsOwnOrder)
{
    const auto database = BannerGoodsDatabase::Instance();
    ScrollView& scroll = *Shop().GoodsScrollView;
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1; }));
    EXPECT_TRUE(database->IsLoading());
    EXPECT_LT(Shop().GoodsCount(), static_cast<std::size_t>(SORTS));
    Step();
    ASSERT_FALSE(Shop().Rows().empty());
    EXPECT_TRUE(scroll.IsInView(Shop().Rows().front()->Object()));
    EXPECT_FALSE(IsShown("ShopPanel/Empty"));
    Screenshot("shop_first_page");

    // The pupil scrolls while the rest arrives, page by page; the rows stay where the pupil put them.
    scroll.SetOffset(150);
    Step();
    std::size_t listed = Shop().GoodsCount();
    int builds = 0;
    while (!database->IsReady()) {
        Server().ReleaseHung();
        ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1 || database->IsReady(); }));
        Step();
        builds += std::exchange(listed, Shop().GoodsCount()) != listed ? 1 : 0;
    }
    ASSERT_TRUE(WaitUntil([this] { return Shop().GoodsCount() >= static_cast<std::size_t>(SORTS); }));
    EXPECT_GT(builds, 1); // the list grew on the way, not only at the end
    EXPECT_EQ(scroll.Offset(), 150);
    Screenshot("shop_all_pages");
    Rotate();
    Step();
    Screenshot("shop_all_pages_portrait");

    // Every good once, the wares in the order they came, and the whole the same as a shop opened on the whole
    // catalogue lists it.
    const std::vector<GoodsPtr> arrived = Shop().ListedGoods();
    std::vector<std::string> wares;
    for (const GoodsPtr& good : arrived) {
        if (good->Name().starts_with("ware_"))
            wares.push_back(good->Payload()->Description()->Name().Default());
    }
    ASSERT_EQ(wares.size(), static_cast<std::size_t>(SORTS));
    EXPECT_TRUE(std::ranges::is_sorted(wares));
    Shop().HidePanel();
    ASSERT_TRUE(WaitForHidden("ShopPanel"));
    Shop().ShowPanel();
    ASSERT_TRUE(WaitUntil([&] { return Shop().GoodsCount() == arrived.size(); }));
    const std::vector<GoodsPtr> whole = Shop().ListedGoods();
    for (std::size_t at = 0; at < whole.size(); ++at)
        ASSERT_EQ(arrived[at]->UUID(), whole[at]->UUID()) << at;
}

// Each page that joins the list is placed among the goods already there; the goods already placed are not looked at
// again, nor is every good sorted anew.
TEST_F(ShopOfManyGoodsArrivingTest, EachArrivingGoodIsPlacedOnceWhileTheLoadRuns)
{
    const auto database = BannerGoodsDatabase::Instance();
    ScrollView& scroll = *Shop().GoodsScrollView;
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1; }));
    const std::size_t asked = Shop().OwnedAsked();
    const std::size_t arrived = database->Count();
    ASSERT_GT(asked, 0U);
    EXPECT_LE(asked, arrived);
    int joins = 0;
    for (;;) {
        // At the end of the rows, so that every page joins at once.
        scroll.SetOffset(1e9);
        Step();
        const std::size_t listed = Shop().GoodsCount();
        Server().ReleaseHung();
        ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1 || database->IsReady(); }));
        if (database->IsReady())
            break;
        Step();
        joins += Shop().GoodsCount() > listed ? 1 : 0;
    }
    ASSERT_GT(joins, 2);
    // The goods of the last page come with the end of the load, which builds the whole list once more.
    EXPECT_LE(Shop().OwnedAsked(), 3 * database->Count());
}

TEST_F(ShopOfManyGoodsArrivingTest, APupilAtTheEndOfTheRowsGetsEachNextPageAtOnce)
{
    const auto database = BannerGoodsDatabase::Instance();
    ScrollView& scroll = *Shop().GoodsScrollView;
    const auto nextPage = [&] {
        Server().ReleaseHung();
        return WaitUntil([&] { return Server().HungCount() == 1; });
    };
    // Far enough in that a page more is a small part of the list.
    while (database->Count() < 500)
        ASSERT_TRUE(nextPage());
    Step();
    for (int page = 0; page < 3; ++page) {
        const std::size_t listed = Shop().GoodsCount();
        scroll.SetOffset(1e9);
        Step();
        ASSERT_TRUE(nextPage());
        Step();
        EXPECT_GT(Shop().GoodsCount(), listed) << page;
    }
    while (!database->IsReady()) {
        Server().ReleaseHung();
        ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() == 1 || database->IsReady(); }));
    }
}

/// The school keeps its pay-system record without the one pay system that the shop sells through.
class ShopWithoutPaySystemTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        const auto records = Server().Find("name=paysystems_commissions");
        ASSERT_EQ(records.size(), 1U);
        Server().Edit(records.front().uuid, [](school::Container& record) { record.value = {{"sv", 0}}; });
        SignInAndLoad();
        SceneDriver::Load("HubRoot { " +
                          HubScreensQml({"ShopPanel", "ConfirmPurchasePanel", "PurchaseCompletedPanel"}) + " }");
    }
};

TEST_F(ShopWithoutPaySystemTest, TheShopOffersNothingAndSaysItIsEmpty)
{
    auto& shop = Find<ShopPanel>();
    shop.ShowPanel();
    ASSERT_TRUE(WaitUntil([] {
        const auto goods = BannerGoodsDatabase::Instance();
        return qel3::Purchaser::Instance().IsReady() && goods && !goods->Goods().empty();
    }));
    ASSERT_TRUE(WaitForShown("ShopPanel/Empty"));
    EXPECT_TRUE(shop.Rows().empty());
    EXPECT_FALSE(IsShown("ShopPanel/PaySystems/Hollent"));
}

} // namespace
} // namespace orbisk::test
