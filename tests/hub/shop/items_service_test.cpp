#include "app_services/app_services.h"
#include "core/files/remote_file_data.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/items/items.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shop/items/item_user_data.h"
#include "hub/shop/items/items_view_panel_ui.h"
#include "hub/shop/lists/rows_in_view.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/demo/subjects.h"
#include "school_server/model/payloads.h"
#include "school_server/wire/fault.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

TEST(ItemConditionsTest, ReadTheFirstElementsContentAndMissingNumbersAsMinusOne)
{
    using Conditions = std::vector<ItemUserData::ItemConditionData>;
    const auto read = [](const char* text) {
        Conditions conditions = ItemUserData::ParseConditions(text);
        std::vector<std::array<int, 3>> values;
        for (const auto& [subject, xp, sv] : conditions)
            values.push_back({subject, xp, sv});
        return values;
    };
    using testing::ElementsAre;
    EXPECT_THAT(read(R"([{"content":[{"subject":3,"xp":50,"sv":0},{"xp":7}]}])"),
                ElementsAre(std::array{3, 50, 0}, std::array{-1, 7, -1}));
    EXPECT_THAT(read(R"({"first":{"content":[{"subject":5,"xp":1,"sv":0}]},"second":{"content":[]}})"),
                ElementsAre(std::array{5, 1, 0}));
    EXPECT_TRUE(read("not json").empty());
    EXPECT_TRUE(read("[]").empty());
}

/// The avatar items page against the demo school, the pupil signed in.
class ItemsTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        SignInAndLoad();
        // The report card's load picks the pupil's curriculum, which tells the items' subjects.
        bool reportCardLoaded = false;
        Profile().ReportCardLoad({this, [&] { reportCardLoaded = true; }}, {});
        Profile().GeneralData()->Items()->Load();
        ASSERT_TRUE(RunUntil([&] { return reportCardLoaded && Profile().GeneralData()->Items()->IsReady(); }));
        SceneDriver::Load("HubRoot { " + HubScreensQml({"ItemsViewPanel"}) + " }");
        BeforeShow();
        Find<ItemsViewPanelUI>().Show(1);
        if (ShowsItems()) {
            const bool shown = WaitUntil([this] { return Row("Backpack") != nullptr; });
            ASSERT_TRUE(shown);
        }
    }

    virtual void BeforeShow() {}
    virtual bool ShowsItems() const { return true; }

    /// The row that shows the item of this English name.
    ItemViewItemBase* Row(std::string_view name)
    {
        auto& list = Find<ItemViewInfinityList>();
        for (int i = 0; i < list.PoolSize(); ++i) {
            ItemViewItemBase* row = list.RowAt(i);
            if (row && row->Container() && row->Object().IsActive() &&
                row->Container()->Payload()->Description()->Name().Default() == name)
                return row;
        }
        return nullptr;
    }

    /// Empty while no row shows the item: the rows beyond the view are made a few a frame.
    std::string StatusOf(std::string_view name)
    {
        const ItemViewItemBase* row = Row(name);
        return row ? row->itemStatusLabel->Text() : "";
    }
    std::string PathOf(std::string_view name) { return "ItemsViewPanel/" + std::string(Row(name)->Object().Name()); }
};

TEST_F(ItemsTest, AnOwnedItemSaysSoAndOneBeyondThePupilsExperienceOffersNoGet)
{
    ASSERT_TRUE(WaitUntil([this] { return StatusOf("Sun hat") == "Уже твоє"; }));
    EXPECT_FALSE(IsShown(PathOf("Sun hat") + "/Needs"));
    EXPECT_EQ(StatusOf("Backpack"), "Ще не твоє");
    EXPECT_FALSE(IsShown(PathOf("Backpack") + "/Get")) << "300 in geography are needed";
    Screenshot("items");
    Rotate();
    RunFor(0.5s);
    Screenshot("items_portrait");
}

TEST_F(ItemsTest, ADescriptionTooLongForItsLineWrapsWithinTheRow)
{
    ASSERT_TRUE(WaitUntil([this] { return StatusOf("Backpack") == "Ще не твоє"; }));
    // As narrow as a row of the page beside the report card, where a Get button takes its part too.
    Row("Backpack")->Object().setWidth(340);
    RunFor(0.5s);
    const Label& description = *Row("Backpack")->itemDescriptionLabel;
    EXPECT_FALSE(description.property("truncated").toBool()) << description.Text();
    const QQuickItem& row = Row("Backpack")->Object();
    const auto& needs = Find<SceneObject>(PathOf("Backpack") + "/Needs");
    EXPECT_LE(needs.mapToItem(&row, QPointF(0, needs.height())).y(), row.height()) << "what it needs stays on the row";
    Screenshot("items_narrow");
}

TEST_F(ItemsTest, OwnedItemsSortAfterAllOthersAndTheListHoldsOneSlotPerItem)
{
    ASSERT_TRUE(WaitUntil([this] { return StatusOf("Sun hat") == "Уже твоє"; }));
    Find<ItemsViewPanelUI>().UpdateInfo(); // The same subject: the held page is shown again, in the new order.
    auto& list = Find<ItemViewInfinityList>();
    EXPECT_EQ(
        list.SlotCount(),
        static_cast<int>(
            Server().Find("payload__type=23&owner__username=mg_hemlor&payload__value__price__currency=DMD").size()));
    int lastNotOwned = -1;
    int firstOwned = list.SlotCount();
    for (int i = 0; i < list.PoolSize(); ++i) {
        ItemViewItemBase* row = list.RowAt(i);
        if (!row || !row->Container() || !row->Object().IsActive())
            continue;
        if (row->itemStatusLabel->Text() == "Уже твоє")
            firstOwned = std::min(firstOwned, row->Id);
        else
            lastNotOwned = std::max(lastNotOwned, row->Id);
    }
    EXPECT_LT(lastNotOwned, firstOwned);
    EXPECT_FALSE(list.IsUpdatedByIndex(list.SlotCount()));
    EXPECT_FALSE(list.IsUpdatedByIndex(-1));
    // A page longer than the count that the first page announced lands nowhere.
    const int slots = list.SlotCount();
    list.UpdateDataByIndex(list.RowAt(0)->Container(), slots);
    EXPECT_EQ(list.SlotCount(), slots);
    EXPECT_FALSE(list.IsUpdatedByIndex(slots));
}

TEST_F(ItemsTest, ARowHandedAnotherItemKeepsItsPlaceholderUntilTheNewPictureIsDrawn)
{
    ASSERT_TRUE(WaitUntil([this] { return Row("Sun hat") && Row("Sun hat")->itemTexture->HasImage(); }));
    ItemViewItemBase& row = *Row("Backpack");
    ASSERT_TRUE(WaitUntil([&] { return row.itemTexture->HasImage(); }));
    // The hat's picture has arrived already; only its decoding for this row is still to come.
    row.Initialize(Row("Sun hat")->Container(), row.Id);
    bool bare = false;
    ASSERT_TRUE(WaitUntil([&] {
        bare = bare || (!row.itemTexture->HasImage() && !row.previewDummyObj->IsActive());
        return row.itemTexture->HasImage();
    }));
    EXPECT_FALSE(bare) << "neither the placeholder nor a picture";
    EXPECT_FALSE(row.previewDummyObj->IsActive());
}

/// The first page of items fails to come.
class ItemsPageFailsTest : public ItemsTest {
protected:
    void BeforeShow() override
    {
        Server().AddFault({.kind = school::Fault::Kind::Fail, .match = "owner__username=mg_hemlor", .status = 503});
    }
    bool ShowsItems() const override { return false; }
};

TEST_F(ItemsPageFailsTest, AFailedPageStopsTheIndicatorAndMayBeAskedForAgain)
{
    auto& page = Find<ItemsViewPanelUI>();
    ASSERT_TRUE(WaitUntil([&] { return !page.IsPageUnderWay(1); }));
    EXPECT_FALSE(IsShown("ItemsViewPanel/Loading"));
    EXPECT_EQ(Row("Backpack"), nullptr);
    page.UpdateInfo();
    EXPECT_TRUE(WaitUntil([this] { return Row("Backpack") != nullptr; }));
}

/// More items than one page holds: the scarf again and again.
class ItemsOverTwoPagesTest : public ItemsTest {
protected:
    void BeforeShow() override
    {
        const school::Container scarf = Server().Get(demo::GoodsUuid("scarf_dmd"));
        for (int copy = 0; copy < ItemsViewPanelUI::page_size; ++copy) {
            school::Container good = scarf;
            good.uuid.clear();
            good.name = fmt::format("scarf_{}_dmd", copy);
            Server().Put(std::move(good));
        }
    }
    bool ShowsItems() const override { return false; }
};

TEST_F(ItemsOverTwoPagesTest, ScrollingDownToTheEndBringsTheSecondPage)
{
    auto& list = Find<ItemViewInfinityList>();
    ASSERT_TRUE(WaitUntil([&] { return list.IsUpdatedByIndex(0); }));
    ASSERT_GT(list.SlotCount(), ItemsViewPanelUI::page_size);
    EXPECT_TRUE(Server().Requests("offset=2000").empty());
    auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
    // Down in a few long pulls, as a flick would go.
    for (int pull = 1; pull <= 4; ++pull) {
        scroll.SetOffset(list.SlotCount() * 156.0 * pull / 4);
        RunFor(0.2s);
    }
    ASSERT_TRUE(WaitUntil([&] { return list.IsUpdatedByIndex(list.SlotCount() - 1); }));
    EXPECT_EQ(Server().Requests("offset=2000").size(), 1U);
}

/// Many more items than rows, each with a picture of its own.
class ItemsFlownPastTest : public ItemsTest {
protected:
    static constexpr int COPIES = 60;

    void BeforeShow() override
    {
        const school::Container backpack = Server().Get(demo::GoodsUuid("backpack_dmd"));
        for (int copy = 0; copy < COPIES; ++copy) {
            school::Container good = backpack;
            good.uuid.clear();
            good.name = fmt::format("passed_{}_dmd", copy);
            const std::string picture = Server().PutFile({.name = fmt::format("passed_{}.png", copy),
                                                          .contentType = "image/png",
                                                          .picture = "badge/backpack.png"});
            good.value.as_object()["descr"] = school::Description({"Passed"}, {"Flown past"}, picture);
            Server().Put(std::move(good));
        }
    }
    bool ShowsItems() const override { return false; }

    /// The rows that the view shows.
    std::vector<ItemViewItemBase*> RowsInView()
    {
        auto& list = Find<ItemViewInfinityList>();
        const auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
        std::vector<ItemViewItemBase*> rows;
        for (int i = 0; i < list.PoolSize(); ++i) {
            ItemViewItemBase* row = list.RowAt(i);
            const QQuickItem* item = row ? &row->Object() : nullptr;
            if (item && row->Container() && row->Object().IsActive() && item->y() + item->height() > scroll.Offset() &&
                item->y() < scroll.Offset() + scroll.ViewLength())
                rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> PicturesInView()
    {
        std::vector<std::string> pictures;
        for (const ItemViewItemBase* row : RowsInView())
            pictures.push_back(row->Container()->Payload()->Description()->Texture()->UUID());
        return pictures;
    }
};

TEST_F(ItemsFlownPastTest, ARowHandedOnWithinAFrameNeitherFetchesNorShowsThePictureOfTheItemItPassed)
{
    auto& list = Find<ItemViewInfinityList>();
    ASSERT_TRUE(WaitUntil([&] { return list.IsUpdatedByIndex(list.SlotCount() - 1); }));
    ASSERT_GT(list.SlotCount(), COPIES);
    auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
    // A fast scroll: each frame the view has moved on by more than the rows hold.
    scroll.SetOffset(20 * 156.0);
    Step();
    const std::vector<std::string> passed = PicturesInView();
    ASSERT_FALSE(passed.empty());
    scroll.SetOffset(45 * 156.0);
    Step();
    const std::vector<std::string> stopped = PicturesInView();
    ASSERT_FALSE(stopped.empty());
    for (const std::string& picture : stopped)
        ASSERT_EQ(std::ranges::count(passed, picture), 0) << "the view came to rest on other items";
    // The rows where the view stopped show their pictures; those it passed asked for none.
    EXPECT_TRUE(WaitUntil([&] {
        return std::ranges::all_of(RowsInView(),
                                   [](const ItemViewItemBase* row) { return row->itemTexture->HasImage(); });
    }));
    for (const std::string& picture : stopped)
        EXPECT_EQ(Server().Requests(picture).size(), 1U) << picture;
    for (const std::string& picture : passed)
        EXPECT_TRUE(Server().Requests(picture).empty()) << picture;
}

// The pool is built for the tallest view: in a fast scroll most of its rows lie beyond the view, and filling them each
// frame would cost more than the rows in view.
TEST_F(ItemsFlownPastTest, ALeapFillsOnlyTheRowsNearTheViewAndTheOthersFollowOnceItRests)
{
    auto& list = Find<ItemViewInfinityList>();
    ASSERT_TRUE(WaitUntil([&] { return list.IsUpdatedByIndex(list.SlotCount() - 1); }));
    auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
    const auto farRows = [&] {
        std::vector<const ItemViewItemBase*> rows;
        for (int i = 0; i < list.PoolSize(); ++i) {
            const ItemViewItemBase* row = list.RowAt(i);
            const QQuickItem* item = row ? &row->Object() : nullptr;
            if (item && item->isVisible() &&
                (item->y() + item->height() <= scroll.Offset() - ROW_OVERHANG ||
                 item->y() >= scroll.Offset() + scroll.ViewLength() + ROW_OVERHANG))
                rows.push_back(row);
        }
        return rows;
    };
    for (const int slot : {20, 45}) {
        scroll.SetOffset(slot * 156.0);
        Step();
    }
    ASSERT_FALSE(RowsInView().empty());
    for (const ItemViewItemBase* row : RowsInView())
        EXPECT_GE(row->Id, 44) << row->Object().Name();
    const auto waiting = farRows();
    ASSERT_FALSE(waiting.empty()) << "the pool holds rows beyond the view";
    for (const ItemViewItemBase* row : waiting)
        EXPECT_LT(row->Id, 40) << "filled for a view that has moved on: " << row->Object().Name();

    // At rest, every row holds the slot of its place, and that slot's item.
    Step();
    for (const ItemViewItemBase* row : waiting) {
        EXPECT_EQ(row->Id, std::lround(row->Object().y() / 156)) << row->Object().Name();
        EXPECT_TRUE(row->Container()) << row->Object().Name();
    }
}

TEST_F(ItemsFlownPastTest, ARowEmptiedWithinAFrameNeitherFetchesNorShowsThePictureOfTheItemItHeld)
{
    auto& list = Find<ItemViewInfinityList>();
    ASSERT_TRUE(WaitUntil([&] { return list.IsUpdatedByIndex(list.SlotCount() - 1); }));
    auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
    scroll.SetOffset(20 * 156.0);
    Step();
    const std::vector<ItemViewItemBase*> rows = RowsInView();
    const std::vector<std::string> passed = PicturesInView();
    ASSERT_FALSE(passed.empty());
    // The slots are emptied, as when the list is counted anew, before the rows have kept their items for a frame.
    list.AddByCount(list.SlotCount());
    for (int frame = 0; frame < 5; ++frame)
        Step();
    for (const std::string& picture : passed)
        EXPECT_TRUE(Server().Requests(picture).empty()) << picture;
    for (const ItemViewItemBase* row : rows)
        EXPECT_FALSE(row->itemTexture->HasImage()) << row->Object().Name();
}

/// The backpack's picture is slow to come.
class ItemsLatePictureTest : public ItemsTest {
protected:
    void BeforeShow() override
    {
        Server().AddFault({.kind = school::Fault::Kind::Hang, .match = school::UuidOf("badge/backpack.png")});
    }
};

TEST_F(ItemsLatePictureTest, APictureThatComesAfterTheRowWasRefilledLeavesTheNewItemsPicture)
{
    ItemViewItemBase* row = Row("Backpack");
    const auto backpack = row->Container()->Payload()->Description()->Texture();
    ASSERT_TRUE(WaitUntil([this] { return Server().HungCount() == 1; }));
    ASSERT_TRUE(WaitUntil([this] { return Row("Sun hat") && Row("Sun hat")->itemTexture->HasImage(); }));
    const QImage hat = Row("Sun hat")->itemTexture->Image();
    // The row is handed on to the sun hat while the backpack's picture is still on its way.
    row->Initialize(Row("Sun hat")->Container(), row->Id);
    ASSERT_TRUE(WaitUntil([&] { return row->itemTexture->HasImage(); }));
    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return backpack->IsReady(); }));
    ASSERT_TRUE(WaitForDecodedPictures());
    EXPECT_EQ(row->itemTexture->Image(), hat);
}

TEST_F(ItemsLatePictureTest, ASecondRowOfAnItemWhosePictureIsOnItsWayShowsItWhenItComes)
{
    ItemViewItemBase* first = Row("Backpack");
    const auto backpack = first->Container()->Payload()->Description()->Texture();
    ASSERT_TRUE(WaitUntil([this] { return Server().HungCount() == 1; }));
    // Once the page has settled, so that no late refill of the list hands the row back to its own item.
    ASSERT_TRUE(WaitUntil([this] { return Row("Sun hat") && Row("Sun hat")->itemTexture->HasImage(); }));
    ItemViewItemBase* second = Row("Sun hat");
    // Another row is handed the backpack while its picture is still on its way for the first.
    second->Initialize(first->Container(), second->Id);
    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return backpack->IsReady(); }));
    ASSERT_TRUE(WaitForDecodedPictures());
    ASSERT_TRUE(first->itemTexture->HasImage());
    EXPECT_TRUE(second->itemTexture->HasImage());
    EXPECT_EQ(second->itemTexture->Image(), first->itemTexture->Image());
}

} // namespace
} // namespace orbisk::test
