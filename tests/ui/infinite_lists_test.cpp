/*
 * Covers lists that show many rows with few objects, along with the arithmetic that places section
 * headers among the rows. Two index spaces run through the tests: data indices count rows, display
 * indices count rows and headers. After a scroll or a jump, time is run so the pool can move its
 * objects, and ItemShowing or GetItemWithId then tells which positions have one.
 */
#include "scene/tweens/tweens.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "ui/lists/infinite_list.h"
#include "ui/lists/infinite_list_populator.h"
#include "ui/lists/list_sections.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(ListSections, InsertsHeadersAmongTheRows)
{
    const ListSections sections = ListSections::Build({0, 5}, 10);
    // Headers stand before data rows 0 and 5. The second lands at display index 6 because the
    // first has already pushed the rows down by one.
    EXPECT_THAT(sections.indices, ElementsAre(0, 6));
    EXPECT_EQ(sections.DisplayCount(10), 12);
    // Display 7 has two headers before it, so it is data row 5; display 3 has one, so it is row 2.
    // Jumping goes the other way, from data row 5 to display 7.
    EXPECT_EQ(sections.GetRealIndexForItem(7), 5);
    EXPECT_EQ(sections.GetRealIndexForItem(3), 2);
    EXPECT_EQ(sections.GetJumpIndexForItem(5), 7);
    EXPECT_EQ(sections.SectionOf(6), 1);

    std::vector<int> dropped;
    // Row 20 does not exist among 10 rows, so its header is dropped and reported. It also must not
    // shift the header at 3.
    const ListSections past = ListSections::Build({20, 3}, 10, &dropped);
    EXPECT_THAT(past.indices, ElementsAre(3));
    EXPECT_THAT(dropped, ElementsAre(20));
}

class InfiniteListTest : public UiTest {
protected:
    InfiniteListTest()
    {
        Load(R"(ScrollView {
            objectName: "View"; width: 400; height: 400
            Item {
                width: parent.width
                InfiniteListPopulator {
                    itemPrefab: SceneObject { height: 40; width: 400; InfiniteItemBehavior {} Label { anchors.fill: parent } }
                    sectionPrefab: SceneObject { height: 40; width: 400; InfiniteSectionBehavior { label: title } Label { id: title; anchors.fill: parent; role: Theme.Strong } }
                }
            } })");
        // The index handed to the delegate is the display index: the item at display 100 reads
        // "Row 100", although with headers at 0 and 50 its data row is 98.
        list().OnFillDataForItemDelegate = [](SceneObject& item, int index) {
            item.FindInChildren<Label>()->SetText("Row " + std::to_string(index));
        };
    }

    InfiniteListPopulator& list() { return Find<InfiniteListPopulator>(); }
};

TEST_F(InfiniteListTest, KeepsItsPoolWhileScrolling)
{
    QVariantList rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back(i);
    const std::vector<int> headers = {0, 50};
    list().InitTableView(rows, &headers, 0);
    RunFor(100ms);
    EXPECT_EQ(list().cellHeight, 50);
    // 400 / 50 = 8 rows fill the view, and 8 more are kept in reserve.
    EXPECT_EQ(list().poolSize, 8 + 8);
    ASSERT_NE(list().ItemShowing(0), nullptr);
    EXPECT_EQ(list().ItemShowing(0)->FindInChildren<Label>()->Text(), "Section 0");

    auto& view = Find<ScrollView>("View");
    view.SetOffset(50 * 100);
    RunFor(100ms);
    EXPECT_EQ(list().ItemShowing(0), nullptr) << "the top rows were moved down";
    ASSERT_NE(list().ItemShowing(100), nullptr);
    EXPECT_EQ(list().ItemShowing(100)->FindInChildren<Label>()->Text(), "Row 100");
    // The 10 left over in the cell are split evenly, hence the offset of 5.
    EXPECT_EQ(list().ItemShowing(100)->y(), 100 * 50 + 5) << "a 40-high row in the middle of its 50-high cell";
    int shown = 0;
    // 202 is the 200 rows plus two headers, so the loop visits all display positions and counts
    // those that have an object.
    for (int display = 0; display < 202; ++display)
        shown += list().ItemShowing(display) != nullptr;
    EXPECT_EQ(shown, 16) << "no more objects than the pool";

    std::vector<int> clicked;
    list().InfiniteItemIsClickedEvent.Add(this, [&](int index) { clicked.push_back(index); });
    // Takes a display index but reports a data index, unlike the fill delegate.
    list().itemClicked(52);
    EXPECT_THAT(clicked, ElementsAre(50)) << "two headers stand before display index 52";
}

TEST_F(InfiniteListTest, RefreshingKeepsTheHeadersInPlace)
{
    QVariantList rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(i);
    const std::vector<int> headers = {0, 5};
    list().InitTableView(rows, &headers, 0);
    // Refreshing has to start again from the data indices 0 and 5. If the shifted positions 0 and
    // 6 were shifted once more, the second header would move to 7.
    list().RefreshTableView();
    list().RefreshTableView();
    EXPECT_THAT(list().Sections().indices, ElementsAre(0, 6));
}

TEST_F(InfiniteListTest, JumpsToADataRowPastItsHeaders)
{
    QVariantList rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back(i);
    const std::vector<int> headers = {0, 20};
    list().InitTableView(rows, &headers, 0);
    list().JumpTo30();
    RunFor(100ms);
    // Data row 30 has the headers of rows 0 and 20 before it, so it sits at display index 32, and
    // the view scrolls to 32 cells of 50, which is 1600.
    EXPECT_EQ(list().startIndex, 32);
    EXPECT_EQ(Find<ScrollView>("View").Offset(), 32 * list().cellHeight);
    ASSERT_NE(list().ItemShowing(32), nullptr);
    EXPECT_EQ(list().Sections().GetRealIndexForItem(32), 30);
}

TEST_F(UiTest, AListOutsideAScrollViewFitsItsPanelAndFadesInWhenEnabled)
{
    Load(R"(SceneObject {
        SceneObject { id: clip; width: 400; height: 200 }
        SceneObject { objectName: "List"; width: 400
            AlphaTween { id: fade; from: 0; to: 1; duration: 0.3 }
            InfiniteListPopulator { panel: clip; scrollablePanelAlphaTweener: fade; extraBuffer: 2
                itemPrefab: SceneObject { height: 40; width: 400; InfiniteItemBehavior {} } } }
        SceneObject { objectName: "Plain"
            InfiniteListPopulator { itemPrefab: SceneObject { height: 40 } } } })");
    RunFor(100ms);
    auto& list = Find<InfiniteListPopulator>("List");
    list.InitList(50);
    // A repeated call must not add a second set of objects to the pool.
    list.InitList(50);
    // extraBuffer is 2 and the 200-high panel shows four 50-high cells, so 6 objects are enough.
    EXPECT_EQ(list.poolSize, 2 + 200 / 50) << "the rows seen in the panel, not in the list's own tall item";

    auto& fade = Find<AlphaTween>("List");
    // Puts the fade at its end first, so the factor of 0 after enabling proves that it was
    // rewound.
    fade.JumpTo(1);
    list.SetEnabled(false);
    list.SetEnabled(true);
    EXPECT_TRUE(fade.IsEnabled());
    EXPECT_EQ(fade.Factor(), 0);
    EXPECT_EQ(fade.GetDirection(), Tween::Direction::Forward);
    // Longer than the 0.3 s fade, so it must have reached its end.
    RunFor(400ms);
    EXPECT_EQ(fade.Factor(), 1);

    const auto wrongTemplates = std::ranges::count_if(Log().Lines(LogSeverity::Error), [](const std::string& line) {
        return line.find("itemPrefab tag should be listItem") != std::string::npos;
    });
    // The list named Plain has a template without InfiniteItemBehavior and logs the error; the
    // other list's template must not.
    EXPECT_EQ(wrongTemplates, 1) << "only the template without a row component";
}

TEST_F(UiTest, PooledListHoldsWhatFitsAndFourMore)
{
    Load(R"(ScrollView {
        objectName: "View"; width: 400; height: 200
        Item {
            width: parent.width
            ItemsPool { id: pool; itemPrefab: SceneObject { width: 400; height: 40; BaseItem { label: text } Label { id: text } } }
            InfiniteList { itemsCount: 100; itemHeight: 40; itemsPool: pool }
        } })");
    RunFor(100ms);
    auto& pool = Find<ItemsPool>();
    // 200 / 40 = 5 rows fit and 4 are added. Valid pool indices are therefore 0 to 8, and -1 and 9
    // give null.
    EXPECT_EQ(pool.Size(), 9);
    EXPECT_EQ(pool.Item(-1), nullptr);
    EXPECT_EQ(pool.Item(9), nullptr);
    Find<ScrollView>("View").SetOffset(40 * 50);
    RunFor(100ms);
    // Scrolling by 50 rows reuses the pooled objects, so row 50 has one and row 0 has lost its
    // own.
    ASSERT_NE(pool.GetItemWithId(50), nullptr);
    EXPECT_EQ(pool.GetItemWithId(0), nullptr);
}

} // namespace
} // namespace orbisk::test
