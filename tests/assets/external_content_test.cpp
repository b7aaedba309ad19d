/*
 * Runs a content manager over roots on the school server and checks which manifest and bundles it
 * ends up with when downloads, mirrors, the cache or the packaged copies fail. A test first
 * publishes or packages files, then calls Start, which creates the manager and records its events
 * as short strings in the order they come. The manifest is settled before the bundles, and assets
 * are then found by path through the manifest. The last tests let an ExternalObjectLoader replace
 * itself with a template from such a bundle.
 */
#include "assets/bundles/bundle_cache.h"
#include "assets/external/bundles_manifest.h"
#include "assets/external/external_content_manager.h"
#include "assets/external/external_object_loader.h"
#include "platform/runtime/main_loop.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "scene/widgets/label.h"
#include "support/scene/scene_test.h"
#include "support/service/service_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

// The loader tests look for the label and its text, so both have to stay in step with them.
constexpr char SIGN[] = R"({"kind": "Item", "name": "Sign", "children": [{"kind": "Label", "text": "Welcome"}]})";

/// The forest bundle of a content root: a sign and a map, under their asset ids.
std::string ForestBundle(const std::string& mapText = "A")
{
    // The id replaces the whole path, but the extension is kept behind it, because a bundle picks
    // the type of an asset by extension.
    return BundleArchive{
        "forest",
        {{AssetIdOf("signs/welcome.template") + ".template", SIGN}, {AssetIdOf("maps/a.txt") + ".txt", mapText}}}
        .Write();
}

// The files are marked with 0 and carry no ids, so the manager derives the ids from these paths.
// They must be the same paths that ForestBundle passes to AssetIdOf, or no asset would be found.
const std::string MANIFEST = R"({"BundlesByPlatform": {"android": {"Data": [{"BundleName": "android/forest.kiln3d",
    "Version": 4, "Content": {"signs": {"welcome.template": 0}, "maps": {"a.txt": 0}}}]}}, "PackageSizes": 0,
    "Version": 2})";

/// A content manager "main" over content roots that the school server serves.
class ExternalContentTest : public WithScene<ServiceTest> {
protected:
    void SetUp() override
    {
        WithScene<ServiceTest>::SetUp();
        Settings::Instance().Set("paths.content", (TempPath() / "content").string());
        Runtime::Reset<AppPaths>();
        // There are no mirrors by default, so in most tests a failed root leads straight to the
        // cache or the package.
        UseRoots(Server().Url("content/"), {});
    }

    void UseRoots(const std::string& root, const std::vector<std::string>& mirrors)
    {
        // The "main" in the key is the name of the manager. The settings have to be made before
        // Start creates it.
        Settings::Instance().Set("content.main.root", root);
        Settings::Instance().Set("content.main.mirrors", mirrors);
    }

    void Publish(const std::string& root, const std::string& manifest, const std::string& bundle)
    {
        // The root comes without a leading slash but with a trailing one: "content/" gives
        // "/content/manifest_v2.json".
        Server().PutStatic("/" + root + "manifest_v2.json", manifest);
        Server().PutStatic("/" + root + "android/forest.kiln3d", bundle);
    }

    void Package(const std::string& manifest, const std::string& bundle)
    {
        // The folder mirrors the layout of a root, with the manifest at the top and the bundles
        // under their platform.
        const auto folder = TempPath() / "content/external_content_cache";
        WriteFileAtomically(folder / "manifest_v2.json", manifest);
        WriteFileAtomically(folder / "android/forest.kiln3d", bundle);
    }

    // The items and further properties are pasted into the scene as text. The handlers are added
    // once the scene is loaded, so only events raised after that are recorded.
    ExternalContentManager& Start(const std::string& items = R"([{bundleName: "forest", alias: "woods"}])",
                                  const std::string& more = "")
    {
        SceneDriver::Load("ExternalContentManager { m_items: " + items + "; " + more + " }");
        auto& manager = SceneDriver::Find<ExternalContentManager>();
        manager.OnManifestLoadingError.Add(this, [this] { events.push_back("manifest error"); });
        manager.OnManifestReadingFromCacheError.Add(this, [this] { events.push_back("no cache"); });
        manager.OnManifestOfflineReadingError.Add(this, [this] { events.push_back("no packaged manifest"); });
        manager.OnBundleLoadingError.Add(this, [this](const std::string& name) { events.push_back("error " + name); });
        manager.OnOfflineBundleLoadingStart.Add(
            this, [this](const std::string& name) { events.push_back("packaged " + name); });
        manager.OnBundlesLoadComplete.Add(
            this, [this](bool complete) { events.push_back(complete ? "complete" : "incomplete"); });
        return manager;
    }

    bool Finished()
    {
        // Either outcome ends the wait, so a test still has to check which one came. The events
        // are not cleared, so after a reload this would be true at once; the reload test waits for
        // Ready instead.
        return RunUntil(
            [this] { return std::ranges::count(events, "complete") + std::ranges::count(events, "incomplete") > 0; });
    }

    std::vector<std::string> events;
};

TEST_F(ExternalContentTest, LoadsTheManifestAndTheBundlesAndFindsAssetsByPath)
{
    Publish("content/", MANIFEST, ForestBundle());
    ExternalContentManager& manager = Start();
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("complete"));
    ASSERT_TRUE(RunUntil([&] { return manager.Ready(); }));

    const auto map = manager.Load<TextAsset>("forest/maps/a.txt");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Value(), "A");
    // The name comes from the path in the manifest, as the entry in the bundle is named by its id.
    EXPECT_EQ(map->Name(), "a");
    EXPECT_FALSE(manager.Load("forest/maps/none.txt"));
    EXPECT_FALSE(manager.Load("woods/maps/a.txt")) << "a path begins with the bundle, not the alias";
    // A search may begin with the alias, but the paths it returns begin with the bundle and can be
    // passed to Load.
    EXPECT_THAT(*manager.FindFiles("woods/maps", "a", ".txt"), ElementsAre("forest/maps/a.txt"));
    // A missing file gives null, while a file of another type throws.
    EXPECT_THROW(manager.Load<TextureAsset>("forest/maps/a.txt"), InvalidCastError);
    EXPECT_EQ(ManifestCache::Load(manager.CompileToUniqueStringPerECMInstance()), MANIFEST);
}

TEST_F(ExternalContentTest, BuildsTheTreeOverFramesWhenAskedTo)
{
    Publish("content/", MANIFEST, ForestBundle());
    ExternalContentManager& manager =
        Start(R"([{bundleName: "forest", alias: "woods"}])", "m_asyncManifestPreparing: true");
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("complete"));
    EXPECT_EQ(manager.Load<TextAsset>("forest/maps/a.txt")->Value(), "A");
}

TEST_F(ExternalContentTest, ShowsThePackagedCopyFirstAndTheDownloadOnceItHasCome)
{
    // The two copies differ only in the text of the map, which shows the one in use.
    Publish("content/", MANIFEST, ForestBundle("downloaded"));
    Package(MANIFEST, ForestBundle("packaged"));
    ExternalContentManager& manager = Start(R"([{bundleName: "forest", alias: "woods", forceOfflineLoading: true}])");
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("packaged forest", "complete"));
    // The events do not tell when the download takes over, so the text itself is polled. The
    // packaged map has to stay loadable all that time, as the result is used without a check.
    ASSERT_TRUE(RunUntil([&] { return manager.Load<TextAsset>("forest/maps/a.txt")->Value() == "downloaded"; }));
}

TEST_F(ExternalContentTest, TurnsNotReadyAtOnceOnAReloadAndReadyAgainAfterIt)
{
    Publish("content/", MANIFEST, ForestBundle());
    ExternalContentManager& manager = Start();
    ASSERT_TRUE(RunUntil([&] { return manager.Ready(); }));
    std::vector<bool> changes;
    // Added only after the manager is ready, so the first change recorded belongs to the reload.
    manager.OnReady.Add(this, [&] { changes.push_back(manager.Ready()); });
    manager.ReloadContent();
    // No frame has run since the call, so the change must be raised inside ReloadContent.
    EXPECT_THAT(changes, ElementsAre(false));
    EXPECT_EQ(manager.Progress(), 0.0F);
    ASSERT_TRUE(RunUntil([&] { return manager.Ready(); }));
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ExternalContentTest, TriesTheMirrorsWhenTheRootAnswersWithSomethingElse)
{
    UseRoots(Server().Url("content/"), {Server().Url("first/"), Server().Url("second/")});
    Server().PutStatic("/content/manifest_v2.json", "<html>a captive portal</html>");
    Publish("second/", MANIFEST, ForestBundle("from the second mirror"));
    ExternalContentManager& manager = Start();
    ASSERT_TRUE(Finished());
    // Neither the root nor the first mirror has the bundle, so its error comes twice before the
    // second mirror serves it.
    EXPECT_THAT(events, ElementsAre("manifest error", "error forest", "error forest", "complete"));
    EXPECT_EQ(manager.Load<TextAsset>("forest/maps/a.txt")->Value(), "from the second mirror");
    EXPECT_EQ(ManifestCache::Load(manager.CompileToUniqueStringPerECMInstance()), MANIFEST)
        << "only a manifest that could be read is kept";
    // One exception only: the page from the root is the one answer that arrived and could not be
    // parsed.
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(testing::HasSubstr("Invalid JSON")));
}

TEST_F(ExternalContentTest, KeepsTheLastGoodManifestWhenTheRootSendsGarbage)
{
    // The cache key is the root address followed by the manager's name. Storing under it before
    // Start stands for an earlier run that went well.
    const std::string prefix = Server().Url("content/") + "main";
    ManifestCache::Store(prefix, MANIFEST);
    Server().PutStatic("/content/manifest_v2.json", "garbage");
    Server().PutStatic("/content/android/forest.kiln3d", ForestBundle());
    ExternalContentManager& manager = Start();
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("manifest error", "complete"));
    // A manifest from the cache counts as online; only the packaged one counts as offline.
    EXPECT_TRUE(manager.ManifestOnline());
    EXPECT_EQ(ManifestCache::Load(prefix), MANIFEST);
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(testing::HasSubstr("Invalid JSON")));
}

TEST_F(ExternalContentTest, FallsBackToThePackagedCopies)
{
    Package(MANIFEST, ForestBundle("packaged"));
    ExternalContentManager& manager = Start(R"([{bundleName: "forest", alias: "woods", hasOfflineMirror: true}])");
    ASSERT_TRUE(Finished());
    // Shows the whole order of retreat. The manifest is sought at the root, in the cache and then
    // in the package; the bundle is sought at the root and then, as its item has an offline
    // mirror, in the package.
    EXPECT_THAT(events, ElementsAre("manifest error", "no cache", "error forest", "packaged forest", "complete"));
    EXPECT_TRUE(manager.ManifestOffline());
    EXPECT_FALSE(manager.ManifestOnline());
    EXPECT_EQ(manager.Load<TextAsset>("forest/maps/a.txt")->Value(), "packaged");
}

TEST_F(ExternalContentTest, GivesUpOnARootThatDoesNotAnswerAfterTenSecondsEvenWhenPaused)
{
    Publish("content/", MANIFEST, ForestBundle());
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "manifest_v2.json"});
    // Game time stands still at scale 0, so the limit has to be measured in real time or it would
    // never run out.
    MainLoop::Instance().SetTimeScale(0);
    Start();
    // 9 seconds are still within the limit, and 2 more make 11, past the 10. Further events may
    // have followed the error by then, so the last check only asks that it is among them.
    RunFor(9s, 100ms);
    EXPECT_TRUE(events.empty());
    RunFor(2s, 100ms);
    EXPECT_THAT(events, testing::Contains("manifest error"));
    Server().ClearFaults();
}

TEST_F(ExternalContentTest, GoesOnPastABundleThatTheManifestLacks)
{
    Publish("content/", MANIFEST, ForestBundle());
    // "sea" is not in the manifest and fails, "forest" loads after it, and "sky" is not asked for
    // at start and so raises no error, though the manifest lacks it too.
    ExternalContentManager& manager =
        Start(R"([{bundleName: "sea", alias: "water"}, {bundleName: "forest", alias: "woods"},
                                                {bundleName: "sky", alias: "air", loadAsSoonAsPossible: false}])");
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("error sea", "incomplete"));
    // One of the two items that count is loaded: 1 / 2 = 0.5.
    EXPECT_EQ(manager.Progress(), 0.5F) << "the item that is not loaded at start does not count";
    EXPECT_EQ(manager.Load<TextAsset>("forest/maps/a.txt")->Value(), "A");
    EXPECT_FALSE(manager.Ready());
}

TEST_F(ExternalContentTest, StaysNotReadyWithoutAnyManifest)
{
    ExternalContentManager& manager = Start();
    ASSERT_TRUE(Finished());
    EXPECT_THAT(events, ElementsAre("manifest error", "no cache", "no packaged manifest", "incomplete"));
    // The extra second shows that the manager does not turn ready late, after the loading has
    // ended.
    RunFor(1s);
    EXPECT_FALSE(manager.Ready());
    EXPECT_FALSE(manager.Load("forest/maps/a.txt"));
}

TEST_F(ExternalContentTest, ReportsAMissingPackagedBundleAndLoadsNothing)
{
    Package(MANIFEST, "");
    // Package always writes both files, so the bundle is deleted again to leave a manifest that
    // names a file which is not there.
    std::filesystem::remove(TempPath() / "content/external_content_cache/android/forest.kiln3d");
    ExternalContentManager& manager = Start(R"([{bundleName: "forest", alias: "woods", hasOfflineMirror: true}])");
    ASSERT_TRUE(Finished());
    EXPECT_EQ(events.back(), "incomplete");
    EXPECT_EQ(manager.Progress(), 0.0F);
    // This call takes the alias. The alias is known but has no bundle behind it, which must give
    // null.
    EXPECT_FALSE(manager.LoadByHash("woods", AssetIdOf("maps/a.txt"))) << "none, not a crash";
}

TEST_F(ExternalContentTest, AsksForContentOverHttpsOnly)
{
    UseRoots("http://" + Server().Host() + "/content/", {});
    // The content is there on the server, so the error can only come from the scheme of the
    // address.
    Publish("content/", MANIFEST, ForestBundle());
    Start();
    ASSERT_TRUE(Finished());
    EXPECT_EQ(events.front(), "manifest error");
    EXPECT_TRUE(Log().Contains("refused to ask for content other than over HTTPS"));
}

TEST_F(ExternalContentTest, RefusesASecondManagerOfOneName)
{
    Publish("content/", MANIFEST, ForestBundle());
    ExternalContentManager& first = Start();
    // No name is given here or in Start, so both managers are called "main". The first one keeps
    // the name and stays the main manager.
    SceneDriver::Load("ExternalContentManager { m_isMain: false }");
    EXPECT_EQ(ExternalContentManager::GetECM("main"), &first);
    EXPECT_EQ(ExternalContentManager::Main(), &first);
    // An unknown name throws and does not give null.
    EXPECT_THROW(ExternalContentManager::GetECM("other"), KeyNotFoundError);
}

TEST_F(ExternalContentTest, PlacesATemplateInThePlaceOfItsLoader)
{
    Publish("content/", MANIFEST, ForestBundle());
    Start();
    SceneDriver::Load(R"(SceneObject { objectName: "Spot"; x: 30; y: 40
                          ExternalObjectLoader { m_assetPath: "forest/signs/welcome.template" } })");
    EXPECT_TRUE(TryFind("Spot")) << "not loaded yet";
    // Spot exists from the start as the placeholder, so the label is what tells that the template
    // has come. TryFind goes first, as there may be no such object while one is swapped for the
    // other.
    ASSERT_TRUE(RunUntil([&] { return TryFind("Spot") && Find<SceneObject>("Spot").FindInChildren<Label>(); }));
    SceneObject& made = Find<SceneObject>("Spot");
    EXPECT_FALSE(made.FindComponent<ExternalObjectLoader>()) << "the placeholder is gone";
    // The new object takes over the position and also the name: it is found as "Spot", although
    // the template calls itself "Sign".
    EXPECT_EQ(made.position(), QPointF(30, 40));
    EXPECT_EQ(made.FindInChildren<Label>()->Text(), "Welcome");
}

TEST_F(ExternalContentTest, GivesUpAfterTheSecondAttempt)
{
    Publish("content/", MANIFEST, ForestBundle());
    ExternalContentManager& manager = Start();
    SceneDriver::Load(R"(SceneObject { objectName: "Spot"
                          ExternalObjectLoader { m_assetPath: "forest/signs/missing.template" } })");
    ASSERT_TRUE(Finished());
    // The loader is still there to be found, because without a template nothing takes its place.
    auto& loader = Find<ExternalObjectLoader>("Spot");
    EXPECT_EQ(loader.LoadingsCount, 2);
    // Raises the event by hand once more. The count stays at 2, so the loader no longer reacts to
    // it.
    manager.OnAllBundlesLoaded.Raise();
    EXPECT_EQ(loader.LoadingsCount, 2);
}

} // namespace
} // namespace orbisk::test
