/*
 * Checks how a manifest document becomes bundle records and a file tree, at once or spread over
 * frames, and how its text is cached between runs. Documents of versions 0, 1 and 2 are all turned
 * into records of one type, from which the tree is built and a version 2 document written. The
 * frame tests start the work as tasks of a scene object, with CoroutineWithData holding what a
 * task yields. The cache tests split the text into numbered preferences and join it again.
 */
#include "assets/external/bundles_manifest.h"
#include "assets/external/coroutine_with_data.h"
#include "platform/storage/preferences.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The asset id that versions 1 and 2 must give for "maps/trees/oak.png", as those documents hold
// paths and no ids. Bundles name their entries by such ids, so a changed derivation would no
// longer find the assets of existing bundles.
constexpr char OAK_ID[] = "c803c67a3566435021d6eab0902838584f572434oak";

// Both arguments are pasted in as raw JSON. The version brings its own comma, so an empty one
// leaves the field out, which is how a version 0 document looks. The 3 inside is the version of
// the bundle and has nothing to do with that of the document.
std::string Document(std::string_view content, std::string_view version = R"(, "Version": 1)")
{
    return fmt::format(
        R"({{"BundlesByPlatform": {{"android": {{"Data": [{{"BundleName": "android/forest.kiln3d", "Version": 3,
           "Content": {}}}]}}}}{}}})",
        content, version);
}

std::vector<std::pair<std::string, std::string>> ContentOf(BundlesManifest& manifest)
{
    // The document says "android/forest.kiln3d", but a bundle is looked up without its folder and
    // extension.
    const BundleRecord record = manifest.CurrentBundlesSet()["forest"];
    return {record->Content().begin(), record->Content().end()};
}

TEST(BundlesManifestTest, TurnsEveryVersionIntoTheCurrentOne)
{
    // The same file in three shapes: version 0 maps a path to a stored id, version 1 lists paths,
    // and version 2 nests folders with a 0 for each file.
    const auto v0 = BundlesManifest::Deserialize(Document(R"({"maps/trees/oak.png": "stored"})", ""));
    const auto v1 = BundlesManifest::Deserialize(Document(R"(["maps/trees/oak.png"])"));
    const auto v2 =
        BundlesManifest::Deserialize(Document(R"({"maps": {"trees": {"oak.png": 0}}})", R"(, "Version": 2)"));

    // The manifest remembers the version it was read from, although its records are converted.
    EXPECT_EQ(v0->CurrentVersion(), 0);
    EXPECT_THAT(ContentOf(*v0), ElementsAre(Pair("maps/trees/oak.png", "stored")));
    EXPECT_THAT(ContentOf(*v1), ElementsAre(Pair("maps/trees/oak.png", OAK_ID)));
    EXPECT_EQ(ContentOf(*v1), ContentOf(*v2));
    for (const auto& manifest : {v0, v1, v2}) {
        const BundleRecord record = manifest->FindBundleByName("forest", "android");
        ASSERT_TRUE(std::dynamic_pointer_cast<BundleDataV2>(record));
        EXPECT_EQ(record->Version(), 3);
        // The local name carries the bundle's version and the remote one does not, so two versions
        // of a bundle do not share one local file.
        EXPECT_EQ(record->GetLocalPackageName(), "forest_3.kilnpackage");
        EXPECT_EQ(record->GetRemotePackageName(), "forest.kilnpackage");
    }
}

TEST(BundlesManifestTest, CollectsTheLeavesOfAContentTree)
{
    // A 0 marks a file, while null is skipped, so "a/c" does not appear.
    const auto manifest =
        BundlesManifest::Deserialize(Document(R"({"a": {"b.png": 0, "c": null}, "d.txt": 0})", R"(, "Version": 2)"));
    EXPECT_THAT(ContentOf(*manifest), ElementsAre(Pair("a/b.png", testing::_), Pair("d.txt", testing::_)));

    // Content that is not an object is itself one leaf with an empty path. The array is not
    // walked, so two numbers still give one entry.
    for (const char* content : {"7", "[1, 2]"}) {
        const auto leaf = BundlesManifest::Deserialize(Document(content, R"(, "Version": 2)"));
        EXPECT_THAT(ContentOf(*leaf), ElementsAre(Pair("", testing::_))) << content;
    }
}

TEST(BundlesManifestTest, RefusesMalformedDocuments)
{
    // In turn: no JSON at all, no bundles, one path listed twice, an unknown version, and a
    // version given as a string.
    for (const std::string& text :
         {std::string("not json"), std::string(R"({"Version": 2})"), Document(R"(["a.png", "a.png"])"),
          Document(R"(["a.png"])", R"(, "Version": 7)"), Document(R"(["a.png"])", R"(, "Version": "2")")}) {
        EXPECT_ANY_THROW(BundlesManifest::Deserialize(text)) << text;
    }
}

TEST(BundlesManifestTest, WritesAVersionTwoDocument)
{
    const auto manifest = BundlesManifest::Deserialize(Document(R"(["maps/world/a.png", "maps/b.txt"])"));
    // A version 1 list comes out as a version 2 tree. Empty package sizes are written as 0, and
    // reading that 0 back has to give an empty collection again.
    EXPECT_EQ(manifest->ToJson(),
              R"({"BundlesByPlatform":{"android":{"Data":[{"BundleName":"android/forest.kiln3d","Version":3,)"
              R"("Content":{"maps":{"world":{"a.png":0},"b.txt":0}}}]}},"PackageSizes":0,"Version":2})");
    const auto again = BundlesManifest::Deserialize(manifest->ToJson());
    EXPECT_TRUE(again->PackageSizes.empty());
    EXPECT_EQ(ContentOf(*again), ContentOf(*manifest));
}

TEST(BundlesManifestTest, NamesItsFiles)
{
    EXPECT_EQ(BundlesManifest::GetManifestFileName(0), "manifest.json");
    EXPECT_EQ(BundlesManifest::GetManifestFileName(1), "manifest_v1.json");
    EXPECT_EQ(BundlesManifest::GetManifestFileName(2), "manifest_v2.json");
    // An unknown version falls back to the plain name, the same as version 0.
    EXPECT_EQ(BundlesManifest::GetManifestFileName(3), "manifest.json");
}

TEST(BundlesManifestTest, BuildsTheTreeOfTheTargetsOnly)
{
    const std::string text =
        R"({"BundlesByPlatform": {"android": {"Data": [
              {"BundleName": "android/forest.kiln3d", "Version": 1, "Content": ["maps/a.png"]},
              {"BundleName": "android/sea.kiln3d", "Version": 1, "Content": ["b.png"]}]}}, "Version": 1})";
    const auto all = BundlesManifest::Deserialize(text);
    EXPECT_THAT(all->FileSystem().GetChildrenNames(false), ElementsAre("forest", "sea"));
    // The targets are bundle names without folder or extension. "sea" is in the document but gets
    // no node in the tree.
    const auto forest = BundlesManifest::Deserialize(text, std::vector<std::string>{"forest"});
    EXPECT_THAT(forest->FileSystem().GetChildrenNames(false), ElementsAre("forest"));
    EXPECT_TRUE(forest->FileSystem().ExistPath("forest/maps/a.png"));
    EXPECT_TRUE(forest->FileSystemReady);
}

class ManifestTasksTest : public SceneTest {
protected:
    /// A manifest whose one bundle holds `paths` files.
    static std::string Manifest(int paths)
    {
        JsonArray content;
        for (int index = 0; index < paths; ++index)
            content.emplace_back(fmt::format("f{}.txt", index));
        return Document(WriteJson(content));
    }

    /// The number of files in the tree after the start and after each of the next two frames.
    std::vector<std::size_t> BuildInFrames(int paths, int n)
    {
        SceneObject& caller = Load("Item {}");
        const auto manifest = BundlesManifest::Deserialize(Manifest(paths));
        caller.StartTask(BundlesManifest::InitFileSystemTreeAsync(manifest, &caller, n));
        std::vector<std::size_t> counts;
        for (int frame = 0; frame < 3; ++frame) {
            // The count is taken before the step, so the first one shows what the task did inside
            // StartTask, before any frame passed.
            counts.push_back(manifest->FileSystem().GetNode("forest")->Children().size());
            Step();
        }
        return counts;
    }
};

TEST_F(ManifestTasksTest, PausesAfterEveryNPlusOnePaths)
{
    // The pause comes after n + 1 paths. With n = 0 each frame adds one file, and with n = 100
    // each adds 101, which makes 303 in three rounds.
    EXPECT_THAT(BuildInFrames(3, 0), ElementsAre(1, 2, 3));
    EXPECT_THAT(BuildInFrames(303, 100), ElementsAre(101, 202, 303));
}

TEST_F(ManifestTasksTest, DeliversTheManifestAsTheResult)
{
    SceneObject& caller = Load("Item {}");
    CoroutineWithData reading(caller, [text = Manifest(5), &caller](auto result) {
        return BundlesManifest::DeserializeAsync(text, std::nullopt, &caller, 1, std::move(result));
    });
    ASSERT_TRUE(RunUntil([&] { return !reading.Coroutine().IsRunning(); }));
    // The cast needs exactly the type that the task yielded; any other type would throw.
    const auto manifest = std::any_cast<std::shared_ptr<BundlesManifest>>(reading.Result());
    EXPECT_TRUE(manifest->FileSystemReady);
    EXPECT_EQ(manifest->FileSystemTreePreparingProgress01(), 1.0F);
    EXPECT_EQ(manifest->DeserializingProgress01(), 1.0F);
    EXPECT_TRUE(manifest->FileSystem().ExistPath("forest/f4.txt"));
}

Task YieldAfterAFrame(std::shared_ptr<TaskResult> result)
{
    // The wait puts the result off to the end of the frame, so the test can see the holder empty
    // first.
    co_await EndOfFrame();
    result->Yield(std::string("text"));
}

Task EndAtOnce(std::shared_ptr<TaskResult> /*result*/)
{
    co_return;
}

Task WaitFor(const CoroutineWithData* other, std::vector<std::string>* seen)
{
    // The task waited for may have ended before, as EndAtOnce does, and the wait must then still
    // return. The pointer has to stay valid until this task is done.
    co_await other->Coroutine();
    seen->push_back(other->Result().has_value() ? std::any_cast<std::string>(other->Result()) : "none");
}

TEST_F(ManifestTasksTest, KeepsTheLastValueOfATask)
{
    SceneObject& caller = Load("Item {}");
    std::vector<std::string> seen;
    CoroutineWithData yielding(caller, &YieldAfterAFrame);
    CoroutineWithData silent(caller, &EndAtOnce);
    caller.StartTask(WaitFor(&yielding, &seen));
    caller.StartTask(WaitFor(&silent, &seen));
    EXPECT_FALSE(yielding.Result().has_value());
    ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }));
    EXPECT_THAT(seen, testing::UnorderedElementsAre("text", "none"));
}

class ManifestCacheTest : public RuntimeTest {};

TEST_F(ManifestCacheTest, StoresTheTextInSlices)
{
    const std::string prefix = "https://content.example/main";
    // A text of exactly PART_LENGTH fits into one part, and one character more opens a second.
    // Both go under the same prefix, so the second text replaces the first.
    for (const std::size_t length : {ManifestCache::PART_LENGTH, ManifestCache::PART_LENGTH + 1}) {
        const std::string text(length, 'x');
        ManifestCache::Store(prefix, text);
        EXPECT_EQ(Preferences::Instance().GetInt(prefix + ManifestCache::BUNDLES_MANIFEST_PARTS_COUNT_KEY),
                  length == ManifestCache::PART_LENGTH ? 1 : 2);
        EXPECT_EQ(ManifestCache::Load(prefix), text);
    }
    // Parts are numbered from 0, so key "1" holds the single character left over.
    EXPECT_EQ(Preferences::Instance().GetString(prefix + ManifestCache::BUNDLES_MANIFEST_CACHE_KEY + "1"), "x");

    ManifestCache::Clear(prefix);
    EXPECT_FALSE(ManifestCache::Exists(prefix));
    EXPECT_FALSE(Preferences::Instance().HasKey(prefix + ManifestCache::BUNDLES_MANIFEST_CACHE_KEY + "0"));
}

TEST_F(ManifestCacheTest, NeverCutsACharacterInTwo)
{
    // A surrogate pair across the boundary of the slices goes whole into the second.
    const std::string text = std::string(ManifestCache::PART_LENGTH - 1, 'x') + "🌍" + "y";
    // One place is left in the first slice when the pair begins. A slice that ended between its
    // halves could not be stored as valid text.
    ManifestCache::Store("p", text);
    EXPECT_EQ(ManifestCache::Load("p"), text);
}

} // namespace
} // namespace orbisk::test
