/*
 * Loads assets by name from bundles packaged in a temporary content folder and checks what reaches
 * the success and failure callbacks. A test lays out bundles and manifests with Package, asks with
 * Ask and runs frames until Ended reports an answer, which the callbacks have put into texts or
 * failures. LoadedBundles shows which bundles were loaded and in what order, and the log shows why
 * something was refused.
 */
#include "assets/bundles/asset_bundle.h"
#include "assets/provider/assets_provider.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A provider over a package folder of its own, where each test lays out the bundles it needs.
class AssetsProviderTest : public SceneTest {
protected:
    // The order matters: AppPaths is reset after the content path is set, so that it picks the new
    // path up, and the provider is loaded only then.
    AssetsProviderTest()
    {
        Settings::Instance().Set("paths.content", (TempPath() / "content").string());
        Runtime::Reset<AppPaths>();
        Load("AssetsProvider { objectName: \"Provider\" }");
        provider = &Find<AssetsProvider>();
    }

    /// A packaged bundle, and its manifest unless that is null.
    void Package(const std::string& name, BundleArchive::Entries entries, const char* manifest = "Dependencies: []\n")
    {
        const auto path = TempPath() / "content/bundles_storage/bundles/standalonewindows" / name;
        WriteFileAtomically(path, BundleArchive{name, std::move(entries)}.Write());
        if (manifest)
            WriteFileAtomically(path.string() + ".manifest", std::string(manifest));
    }

    /// Asks for a text asset and records what comes back.
    TaskHandle Ask(const std::string& name)
    {
        return provider->GetAssetByName<TextAsset>(
            name, {this, [this](const std::shared_ptr<TextAsset>& asset) { texts.push_back(asset); }},
            {this, [this](const std::string& failed) { failures.push_back(failed); }});
    }

    // True at once if an earlier answer is still in the lists, so tests that loop clear the
    // failures before each request.
    bool Ended()
    {
        return RunUntil([this] { return texts.size() + failures.size() > 0; });
    }

    // Keeps the order of LoadedBundles, in which a dependency stands before the bundle that needs
    // it.
    std::vector<std::string> LoadedNames() const
    {
        std::vector<std::string> names;
        for (const auto& bundle : LoadedBundles::Instance().All())
            names.push_back(bundle->Name());
        return names;
    }

    AssetsProvider* provider = nullptr;
    std::vector<std::shared_ptr<TextAsset>> texts;
    std::vector<std::string> failures;
};

TEST_F(AssetsProviderTest, LoadsAPackagedAssetAndThenHandsItOutAtOnce)
{
    Package("notes", {{"texts/notes.txt", "remember"}});
    Ask("notes");
    EXPECT_TRUE(texts.empty()) << "a bundle loads over frames";
    ASSERT_TRUE(Ended());
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0]->Value(), "remember");

    // No frame runs between this request and the check, so the answer can come only from the
    // cache.
    Ask("notes");
    ASSERT_EQ(texts.size(), 2U) << "a cached asset arrives inside the call";
    EXPECT_EQ(texts[1], texts[0]);
}

TEST_F(AssetsProviderTest, FindsABundleWhateverTheCaseButCachesByExactName)
{
    Package("notes", {{"notes.txt", "remember"}});
    Ask("notes");
    ASSERT_TRUE(Ended());
    // The bundle file is found in spite of the capitals, but the request takes frames again before
    // it yields the asset already loaded.
    Ask("NOTES");
    EXPECT_EQ(texts.size(), 1U) << "the asset is not cached under the other case, so it loads again";
    ASSERT_TRUE(RunUntil([this] { return texts.size() == 2; }));
    EXPECT_EQ(texts[1], texts[0]) << "the same object";
}

TEST_F(AssetsProviderTest, FailsAtOnceWithoutANameOrASuccessCallback)
{
    // Both requests are refused inside the call. No bundle is packaged in this test, so the second
    // one fails for its missing success callback and not after a search.
    EXPECT_FALSE(Ask("").IsRunning());
    EXPECT_FALSE(provider
                     ->GetAssetByName<TextAsset>("notes", {},
                                                 {this, [this](const std::string& name) { failures.push_back(name); }})
                     .IsRunning());
    EXPECT_THAT(failures, ElementsAre("", "notes"));
    EXPECT_TRUE(Log().Contains("Name cannot be null or empty!"));
    EXPECT_TRUE(Log().Contains("Error loading 'notes'. Success delegate cannot be null!"));
    EXPECT_FALSE(provider->GetAssetByName<TextAsset>("", {this, [](const auto&) {}}).IsRunning())
        << "without a failure callback it only logs";
}

TEST_F(AssetsProviderTest, ReportsAMissingBundleOrAssetWithTheNameAsAskedFor)
{
    // The bundle "notes" exists but holds no asset of that name, while "Missing" has no bundle at
    // all. The callback gets just the name in both cases; only the log tells them apart.
    Package("notes", {{"other.txt", "x"}});
    for (const char* name : {"Missing", "notes"}) {
        failures.clear();
        Ask(name);
        ASSERT_TRUE(Ended());
        EXPECT_THAT(failures, ElementsAre(name));
    }
    EXPECT_TRUE(Log().Contains("Failed to load bundle Missing!"));
    EXPECT_TRUE(Log().Contains("Fail to find asset with name 'notes'"));
}

TEST_F(AssetsProviderTest, RefusesAnAssetOfAnotherType)
{
    Package("picture", {{"picture.txt", "not a picture"}});
    std::vector<std::string> failed;
    // The bundle loads and the name matches, but the content is a text. The success callback must
    // not run at all, not even with a null asset.
    provider->GetAssetByName<TextureAsset>("picture", {this, [](const auto&) { ADD_FAILURE(); }},
                                           {this, [&](const std::string& name) { failed.push_back(name); }});
    ASSERT_TRUE(RunUntil([&] { return !failed.empty(); }));
    EXPECT_TRUE(Log().Contains("Could not convert asset 'picture' to type ValueAsset<QImage>"));
}

TEST_F(AssetsProviderTest, LoadsPackagedDependenciesFirst)
{
    // The manifest has Windows line ends and gives the dependency as a path, of which only the
    // last part, "base", names the bundle.
    Package("main", {{"main.txt", "m"}},
            "ManifestFileVersion: 0\r\nDependencies:\r\n- bundles/standalonewindows/base\r\n");
    Package("base", {{"base.txt", "b"}}, nullptr);
    Ask("main");
    ASSERT_TRUE(Ended());
    EXPECT_EQ(texts.size(), 1U);
    EXPECT_THAT(LoadedNames(), ElementsAre("base", "main"));
    EXPECT_THAT(Log().Text(), HasSubstr("base.manifest")) << "a missing manifest gives no dependencies, and is logged";
}

TEST_F(AssetsProviderTest, EndsACycleOfDependencies)
{
    // Asking for "ping" loads "pong" first, whose own dependency leads back to "ping". That step
    // is logged and skipped, so "pong" finishes first and "ping" after it.
    Package("ping", {{"ping.txt", "1"}}, "Dependencies:\n- pong\n");
    Package("pong", {{"pong.txt", "2"}}, "Dependencies:\n- ping\n");
    Ask("ping");
    ASSERT_TRUE(Ended());
    EXPECT_EQ(texts.size(), 1U);
    EXPECT_THAT(LoadedNames(), ElementsAre("pong", "ping"));
    EXPECT_TRUE(Log().Contains("depends on itself"));
}

TEST_F(AssetsProviderTest, NeverTurnsANameIntoAPathOutsideThePackage)
{
    WriteFileAtomically(TempPath() / "content/bundles_storage/secret",
                        BundleArchive{"secret", {{"secret.txt", "s"}}}.Write());
    // The dependency ".." is refused and logged, but it does not stop "main" itself from loading.
    Package("main", {{"main.txt", "m"}}, "Dependencies:\n- ..\n");
    Ask("../secret");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(failures, ElementsAre("../secret"));
    Ask("main");
    ASSERT_TRUE(RunUntil([this] { return !texts.empty(); }));
    EXPECT_THAT(LoadedNames(), ElementsAre("main"));
    EXPECT_TRUE(Log().Contains("Refused the dependency '..'"));
}

TEST_F(AssetsProviderTest, RefusesADamagedOrMisnamedBundle)
{
    const auto folder = TempPath() / "content/bundles_storage/bundles/standalonewindows";
    WriteFileAtomically(folder / "broken", std::string("junk"));
    // A valid archive whose inner name, "other", differs from its file name. It fails with the
    // same message as the junk file, but only the junk leaves an exception in the log.
    WriteFileAtomically(folder / "renamed", BundleArchive{"other", {{"renamed.txt", "x"}}}.Write());
    for (const char* name : {"broken", "renamed"}) {
        failures.clear();
        Ask(name);
        ASSERT_TRUE(Ended());
        EXPECT_THAT(failures, ElementsAre(name));
        EXPECT_TRUE(Log().Contains(fmt::format("Failed to load AssetBundle '{}' !", name)));
    }
    EXPECT_TRUE(LoadedNames().empty());
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(HasSubstr("Not a bundle")));
}

TEST_F(AssetsProviderTest, KeepsTheFirstProviderOfAScene)
{
    // The later provider disables itself, and Instance() stays with the one from the fixture.
    const AssetsProvider* second = Load("AssetsProvider {}").FindComponent<AssetsProvider>();
    ASSERT_TRUE(second);
    EXPECT_EQ(AssetsProvider::Instance(), provider);
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_TRUE(Log().Contains("There is more then one instance of AssetsProvider, please destroy one of them."));
}

TEST_F(AssetsProviderTest, GivesItsFoldersInLowerCase)
{
    // The setters take any case and the getters return lower case. Setting the Android folder does
    // not change the platform folder in use.
    provider->SetBundlesResourcesFolderName("Bundles_Storage/Bundles");
    provider->SetAndroidBundlesFolderName("Android");
    EXPECT_EQ(provider->BundlesResourcesFolderName(), "bundles_storage/bundles");
    EXPECT_EQ(provider->AndroidBundlesFolderName(), "android");
    EXPECT_EQ(provider->GetPlatformFolderName(), "standalonewindows");
}

} // namespace
} // namespace orbisk::test
