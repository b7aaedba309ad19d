/*
 * Checks where the drop-down list is placed, how its rows are filled and how long a text measures.
 * Placement is a pure function of rectangles, while the fills run on a loaded scene whose ids hand
 * the selector its panel, grid, arrows and row template. The rows made by the last fill also
 * supply the label for the measuring checks.
 */
#include "hub/content/selector/omni_selector.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "support/scene/scene_test.h"

#include <QFontMetricsF>

namespace orbisk::test {
namespace {

class OmniSelectorTest : public SceneTest {};

TEST_F(OmniSelectorTest, TheFitPlacementDropsFromTheTargetsTopOrOpensUpwardWithoutRoom)
{
    struct Row {
        QRectF target;
        QRectF list;
    };
    // A list of 200 by 153 against a target 300 wide, on a screen 720 high; its right edge 3 inside the target's.
    const std::vector<Row> rows{
        {{100, 100, 300, 40}, {QPointF(200, 100), QPointF(397, 253)}},
        {{100, 567, 300, 40}, {QPointF(200, 567), QPointF(397, 720)}},
        {{100, 600, 300, 40}, {QPointF(200, 447), QPointF(397, 600)}},
    };
    // Here y grows downward. The target's right edge is 400, so the list spans 400 - 200 = 200 to
    // 400 - 3 = 397. From 567 it ends at 567 + 153 = 720 and just fits; from 600 it would end at
    // 753, so it opens upward, from 447 to 600.
    for (const Row& row : rows)
        EXPECT_EQ(OmniSelector::FitTopRight(row.target, {200, 153}, 720), row.list) << row.target.top();
}

TEST_F(OmniSelectorTest, TheUntypedFillAddsRowsAndTheArrowsFollowTheSwitch)
{
    Load(R"(SceneObject {
        width: 1280; height: 720
        OmniSelector {
            selectorScrollPanel: list; selectorScrollView: scroll; selectorGrid: rows
            upperScrollArrow: up; lowerScrollArrow: down
            rowTemplate: Label { id: rowLabel; SelectorItem { label: rowLabel } }
        }
        SceneObject { id: list; ScrollView { id: scroll; Table { id: rows } } }
        Sprite { id: up } Sprite { id: down }
    })");
    OmniSelector& selector = *OmniSelector::Instance();
    const auto rows = [](std::initializer_list<const char*> texts) {
        std::vector<std::shared_ptr<SelectorItemData>> made;
        for (const char* text : texts) {
            made.push_back(std::make_shared<SelectorItemData>());
            made.back()->ItemText = text;
        }
        return made;
    };
    selector.CreateUntyped({.IsArrowsEnabled = true}, rows({"one", "two"}));
    // A second untyped fill keeps the two rows already there, so "three" lands at index 2.
    selector.CreateUntyped({.IsArrowsEnabled = true}, rows({"three"}));
    ASSERT_EQ(selector.Items().size(), 3U);
    EXPECT_EQ(selector.Items()[2]->MyData->ItemText, "three");
    EXPECT_TRUE(selector.UpperScrollArrow->IsActive());

    // The typed fill starts afresh; without the switch the arrows go.
    selector.Create({}, rows({"four"}));
    ASSERT_EQ(selector.Items().size(), 1U);
    EXPECT_FALSE(selector.UpperScrollArrow->IsActive());
    EXPECT_FALSE(selector.LowerScrollArrow->IsActive());

    // The advances of the characters, one by one, in the row's font.
    const Label& label = *selector.Items()[0]->label;
    const QFontMetricsF metrics(label.Font());
    // Fractions are cut once, after the sum; cutting each advance first could give a smaller
    // number.
    EXPECT_EQ(OmniSelector::CalculateLengthOfMessage("Ab", label),
              static_cast<int>(metrics.horizontalAdvance('A') + metrics.horizontalAdvance('b')));
    EXPECT_EQ(OmniSelector::CalculateLengthOfMessage("", label), 0);
}

} // namespace
} // namespace orbisk::test
