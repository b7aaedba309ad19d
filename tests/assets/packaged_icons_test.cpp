/*
 * Checks the icon atlas that comes with the build, first straight from its bundle file and then as
 * the running client gets it. The client's content path is pointed at the same built content, and
 * the demo school offers a newer build of the atlas. Comparing one picture from both atlases tells
 * which build the client took, and the server's list of requests tells how often it was
 * downloaded.
 */
#include "assets/bundles/asset_bundle.h"
#include "platform/storage/files.h"
#include "scene/pictures/sprite_atlas.h"

#include "assets/provider/assets_provider.h"
#include "assets/provider/bundled_assets_loader.h"
#include "platform/identity/uri.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/settings.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

// ORBISK_BUILT_CONTENT must be defined by the build as a path. DemoIconsTest hands the same root
// to the settings.
const std::filesystem::path PACKAGED = std::filesystem::path(ORBISK_BUILT_CONTENT) / "bundles_storage/bundles";

// Reads the bundle file without the provider, so a downloaded build can't take its place. An asset
// that is missing or of another type fails the cast and gives null. The shared pointer keeps the
// atlas alive after the local bundle is gone.
std::shared_ptr<const SpriteAtlas> PackagedIcons()
{
    AssetBundle bundle(BundleArchive::Read(ReadFile(PACKAGED / "standalonewindows/a_icons_sd")));
    const auto atlas = std::dynamic_pointer_cast<AtlasAsset>(bundle.LoadAsset("a_icons_sd"));
    return atlas ? atlas->Value() : nullptr;
}

/// The build's own icon atlas holds a picture for every icon name of the demo school's subjects and rewards.
class PackagedIconsTest : public RuntimeTest {};

TEST_F(PackagedIconsTest, HoldsEveryIconThatTheSchoolNames)
{
    const auto atlas = PackagedIcons();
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
        // An unknown name gives null, so the assertion must come before the width is read. It ends
        // the test at the first missing icon.
        const AtlasSprite* sprite = atlas->Find(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->image.width(), 128) << name;
    }
}

TEST_F(PackagedIconsTest, ComesWithItsManifestAndBuildTime)
{
    // The line breaks on both sides make this match a whole line, so an atlas that came to depend
    // on another bundle would fail here.
    EXPECT_THAT(ReadFile(PACKAGED / "standalonewindows/a_icons_sd.manifest"),
                testing::HasSubstr("\nDependencies: []\n"));
    // MatchesRegex has to fit the whole text: digits and one line break, nothing else.
    EXPECT_THAT(ReadFile(PACKAGED / "bundles_build_time.txt"), testing::MatchesRegex("[0-9]+\n"));
}

/// The built application's package against the demo school, which offers a newer build of the icon atlas.
class DemoIconsTest : public WithScene<ProfileTest> {
protected:
    void ProvideServices() override
    {
        // The order counts: the base sets up its services, then the content path is changed, and
        // AppPaths is reset last so that it keeps nothing from the former path.
        ProfileTest::ProvideServices();
        Settings::Instance().Set("paths.content", ORBISK_BUILT_CONTENT);
        Runtime::Reset<AppPaths>();
    }

    // Loads a scene with just a provider and runs until the callback has delivered the atlas. If
    // it doesn't come, the failure is recorded but the test goes on, so callers check for null.
    std::shared_ptr<const SpriteAtlas> Icons()
    {
        SceneDriver::Load("AssetsProvider {}");
        std::shared_ptr<const SpriteAtlas> icons;
        Find<AssetsProvider>().GetAssetByName<AtlasAsset>(
            "a_icons_sd", {this, [&](const std::shared_ptr<AtlasAsset>& atlas) { icons = atlas->Value(); }});
        EXPECT_TRUE(RunUntil([&] { return icons != nullptr; }));
        return icons;
    }
};

TEST_F(DemoIconsTest, TakesTheSchoolsNewerBuildAfterSignInAndDownloadsItOnce)
{
    SignIn();
    const auto newer = Icons();
    ASSERT_TRUE(newer && newer->Find("000_default"));
    const QImage packaged = PackagedIcons()->Find("000_default")->image;
    // QImage compares contents, not identity, so two loads of the same build would count as equal.
    EXPECT_NE(newer->Find("000_default")->image, packaged) << "the school's build draws its default icon otherwise";
    ASSERT_EQ(BundledAssetsLoader::Instance().BundlesList->size(), 1U);
    // Copied before the restart, so that the address doesn't depend on the loader's list
    // afterwards.
    const std::string download = BundledAssetsLoader::Instance().BundlesList->front().Uri;

    RestartClient();
    SignIn();
    // The second run gets its icons too, yet the server still counts one request for the bundle,
    // so the first download was used again.
    EXPECT_TRUE(Icons());
    EXPECT_EQ(Server().Requests(Uri(download).Path()).size(), 1U);
}

} // namespace
} // namespace orbisk::test
