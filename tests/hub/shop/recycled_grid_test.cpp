#include "hub/shop/lists/recycled_grid.h"
#include "scene/widgets/scroll_view.h"
#include "support/scene/scene_test.h"

#include <map>

namespace orbisk::test {
namespace {

constexpr qreal SPACING = 8;

/// Two columns of cells whose heights differ from entry to entry, so that lines measure otherwise than counted.
class RecycledGridTest : public SceneTest {
protected:
    RecycledGridTest()
    {
        Load(R"(ScrollView {
            id: scroll; objectName: "View"; width: 400; height: 600
            RecycledGrid { id: grid; cellTemplate: SceneObject {} scrollView: scroll; cellParent: table; columns: 2; spacing: 8; estimatedHeight: 70 }
            SceneObject { id: table; width: parent.width; height: scroll.contentLength }
        })");
        Grid().FillCell = [](SceneObject& cell, int index) { cell.setHeight(40 + 20 * (index % 3)); };
    }

    RecycledGrid& Grid() { return Find<RecycledGrid>(); }
    ScrollView& Scroll() { return Find<ScrollView>("View"); }

    /// The lines visited while the view creeps down a few frames from the middle, and then leaps twice.
    std::size_t VisitedWhileScrolling(int entries)
    {
        Grid().Reset(entries);
        Step();
        Grid().ScrollTo(entries / 2);
        Step();
        const std::size_t before = Grid().LinesVisited();
        for (int frame = 0; frame < 20; ++frame) {
            Scroll().SetOffset(Scroll().Offset() + 37);
            Step();
        }
        for (const int views : {5, -3}) {
            Scroll().SetOffset(Scroll().Offset() + views * Scroll().ViewLength());
            Step();
        }
        Step();
        return Grid().LinesVisited() - before;
    }

    /// Each shown line starts where the one above it ends, spacing included.
    void ExpectLinesEdgeToEdge()
    {
        std::map<int, std::pair<qreal, qreal>> lines; // top and tallest cell, by line
        for (SceneObject* cell : Grid().LiveCells()) {
            auto& [top, tallest] = lines.try_emplace(Grid().IndexOf(*cell) / 2, cell->y(), 0).first->second;
            EXPECT_EQ(top, cell->y());
            tallest = std::max(tallest, cell->height());
        }
        ASSERT_FALSE(lines.empty());
        for (auto line = lines.begin(); std::next(line) != lines.end(); ++line) {
            const auto next = std::next(line);
            ASSERT_EQ(next->first, line->first + 1);
            EXPECT_EQ(next->second.first, line->second.first + line->second.second + SPACING) << "line " << next->first;
        }
    }
};

// A frame reads the heights of the lines near the view, not of every line above or below it.
TEST_F(RecycledGridTest, ScrollingTenTimesTheEntriesVisitsAboutAsManyLines)
{
    const std::size_t few = VisitedWhileScrolling(2'000);
    ExpectLinesEdgeToEdge();
    const std::size_t many = VisitedWhileScrolling(20'000);
    ExpectLinesEdgeToEdge();
    EXPECT_LT(many, 2 * few) << few << " lines visited for 2,000 entries";
    // Far fewer than one walk of the lines, in all those frames.
    EXPECT_LT(many, 10'000U);
}

TEST_F(RecycledGridTest, LinesMeasuredOnTheWayDownLeaveNoGapAndTheEndMeetsTheLastLine)
{
    Grid().Reset(301);
    for (qreal offset = 0; offset < Scroll().ContentLength(); offset += 250) {
        Scroll().SetOffset(offset);
        Step();
        ExpectLinesEdgeToEdge();
    }
    Grid().ScrollTo(300);
    Step();
    Step();
    ExpectLinesEdgeToEdge();
    const SceneObject& last = *Grid().CellOf(300);
    EXPECT_EQ(Scroll().ContentLength(), last.y() + last.height());
}

} // namespace
} // namespace orbisk::test
