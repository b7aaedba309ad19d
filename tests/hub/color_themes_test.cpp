#include "hub/shell/themes/color_manager.h"
#include "platform/errors.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

class ColorThemesTest : public SceneTest {
protected:
    ColorThemesTest() { Load("ColorManager {}"); }

    static ColorManager& Colors() { return *ColorManager::Instance(); }
    static QColor MainOf(int id) { return Colors().GetColorItemByID(id).main_color; }
};

TEST_F(ColorThemesTest, AnIdWithoutAThemeGetsTheDefaultOne)
{
    const ColorItem& blue = Colors().GetColorItemByID(-15);
    EXPECT_EQ(blue.sub_icon_2_color.Color(), QColor(20, 120, 255));
    EXPECT_EQ(blue.sub_color.Color(), QColor(120, 180, 255));
    EXPECT_EQ(blue.main_label_1_color.Color(), QColor(0, 0, 0, 160));

    EXPECT_TRUE(Colors().GetColorItemByID(-16).is_default);
    EXPECT_EQ(MainOf(-16), QColor(130, 130, 130));
    EXPECT_FALSE(Colors().GetColorItemByID(1).is_default);
}

TEST_F(ColorThemesTest, TheDocumentReplacesTheThemesOnlyIfAllOfItIsSound)
{
    Json document = Colors().Serialize();
    EXPECT_THAT(WriteJson(document),
                testing::StartsWith(R"({"sv":0,"Content":[{"sv":0,"Id":0,"ColorItem":{"sv":0,)"
                                    R"("Main":{"sv":0,"R":130,"G":130,"B":130,"A":255},"MainSelect":)"));
    Colors().Deserialize(document);
    EXPECT_EQ(Colors().Serialize(), document);

    auto& entries = document.at("Content").as_array();
    entries[2].at("ColorItem").at("Main").at("R") = 256 + 7;
    Colors().Deserialize(document, 1);
    entries.push_back(entries[0]);
    EXPECT_THROW(Colors().Deserialize(document), ArgumentError);
    EXPECT_EQ(MainOf(-10), QColor(255, 50, 50));

    entries.pop_back();
    Colors().Deserialize(document);
    EXPECT_EQ(MainOf(-10), QColor(7, 50, 50));
}

} // namespace
} // namespace orbisk::test
