/*
 * Checks how a fixed pool of rows serves a longer list by moving rows from one end to the other as
 * the view scrolls. The fixture records each reported move, and ScrollTo feeds Recycle small
 * steps, checking the whole pool after each one. Tests set the number of slots with Reset, scroll
 * or jump, then compare the recorded moves and the data index range.
 */
#include "hub/shop/lists/row_recycler.h"

#include <gtest/gtest.h>

#include <set>

namespace orbisk::test {
namespace {

constexpr double PITCH = 100;

/// A pool of 10 rows over a view of 6: ceil(600 / 100) + 4.
class RowRecyclerTest : public ::testing::Test, public virtual Owner {
protected:
    RowRecyclerTest()
    {
        rows.FillRow = [this](int, int slot) { filled.push_back(slot); };
        rows.InitializePool(600);
        rows.OnTopReplaceItem.Add(this, [this](int to, int from) { tops.emplace_back(to, from); });
        rows.OnBottomReplaceItem.Add(this, [this](int to, int from) { bottoms.emplace_back(to, from); });
    }

    /// Scrolls like a drag, a few units a frame, checking every frame.
    void ScrollTo(double target, double step = 37)
    {
        // Clamping to the target makes the view land on it exactly, so the comparison of doubles
        // ends the loop: towards 400, ten steps give 370 and the next gives 400, not 407.
        while (view != target) {
            view = view < target ? std::min(view + step, target) : std::max(view - step, target);
            rows.Recycle(view, 600);
            ExpectEveryVisibleSlotShown();
        }
    }

    // Needs at least as many slots as pool rows, since each row must hold a valid slot of its own.
    void ExpectEveryVisibleSlotShown() const
    {
        std::set<int> ids;
        for (int i = 0; i < rows.PoolSize(); ++i) {
            const auto& row = rows.RowAt(i);
            ASSERT_GE(row.id, 0);
            ASSERT_LT(row.id, rows.SlotCount());
            ASSERT_DOUBLE_EQ(row.top, row.id * PITCH) << "row " << i;
            ids.insert(row.id);
        }
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(rows.PoolSize()));
        // A view of 600 that starts between two rows touches seven: at 37 it reaches 637, so slots
        // 0 to 6. At 9400 of 100 slots the range 94 to 100 is cut at 99.
        const int first = static_cast<int>(view / PITCH);
        for (int slot = first; slot < std::min(first + 7, rows.SlotCount()); ++slot)
            ASSERT_TRUE(ids.contains(slot)) << "slot " << slot << " at view " << view;
    }

    RowRecycler rows{50, PITCH};
    // The checks read this, so a test that calls Recycle itself must set it first.
    double view = 0;
    std::vector<int> filled;
    std::vector<std::pair<int, int>> tops;
    std::vector<std::pair<int, int>> bottoms;
};

TEST_F(RowRecyclerTest, ThePoolFitsTheViewAndFourMoreAndNeverExceedsItsLimit)
{
    EXPECT_EQ(rows.PoolSize(), 10);
    RowRecycler small{3, PITCH};
    small.InitializePool(600);
    EXPECT_EQ(small.PoolSize(), 3);
}

TEST_F(RowRecyclerTest, AListThatFitsThePoolNeverMovesARow)
{
    // Ten slots are 1000 long, so 400 is the furthest offset for a view of 600.
    rows.Reset(10);
    ScrollTo(400);
    EXPECT_TRUE(tops.empty());
    EXPECT_TRUE(bottoms.empty());
}

TEST_F(RowRecyclerTest, FewerSlotsThanRowsHideTheSurplusAndALargerCountShowsThemAgain)
{
    std::vector<bool> active(10, false);
    rows.ActivateRow = [&](int at, bool on) { active[at] = on; };
    rows.Reset(3);
    EXPECT_EQ(std::count(active.begin(), active.end(), true), 3);
    rows.Reset(0);
    EXPECT_EQ(std::count(active.begin(), active.end(), true), 0);
    rows.Reset(100);
    EXPECT_EQ(std::count(active.begin(), active.end(), true), 10);
}

TEST_F(RowRecyclerTest, ScrollingDownMovesRowsBelowInStepsOfThePoolAndTellsOfEachMove)
{
    rows.Reset(100);
    ScrollTo(9400);
    ASSERT_FALSE(tops.empty());
    // A row leaving the top goes right below the last one, a whole pool further on: slot 0 becomes
    // slot 10.
    for (const auto& [to, from] : tops)
        EXPECT_EQ(to - from, 10);
    EXPECT_TRUE(bottoms.empty());
    EXPECT_EQ(rows.max_data_index, 99);
    ScrollTo(0);
    ASSERT_FALSE(bottoms.empty());
    for (const auto& [to, from] : bottoms)
        EXPECT_EQ(from - to, 10);
    EXPECT_EQ(rows.min_data_index, 0);
}

TEST_F(RowRecyclerTest, AJumpFarAwayLaysThePoolOutAroundTheView)
{
    rows.Reset(2000);
    view = 150000;
    rows.Recycle(view, 600);
    ExpectEveryVisibleSlotShown();
    // The view starts at slot 1500; the pool begins one row above it, and ten rows from 1499 end
    // at 1508.
    EXPECT_EQ(rows.min_data_index, 1499);
    EXPECT_EQ(rows.max_data_index, 1508);
    view = 199400;
    rows.Recycle(view, 600);
    ExpectEveryVisibleSlotShown();
    // The view now starts at slot 1994, where one row above plus ten would run to 2002, so the
    // pool has to stop at the last slot.
    EXPECT_EQ(rows.max_data_index, 1999);
}

} // namespace
} // namespace orbisk::test
