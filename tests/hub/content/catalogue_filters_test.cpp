/*
 * Covers the catalogue's filtering from the condition on an entry to the selector that picks its
 * value. Subjects and entries are built in memory, wrapped in previews and checked against
 * conditions, while badge text, address checks and list placement are tried as static functions.
 * The last test loads a real selector manager and picks rows in it, since the shop category
 * filters act on each other through that shared instance.
 */
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/catalogue_entries.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "support/core/envelopes.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;

class CatalogueFiltersTest : public SceneTest {
protected:
    CatalogueFiltersTest()
    {
        // Members are initialised before this body runs, so the three subjects exist by the time
        // the first is linked to its family by id.
        for (const auto& subject : {root, child, grandchild})
            subject->Link();
    }

    ComplexCondition BySubject(ComparisonType comparison = ComparisonType::Contains) const
    {
        // The condition carries the subject itself rather than its id, and always the root, so the
        // rows below vary just the entry.
        return {{FilterFlagType::Custom1, comparison, root}};
    }

    StudySubjectPayload::Ptr root = Subject(1);
    StudySubjectPayload::Ptr child = Subject(2, {1});
    StudySubjectPayload::Ptr grandchild = Subject(3, {2});
};

TEST_F(CatalogueFiltersTest, AnEntryPassesForTheSubjectOrADirectChildOfIt)
{
    struct Row {
        std::vector<StudySubjectPayload::Ptr> subjects;
        bool passes;
    };
    // Only one generation down counts: subject 2 names 1 as its parent and passes, while 3 names 2
    // and fails. An entry with no subjects fails too.
    const std::vector<Row> rows{{{root}, true}, {{child}, true}, {{grandchild}, false}, {{}, false}};
    for (const Row& row : rows) {
        const auto preview = TemplateGamePreview::Make(Entry(row.subjects));
        EXPECT_EQ(preview->Check(BySubject()), row.passes) << row.subjects.size();
        // A condition with nothing in it lets the entry through, even one without subjects.
        EXPECT_TRUE(preview->Check({}));
    }
    // The same entry passes with Contains, so the comparison type alone turns the answer.
    EXPECT_FALSE(TemplateGamePreview::Make(Entry({root}))->Check(BySubject(ComparisonType::Equal)));
}

TEST_F(CatalogueFiltersTest, TheExperienceBadgeShowsTheTargetOrNoLimit)
{
    // With the flag set the target of 40 gives way to the fixed "99+"; the first number stays as
    // it is.
    EXPECT_EQ(GameItemBase::ExperienceText(12, 40, true), "12/99+");
    EXPECT_EQ(GameItemBase::ExperienceText(12, 40, false), "12/40");
    EXPECT_EQ(GameItemBase::ExperienceText(0, 0, false), "0/0");
}

TEST_F(CatalogueFiltersTest, OnlyWebAddressesOfTheServerAreOpened)
{
    EXPECT_TRUE(DescriptionGameInfoPanelUI::IsWebAddress("https://store.test/atlas"));
    EXPECT_TRUE(DescriptionGameInfoPanelUI::IsWebAddress("http://school.test/atlas.apk.html"));
    // The scheme has to stand at the very start: a bare host and an address after a space are both
    // refused.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "store.test", " https://a.test"})
        EXPECT_FALSE(DescriptionGameInfoPanelUI::IsWebAddress(url)) << url;
}

TEST_F(CatalogueFiltersTest, AListOpensAtItsLabelAndStaysOnTheScreen)
{
    struct Row {
        QSizeF screen;
        QRectF widget;
        float left, right, top, bottom;
    };
    // The list is 400 wide, 50 a row, in the UI's units in either orientation; the widget's top left corner (y up) is
    // where it starts.
    const QSizeF landscape(1280, 720);
    const QSizeF portrait(720, 1280);
    // Anchors are fractions of the screen, so the same 400 units are 400/1280 in landscape and
    // 400/720 in portrait.
    const float width = 400.0F / 1280;
    const std::vector<Row> rows{
        {landscape, {100, 600, 200, 40}, 100.0F / 1280, 500.0F / 1280, 640.0F / 720, 490.0F / 720},
        {landscape, {-50, 600, 80, 40}, 0, width, 640.0F / 720, 490.0F / 720},
        {landscape, {1200, 600, 60, 40}, 1 - width, 1, 640.0F / 720, 490.0F / 720},
        // Near the bottom edge it is lifted to stay whole.
        {landscape, {100, 20, 200, 40}, 100.0F / 1280, 500.0F / 1280, 150.0F / 720, 0},
        // In portrait neither wider nor taller a row than in landscape.
        {portrait, {16, 1130, 260, 50}, 16.0F / 720, 416.0F / 720, 1180.0F / 1280, 1030.0F / 1280},
        // Under a button wider than the list it keeps its width.
        {portrait, {16, 1130, 688, 50}, 16.0F / 720, 416.0F / 720, 1180.0F / 1280, 1030.0F / 1280},
        {portrait, {-10, 1130, 800, 50}, 0, 400.0F / 720, 1180.0F / 1280, 1030.0F / 1280},
    };
    for (const Row& row : rows) {
        // Three rows make 150 units. For the first case the list hangs from the widget's top edge,
        // 600 + 40 = 640, and ends at 640 - 150 = 490. In the fourth that top edge is 60, too low
        // for 150, so the list is raised to run from 150 to 0.
        const auto preset = FilterForOmniSelectorManager::Place(row.widget, row.screen, 3);
        EXPECT_NEAR(preset.LeftAnchorPointOffset, row.left, 1e-5) << row.widget.x();
        EXPECT_NEAR(preset.RightAnchorPointOffset, row.right, 1e-5) << row.widget.x();
        EXPECT_NEAR(preset.TopAnchorPointOffset, row.top, 1e-5) << row.widget.y();
        EXPECT_NEAR(preset.BottomAnchorPointOffset, row.bottom, 1e-5) << row.widget.y();
    }
    // More rows than the screen holds: the list covers it, and scrolls.
    const auto tall = FilterForOmniSelectorManager::Place({16, 1130, 260, 50}, portrait, 40);
    // Forty rows need 2000 units where the screen has 1280, so both anchors stop at the screen's
    // edges.
    EXPECT_NEAR(tall.TopAnchorPointOffset, 1, 1e-5);
    EXPECT_NEAR(tall.BottomAnchorPointOffset, 0, 1e-5);
}

TEST_F(CatalogueFiltersTest, APickOfTheFirstShopCategorySendsTheOthersBackToAll)
{
    Load("SceneObject { LabelLocalizerBoss { globalGetKey: true } FilterForOmniSelectorManager {} }");
    auto& filters = *FilterForOmniSelectorManager::Instance();
    filters.item_shop_category_1_filter.SetValue("character");
    filters.item_shop_category_2_filter.SetValue("head");
    filters.item_shop_category_3_filter.SetValue("nose");
    // Setting a value doesn't fill the list; it stays empty until the localization is updated.
    EXPECT_EQ(filters.item_shop_category_2_filter.GetListCount(), 0);
    filters.item_shop_category_2_filter.UpdateLocalization();
    EXPECT_EQ(filters.item_shop_category_2_filter.GetListCount(), 5);

    int told = 0;
    Owner owner;
    filters.item_shop_category_1_filter.CreateHideOmniSelector();
    auto rows = filters.item_shop_category_1_filter.GenerateSelectorList();
    ASSERT_EQ(rows.size(), 3U);
    SelectorItem row;
    // Row 2, the last of the three, is the one whose value is "colors".
    row.MyData = rows[2];
    filters.item_shop_category_1_filter.CreateOmniSelector(*filters.Object().parentItem(),
                                                           {&owner, [&](SelectorItem&) { ++told; }});
    filters.item_shop_category_1_filter.OnItemSelected(row);

    EXPECT_EQ(filters.item_shop_category_1_filter.GetCurrentValue(), "colors");
    // Filters 2 and 3 held "head" and "nose", which belonged to the previous first category.
    EXPECT_EQ(filters.item_shop_category_2_filter.GetCurrentValue(), "all");
    EXPECT_EQ(filters.item_shop_category_3_filter.GetCurrentValue(), "all");
    // The callback hears the pick itself once; sending the two other filters back adds no calls.
    EXPECT_EQ(told, 1);
    // The same value again tells nobody.
    row.MyData = filters.item_shop_category_1_filter.GenerateSelectorList()[2];
    filters.item_shop_category_1_filter.OnItemSelected(row);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace orbisk::test
