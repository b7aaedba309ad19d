/*
 * Looks up themes by id and sends the whole set through JSON, working on the one ColorManager that
 * the fixture's scene creates. Lookups return references, so the tests can compare identity as
 * well as looks. The round trip runs first, then documents that must leave the themes alone, then
 * one that replaces them.
 */
#include "hub/shell/themes/color_manager.h"
#include "platform/errors.h"
#include "support/scene/scene_test.h"

#include <limits>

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
    const std::string neutralGrey = WriteJson(Colors().GetColorItemByID(0).Serialize());
    // The ids lie next to real ones, in gaps between them and at both ends of int, where
    // arithmetic on the id could overflow.
    for (const int id : {-16, -9, -1, 2, 5, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        const ColorItem& theme = Colors().GetColorItemByID(id);
        EXPECT_TRUE(theme.is_default) << id;
        EXPECT_EQ(theme.main_color.Color(), QColor(130, 130, 130)) << id;
        EXPECT_EQ(theme.sub_color.Color(), QColor(200, 200, 200)) << id;
        EXPECT_EQ(WriteJson(theme.Serialize()), neutralGrey) << id;
    }

    // The second neutral theme looks the same but is a theme of its own.
    const ColorItem& one = Colors().GetColorItemByID(1);
    EXPECT_FALSE(one.is_default);
    EXPECT_EQ(WriteJson(one.Serialize()), neutralGrey);
    EXPECT_NE(&one, &Colors().GetColorItemByID(-16));

    // A subject's theme is not the default, whichever ids around it lack one.
    EXPECT_FALSE(Colors().GetColorItemByID(-15).is_default);
    EXPECT_EQ(MainOf(-15), QColor(20, 120, 255));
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
    // A channel keeps its low byte: 263 is read back as 7 below.
    entries[2].at("ColorItem").at("Main").at("R") = 256 + 7;
    Colors().Deserialize(document, 1);
    // A second entry with an id already present makes the document throw.
    entries.push_back(entries[0]);
    EXPECT_THROW(Colors().Deserialize(document), ArgumentError);
    // Still the old red, so neither the call with 1 nor the one that threw applied the edited
    // entry.
    EXPECT_EQ(MainOf(-10), QColor(255, 50, 50));

    entries.pop_back();
    Colors().Deserialize(document);
    EXPECT_EQ(MainOf(-10), QColor(7, 50, 50));
}

} // namespace
} // namespace orbisk::test
