/*
 * Checks where the replies of a dialogue wheel are placed, given their order and position codes.
 * Each layout case fills the positions, lets TryPrioritise settle them and then asks for the place
 * of each reply. A separate test covers the parsing of orders and codes.
 */
#include "app_services/dialogue/wheel/wheel_layout.h"

#include <gmock/gmock.h>

namespace orbisk::test {
namespace {

using testing::ElementsAreArray;

// The default order equals the value that ParseReplyOrder gives when there is no usable order.
struct Reply {
    float order = 1000;
    std::string code;
};

struct LayoutCase {
    const char* name;
    std::vector<Reply> replies;
    std::vector<WheelPlace> places;
};

using enum WheelPlace;

class WheelLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(WheelLayoutTest, PlacesTheReplies)
{
    WheelPositions positions;
    // Only as many positions are filled as there are replies; the others keep their defaults.
    for (std::size_t i = 0; i < GetParam().replies.size(); ++i)
        positions[i] = {true, GetParam().replies[i].order, ParseReplyPosition(GetParam().replies[i].code), ""};
    TryPrioritise(positions);
    std::vector<WheelPlace> places;
    // Places are listed by reply index and not by order. In FiveByOrder the first reply has order
    // 5 and so gets the last place, BottomRight.
    for (std::size_t i = 0; i < GetParam().replies.size(); ++i)
        places.push_back(PlaceOf(positions, i));
    EXPECT_THAT(places, ElementsAreArray(GetParam().places));
}

// Codes are wishes unless they end in "!". A lone "TL" is moved to CentralLeft, while a lone "bl!"
// stays at BottomLeft. When two replies want the top centre, the one with the lower order gets it
// and the other moves to the side.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelLayoutTest,
    testing::Values(
        LayoutCase{"One", {{1, ""}}, {TopCentral}}, LayoutCase{"Two", {{1, ""}, {2, ""}}, {CentralLeft, CentralRight}},
        LayoutCase{"Three", {{1, ""}, {2, ""}, {3, ""}}, {CentralLeft, TopCentral, CentralRight}},
        LayoutCase{"Four", {{1, ""}, {2, ""}, {3, ""}, {4, ""}}, {BottomLeft, TopLeft, TopRight, BottomRight}},
        LayoutCase{"FiveByOrder",
                   {{5, ""}, {4, ""}, {3, ""}, {2, ""}, {1, ""}},
                   {BottomRight, TopRight, TopCentral, TopLeft, BottomLeft}},
        LayoutCase{"TwoTopCentres", {{1, "tc"}, {2, "T"}}, {TopCentral, CentralLeft}},
        LayoutCase{"TwoLefts", {{1, "l"}, {2, "l"}}, {BottomLeft, TopLeft}},
        LayoutCase{"ForcedIsNeverCentred", {{1, "bl!"}}, {BottomLeft}},
        LayoutCase{"LoneLeftIsCentred", {{1, "TL"}}, {CentralLeft}},
        LayoutCase{"RightAmongOthers", {{1, ""}, {2, "r"}, {3, ""}}, {CentralLeft, CentralRight, TopCentral}},
        // Two replies forced to one slot would stand on each other: the second is placed as if unforced.
        LayoutCase{"TwiceForcedBottomLeft", {{1, "bl!"}, {2, "bl!"}}, {BottomLeft, TopLeft}}),
    [](const auto& info) { return info.param.name; });

TEST(WheelLayout, ReadsOrdersAndCodes)
{
    const std::string zero = "0", negative = "-2", text = "abc", half = "2.5";
    bool failed = false;
    // No order, zero, a negative number and plain text all give 1000. The failure flag is
    // optional, and fractions such as 2.5 are kept.
    EXPECT_EQ(ParseReplyOrder(nullptr), 1000);
    EXPECT_EQ(ParseReplyOrder(&zero), 1000);
    EXPECT_EQ(ParseReplyOrder(&negative), 1000);
    EXPECT_EQ(ParseReplyOrder(&text, &failed), 1000);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ParseReplyOrder(&half), 2.5F);
    // The top centre cannot be forced: "t!" loses its mark and becomes "tc", while "TL!" keeps it.
    EXPECT_EQ(ParseReplyPosition("t!"), "tc");
    EXPECT_EQ(ParseReplyPosition("TL!"), "tl!");
    EXPECT_THROW(ParseReplyPosition("middle"), std::invalid_argument);
}

} // namespace
} // namespace orbisk::test
