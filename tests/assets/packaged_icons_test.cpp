#include "assets/bundles/asset_bundle.h"
#include "platform/storage/files.h"
#include "scene/pictures/sprite_atlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

const std::filesystem::path PACKAGED = std::filesystem::path(ORBISK_BUILT_CONTENT) / "bundles_storage/bundles";

/// The build's own icon atlas holds a picture for every icon name of the demo school's subjects and rewards.
TEST(PackagedIconsTest, HoldsEveryIconThatTheSchoolNames)
{
    AssetBundle bundle(BundleArchive::Read(ReadFile(PACKAGED / "standalonewindows/a_icons_sd")));
    const auto atlas = std::dynamic_pointer_cast<AtlasAsset>(bundle.LoadAsset("a_icons_sd"));
    ASSERT_TRUE(atlas);
    for (const char* name : {"000_default",
                             "coins",
                             "gift",
                             "translate",
                             "bank",
                             "palette",
                             "leaf",
                             "planet",
                             "math-operations",
                             "cpu",
                             "pen-nib",
                             "chats",
                             "book-open",
                             "books",
                             "castle-turret",
                             "scales",
                             "music-notes",
                             "paint-brush",
                             "tree",
                             "plant",
                             "flask",
                             "globe-hemisphere-east",
                             "moon-stars",
                             "calculator",
                             "shapes",
                             "function",
                             "code",
                             "puzzle-piece"}) {
        const AtlasSprite* sprite = atlas->Value()->Find(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->image.width(), 128) << name;
    }
}

TEST(PackagedIconsTest, ComesWithItsManifestAndBuildTime)
{
    EXPECT_THAT(ReadFile(PACKAGED / "standalonewindows/a_icons_sd.manifest"),
                testing::HasSubstr("\nDependencies: []\n"));
    EXPECT_THAT(ReadFile(PACKAGED / "bundles_build_time.txt"), testing::MatchesRegex("[0-9]+\n"));
}

} // namespace
} // namespace orbisk::test
