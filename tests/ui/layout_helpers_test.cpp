#include "scene/layout/panel.h"
#include "ui/controls/layout_helpers.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using Align = UIMinMaxEdgePosition::MinMidMax;

TEST(LayoutHelpers, AlignsOnTheEdgesOfTheTargets)
{
    // Two targets spanning x from -100 to 50 and from 20 to 300.
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Mid, -100, 300), 100);
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Max, -100, 300), 300);
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Min, -100, 300), -100);
    EXPECT_THROW(UIMinMaxEdgePosition::Align(static_cast<Align>(2), 0, 1), std::logic_error);
    EXPECT_FLOAT_EQ(UIWorldAnchor::AlphaAt(25, 10, 20), 0.5F);
}

TEST_F(UiTest, OverlappingPanelsTakeTurnsOnTop)
{
    Load(R"(Item {
        Panel { id: a; objectName: "A"; depth: 3; width: 10; height: 10; UIZDepthSort { id: sa; panel: a; possibleCollisionElements: [sa, sb] } }
        Panel { id: b; objectName: "B"; depth: 3; width: 10; height: 10; UIZDepthSort { id: sb; panel: b; possibleCollisionElements: [sa, sb] } } })");
    auto& a = Find<Panel>("A");
    auto& b = Find<Panel>("B");
    Find<UIZDepthSort>("A").Sort();
    EXPECT_EQ(a.Depth(), 4);
    Find<UIZDepthSort>("B").Sort();
    EXPECT_EQ(b.Depth(), 4);
    EXPECT_EQ(a.Depth(), 3) << "the lower one swaps depths with the other";
}

} // namespace
} // namespace orbisk::test
