/*
 * Pins down the exact results of the text helpers, the hierarchy walkers and the component copy.
 * The string cases are plain tests without a scene, while the last two load markup and compare
 * objects by name, order or owner.
 */
#include "ui/controls/layout_helpers.h"
#include "ui/extensions/component_extensions.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/extensions/strings_extensions.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

TEST(StringsExtensions, ExplodesAtSeparators)
{
    // A space becomes a piece of its own, but a comma stays attached to the word before it. A
    // separator at the very end leaves an empty last piece.
    EXPECT_THAT(Explode("ab cd,ef", " ,"), ElementsAre("ab", " ", "cd,", "ef"));
    EXPECT_THAT(Explode("ab,", ","), ElementsAre("ab,", ""));
}

TEST(StringsExtensions, WrapsWords)
{
    // A word that is too long is cut so that the hyphen fits in the width: three letters and "-"
    // make 4.
    EXPECT_EQ(WordWrap("abcdefgh", 4), "abc-\ndef-\ngh");
    EXPECT_EQ(WordWrap("one two three", 8), "one two \nthree");
    // Width is counted in characters, not bytes: the six Cyrillic letters and the space make
    // exactly 7.
    EXPECT_EQ(WordWrap("привіт світ", 7), "привіт \nсвіт");
    // A width of 1 has no room for a letter and a hyphen, so it is refused.
    EXPECT_THROW(WordWrap("abc", 1), std::invalid_argument);
}

TEST(StringsExtensions, SplitsCamelCase)
{
    // A run of capitals stays together except for its last letter, which starts the next word:
    // "HTTPS" followed by "erver" gives "HTTP Server".
    EXPECT_EQ(SplitCamelCase("HTTPServerError"), "HTTP Server Error");
    EXPECT_EQ(SplitCamelCase("showMainMenu"), "show Main Menu");
}

TEST(StringsExtensions, FindsTheLongestCommonRun)
{
    EXPECT_EQ(LongestCommonSubsequence("xabcy", "zabcw"), (CommonRun{3, 1, 1}));
    // With no match the length is 0, but the positions are 1, 1 for two non-empty inputs and 0, 0
    // when one is empty, so positions mean something only beside a non-zero length.
    EXPECT_EQ(LongestCommonSubsequence("abc", "xyz"), (CommonRun{0, 1, 1}));
    EXPECT_EQ(LongestCommonSubsequence("", "xyz"), (CommonRun{0, 0, 0}));
    // Shows the field order: length 2, start 2 in the first sequence, start 1 in the second.
    EXPECT_EQ(LongestCommonSubsequence(std::vector{1, 2, 3, 4}, std::vector{9, 3, 4}), (CommonRun{2, 2, 1}));
}

TEST_F(UiTest, WalksTheHierarchyDepthFirst)
{
    auto& root = Load(R"(SceneObject { objectName: "Root"
        SceneObject { objectName: "A"; active: false; SceneObject { objectName: "A1" } }
        SceneObject { objectName: "B" } })");
    const auto names = [](const std::vector<SceneObject*>& objects) {
        std::vector<std::string> found;
        for (const SceneObject* object : objects)
            found.push_back(object->Name());
        return found;
    };
    auto& top = *root.Children().front();
    // Passing false keeps inactive objects in the result: A is switched off, yet it and its child
    // are listed.
    EXPECT_THAT(names(GetAllChildren(top, false)), ElementsAre("A", "A1", "B"));
    SceneObject* a1 = GetChild(top, "A1");
    ASSERT_NE(a1, nullptr);
    // Passing true includes the object itself. A superset is enough because the scene may have
    // further ancestors above Root.
    EXPECT_THAT(names(Parents(*a1, true)), testing::IsSupersetOf({"A1", "A", "Root"}));
    EXPECT_EQ(GetChild(top, "Root"), nullptr) << "the object itself is not its own child";
    SetLayerRecursively(top, 5);
    EXPECT_EQ(a1->cameraLayer, 5);

    auto spread = std::make_shared<SceneObjectList>();
    // The task fills the shared list over several frames, so time has to run before the list is
    // read.
    top.StartTask(GetAllChildrenListAsync(&top, spread, &top, false));
    RunFor(1s);
    std::vector<SceneObject*> collected;
    for (SceneObject* object : *spread)
        collected.push_back(object);
    EXPECT_THAT(names(collected), ElementsAre("A", "A1", "B")) << "the same order, spread over frames";
}

TEST_F(UiTest, CopiesAComponentWithItsAuthoredValues)
{
    Load(R"(SceneObject { objectName: "From"; UIZDepthSort { collisionRadius: 12 } }
            SceneObject { objectName: "To" })");
    const auto& source = Find<UIZDepthSort>("From");
    auto& copy = CopyComponent(source, Find<SceneObject>("To"));
    EXPECT_EQ(copy.CollisionRadius, 12);
    EXPECT_EQ(&copy.Object(), &Find<SceneObject>("To"));
    // Same object, but seen through its base type; the copy needs the concrete static type and
    // throws without it.
    const Component& asBase = source;
    EXPECT_THROW(CopyComponent(asBase, Find<SceneObject>("To")), std::invalid_argument);
}

} // namespace
} // namespace orbisk::test
