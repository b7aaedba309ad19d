/*
 * Runs the assets provider against a packaged icon bundle of build 100 and a school server that
 * offers other builds, and checks which one the client ends up showing. A request goes from the
 * provider to the bundles list, which is queried from the server and stored on disk, then to the
 * download or the package, and the cache keeps a download for the next run. Each icon bundle holds
 * a single sprite named after its build, so the sprite names tell where the bytes came from. The
 * package has to be on disk before the provider starts, and after RestartClient the provider has
 * to be started again.
 */
#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_cache.h"
#include "assets/provider/assets_provider.h"
#include "assets/provider/bundled_assets_loader.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "scene/pictures/sprite_atlas.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

#include <QBuffer>
#include <QImage>

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// An icon atlas whose one sprite is named after the build it comes from.
std::string IconBundle(const std::string& sprite)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    // The file path has to match the entry written below. For "newer" the atlas is {"sprites":
    // {"newer": {"file": "s/newer.png"}}} and the archive holds s/newer.png.
    const std::string atlas = fmt::format(R"({{"sprites": {{"{}": {{"file": "s/{}.png"}}}}}})", sprite, sprite);
    return BundleArchive{"a_icons_sd", {{"a_icons_sd.atlas", atlas}, {"s/" + sprite + ".png", png.toStdString()}}}
        .Write();
}

// Binds the seed in a default constructor, so that the class can serve as the base that WithScene
// takes as a type.
class MinimalProfileTest : public ProfileTest {
public:
    MinimalProfileTest() : ProfileTest(school::Seed::Minimal) {}
};

/// The client with a package that holds the icon atlas of build 100, against a server that offers bundles of its own.
class BundleListTest : public WithScene<MinimalProfileTest> {
protected:
    void SetUp() override
    {
        const auto folder = TempPath() / "content/bundles_storage/bundles";
        WriteFileAtomically(folder / "standalonewindows/a_icons_sd", IconBundle("packaged"));
        // The space, the comma and the line end have to be skipped by the reader: this text counts
        // as 100, which is the number the server query below asks to exceed.
        WriteFileAtomically(folder / "bundles_build_time.txt", std::string(" 1,00\n"));
        WithScene<MinimalProfileTest>::SetUp();
        StartProvider();
    }

    void ProvideServices() override
    {
        MinimalProfileTest::ProvideServices();
        // The setting comes first and the reset second, so that the paths are worked out anew from
        // the temporary folder.
        Settings::Instance().Set("paths.content", (TempPath() / "content").string());
        Runtime::Reset<AppPaths>();
    }

    void StartProvider()
    {
        SceneDriver::Load("AssetsProvider {}");
        provider = &Find<AssetsProvider>();
    }

    /// Offers a bundle as the service does: its file, and a container of "bundleman".
    std::string Offer(const std::string& name, std::int64_t buildTime, const std::string& bytes)
    {
        // The hash covers the very bytes that are served, so an offered file passes the hash check
        // unless a test changes the answer on the way.
        const std::string hash = ToHex(Md5(bytes));
        const std::string file = Server().PutFile({.name = name, .bytes = bytes, .owner = "bundleman"});
        const JsonObject platform{{"uuid", file}, {"asset_file_hash", hash}, {"dependencies", JsonArray()}};
        Server().Put(
            {.name = name,
             .owner = "bundleman",
             .perm = "PUBLIC",
             .type = 50,
             .value = {{"sv", 0}, {"name", name}, {"build_time", buildTime}, {"standalonewindows", platform}}});
        return file;
    }

    /// The names of the sprites in the atlas that the provider hands out, or "failed".
    std::vector<std::string> IconNames()
    {
        // Both callbacks write into these locals, so the method runs the client until one of them
        // has been called. A failure is told as the single name "failed", which no icon bundle
        // here uses for its sprite.
        std::vector<std::string> names;
        bool ended = false;
        provider->GetAssetByName<AtlasAsset>("a_icons_sd",
                                             {this,
                                              [&](const std::shared_ptr<AtlasAsset>& atlas) {
                                                  names = atlas->Value()->SpriteNames();
                                                  ended = true;
                                              }},
                                             {this, [&](const std::string&) {
                                                  names = {"failed"};
                                                  ended = true;
                                              }});
        EXPECT_TRUE(RunUntil([&] { return ended; }));
        return names;
    }

    // Refers to an object of the loaded scene, so StartProvider has to set it again after each
    // restart of the client.
    AssetsProvider* provider = nullptr;
};

TEST_F(BundleListTest, TakesTheServersNewerBuildAndDownloadsItOnce)
{
    const std::string file = Offer("a_icons_sd", 200, IconBundle("newer"));
    // Its build is newer still, but the name matches none of the prefixes in the query's pattern,
    // so the stored list below has one item and not two.
    Offer("zz_foreign", 300, IconBundle("foreign"));
    EXPECT_THAT(IconNames(), ElementsAre("newer"));

    const auto queries = Server().Requests("bundleman");
    ASSERT_EQ(queries.size(), 1U);
    EXPECT_EQ(queries[0].method, "POST");
    // The 100 is the build time of the package, and one page holds at most 1000 items. A page that
    // is not full ends the query, hence the single request.
    EXPECT_EQ(queries[0].target, "/containers/paginated_find/?owner__username=bundleman&payload__type=50&"
                                 "payload__value__build_time__gt=100&offset=0&limit=1000");
    // The name pattern travels in the form of the POST and not in the address.
    EXPECT_THAT(queries[0].form, ElementsAre(Pair("payload__value__name__regex", "^(a_|cbp_|ces_|cbm_).*")));

    const Json stored = ParseJson(ReadFile(BundledAssetsLoader::BundlesListFile()));
    ASSERT_EQ(AsArray(stored).size(), 1U);
    EXPECT_EQ(WriteJson(Member(stored.at(0), "Dependencies")), "[]");
    EXPECT_EQ(Read<std::string>(stored.at(0), "Uri"), Server().Url("files/" + file + "/render/"));

    // The new run has nothing in memory, so it must find the build by the address and hash under
    // which the first run kept it. The request count stays at 1.
    RestartClient();
    StartProvider();
    EXPECT_THAT(IconNames(), ElementsAre("newer"));
    EXPECT_EQ(Server().Requests("files/" + file).size(), 1U) << "the second run takes the kept download";
}

TEST_F(BundleListTest, GathersEveryPageIntoOneListAndStoresItOnce)
{
    const JsonObject platform{{"uuid", "f"}, {"asset_file_hash", std::string(32, 'a')}};
    // 1001 items are one more than a page holds: the first query brings 1000 and the second the
    // last one. None of them is a_icons_sd, so the icons still come from the package.
    for (int index = 0; index < 1001; ++index) {
        Server().Put({.name = fmt::format("a_many_{}", index),
                      .owner = "bundleman",
                      .perm = "PUBLIC",
                      .type = 50,
                      .value = {{"name", fmt::format("a_many_{}", index)},
                                {"build_time", 200},
                                {"standalonewindows", platform}}});
    }
    EXPECT_THAT(IconNames(), ElementsAre("packaged"));
    EXPECT_EQ(Server().Requests("bundleman").size(), 2U);
    ASSERT_EQ(BundledAssetsLoader::Instance().BundlesList->size(), 1001U);
    // The last item of the second page is also the last of the list, so pages are appended in the
    // order of their offsets.
    EXPECT_EQ(BundledAssetsLoader::Instance().BundlesList->back().Name, "a_many_1000");
    const auto lines = Log().Lines(LogSeverity::Info);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Storing Bundles List"); }),
        1);
    EXPECT_THAT(Log().Text(), HasSubstr("Storing Bundles List of 1001 item(s)"));
}

TEST_F(BundleListTest, SendsOneQueryForRequestsThatOverlap)
{
    Offer("a_icons_sd", 200, IconBundle("newer"));
    int ended = 0;
    // Both requests are made before a frame runs, so the second one starts while the query of the
    // first is still open. Nothing offers or packages "a_other", which is why the failure callback
    // counts as an end too.
    for (const char* name : {"a_icons_sd", "a_other"}) {
        provider->GetAssetByName<AtlasAsset>(name, {this, [&](const auto&) { ++ended; }},
                                             {this, [&](const std::string&) { ++ended; }});
    }
    ASSERT_TRUE(RunUntil([&] { return ended == 2; }));
    EXPECT_EQ(Server().Requests("bundleman").size(), 1U);
    EXPECT_EQ(BundledAssetsLoader::Instance().BundlesList->size(), 1U);
}

TEST_F(BundleListTest, KeepsThePackagedBuildWhenTheServerHasNoNewerOne)
{
    // The query asks for builds greater than 100, so an equal build time is left out. The list
    // still counts as loaded, though it brought nothing for this bundle.
    Offer("a_icons_sd", 100, IconBundle("same age"));
    EXPECT_THAT(IconNames(), ElementsAre("packaged"));
    EXPECT_TRUE(BundledAssetsLoader::Instance().BundlesListLoaded);
}

TEST_F(BundleListTest, FailsWhenTheNewerBuildCannotBeDownloaded)
{
    // Only the file goes; its container stays, so the list still names a build whose download must
    // fail.
    Server().RemoveFile(Offer("a_icons_sd", 200, IconBundle("newer")));
    EXPECT_THAT(IconNames(), ElementsAre("failed")) << "no fall-back to the package after a failed download";
}

TEST_F(BundleListTest, RefusesADownloadThatIsNotABundleOfData)
{
    // Offer hashes the bytes with the trailing text included, so the hash agrees and it is the
    // reading of the archive that has to refuse them.
    Offer("a_icons_sd", 200, BundleArchive{"a_icons_sd", {{"a_icons_sd.txt", "x"}}}.Write() + "trailing");
    EXPECT_THAT(IconNames(), ElementsAre("failed"));
    Log().TakeExceptions();
}

TEST_F(BundleListTest, NeverKeepsADownloadThatIsCutShortOrAnotherBuildAndFetchesItAgain)
{
    const std::string newer = IconBundle("newer");
    const std::string file = Offer("a_icons_sd", 200, newer);
    const std::string cut = newer.substr(0, newer.size() / 2);
    // As an earlier run, which took the bytes that came for the build, kept it.
    BundleCache::Instance().Store(Server().Url("files/" + file + "/render/"), ToHex(Md5(newer)), cut);
    // Each answer is a success of its own length, as a broken server or a cache on the way may give.
    std::vector<std::string> answers = {cut, IconBundle("another build"), IconBundle("another build")};
    std::mutex mutex;
    // The lock keeps two requests from taking the same answer. With nullopt the server answers by
    // itself, which happens for other paths and once the prepared answers are used up.
    Server().SetHook([&](const school::Request& request) -> std::optional<school::Response> {
        const std::scoped_lock lock(mutex);
        if (request.path.find(file) == std::string::npos || answers.empty())
            return std::nullopt;
        school::Response response{.body = answers.front(), .contentType = "application/octet-stream"};
        answers.erase(answers.begin());
        return response;
    });

    // The kept copy is downloaded again; the cut download is tried once more, and then comes another build.
    EXPECT_THAT(IconNames(), ElementsAre("failed"));
    // One request for the icons makes two attempts at most. They used the cut bytes and the first
    // "another build", so one prepared answer is left.
    EXPECT_EQ(Server().Requests("files/" + file).size(), 2U);
    // Nothing of them was kept: the next request downloads again, and keeps the build that passes.
    EXPECT_THAT(IconNames(), ElementsAre("newer"));
    // The third download gets the last prepared answer and is refused. The fourth gets the real
    // file, whose hash agrees, and that one is kept.
    EXPECT_EQ(Server().Requests("files/" + file).size(), 4U);
    RestartClient();
    StartProvider();
    EXPECT_THAT(IconNames(), ElementsAre("newer"));
    EXPECT_EQ(Server().Requests("files/" + file).size(), 4U);
    Log().TakeExceptions();
}

TEST_F(BundleListTest, UsesThePackageWhileTheServerIsAwayAndAsksAgainLater)
{
    Offer("a_icons_sd", 200, IconBundle("newer"));
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = "bundleman", .status = 500});
    EXPECT_THAT(IconNames(), ElementsAre("packaged"));
    EXPECT_TRUE(BundledAssetsLoader::Instance().BundlesLoadedFailed);
    // The flag is set even though this test stores no list: it tells that the disk was consulted,
    // not that something was found there.
    EXPECT_TRUE(BundledAssetsLoader::Instance().BundlesListLoadedFromDisk);

    Server().ClearFaults();
    // A bundle that stays loaded could serve the next request by itself, and the server would not
    // be asked again.
    for (const auto& bundle : LoadedBundles::Instance().All())
        LoadedBundles::Instance().Unload(bundle);
    IconNames();
    // The failed query counts as well: one before the fault was cleared and one after it.
    EXPECT_EQ(Server().Requests("bundleman").size(), 2U);
    EXPECT_TRUE(BundledAssetsLoader::Instance().BundlesListLoaded);
}

TEST_F(BundleListTest, ReadsTheStoredListOncePerRun)
{
    // Covers what a stored list may hold: "Extra" is an unknown field and is ignored, and null
    // dependencies count as none, shown as Dependencies(0) in the dump.
    WriteFileAtomically(
        BundledAssetsLoader::BundlesListFile(),
        std::string(R"([{"Name": "x", "Uri": "https://h/x", "AssetHash": "000102030405060708090a0b0c0d0e0f",
                                         "Dependencies": null, "Extra": 1},
                                        {"Name": "y", "Uri": "https://h/y", "AssetHash": "ffffffffffffffffffffffffffffffff",
                                         "Dependencies": ["a", "x"]}])"));
    BundledAssetsLoader& list = BundledAssetsLoader::Instance();
    list.LoadBundlesListFromDisk();
    // The file is emptied between the two loads. The list still has 2 items afterwards, so the
    // second call did not read it.
    WriteFileAtomically(BundledAssetsLoader::BundlesListFile(), std::string("[]"));
    list.LoadBundlesListFromDisk();
    ASSERT_EQ(list.BundlesList->size(), 2U);
    EXPECT_EQ(list.DumpBundlesList(),
              "Name: x\nUri: https://h/x\nAssetHash: 000102030405060708090a0b0c0d0e0f\nDependencies(0)\n\n"
              "Name: y\nUri: https://h/y\nAssetHash: ffffffffffffffffffffffffffffffff\nDependencies(2): a, x\n\n");
    EXPECT_FALSE(list.GetAssetBundleUpdateInfo("X")) << "a stored list is not consulted";
}

} // namespace
} // namespace orbisk::test
