/*
 * Checks bundles from the raw bytes up. The archive format is written, read back and fed with
 * broken input, then an opened bundle is asked for its assets, and last the download cache is
 * filled, queried and cleared. The archive tests need nothing but bytes, while the others run on
 * RuntimeTest and its log. Cache lookups go through a task that fills in a shared BundleFetch
 * record.
 */
#include "assets/bundles/asset_bundle.h"
#include "assets/bundles/bundle_archive.h"
#include "assets/bundles/bundle_cache.h"
#include "platform/errors.h"
#include "platform/text/strings.h"

#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

// Joins the parts without any check, so that a test can pair an index with a payload that does not
// fit it.
std::string Bundle(std::string_view index, std::string_view payload)
{
    return std::string(BundleArchive::MAGIC) + std::string(index) + "\n" + std::string(payload);
}

TEST(BundleArchiveTest, ReadsWhatItWrites)
{
    const BundleArchive written{"forest", {{"maps/a.txt", "first"}, {"b.json", "{}"}}};
    const BundleArchive read = BundleArchive::Read(written.Write());
    EXPECT_EQ(read.name, "forest");
    EXPECT_EQ(read.entries, written.entries);
}

TEST(BundleArchiveTest, ReadsEntriesInTheOrderOfTheIndex)
{
    // The sizes cut the payload in index order: the first 2 bytes are z.txt and the next 3 are
    // a.txt. Cut in sorted order, a.txt would get "zza".
    const auto archive = BundleArchive::Read(
        Bundle(R"({"name": "n", "entries": [{"path": "z.txt", "size": 2}, {"path": "a.txt", "size": 3}]})", "zzaaa"));
    EXPECT_EQ(archive.entries.at("z.txt"), "zz");
    EXPECT_EQ(archive.entries.at("a.txt"), "aaa");
}

/// Each of these would let a download write or read outside its folder, or bring code along.
TEST(BundleArchiveTest, RefusesEntriesThatLeaveTheBundleOrAreNotData)
{
    for (const char* path : {"../up.png", "/etc/passwd.txt", "a/../../b.png", "a\\b.png", "a//b.png", "./a.png",
                             "C:x.png", "Main.qml", "code.js", "lib.so", "plain"}) {
        // The doubled braces are how fmt writes single ones. The backslash is doubled for JSON,
        // which would otherwise read the "\b" in a\b.png as a backspace, and the path check would
        // never see a backslash.
        const std::string index =
            fmt::format(R"({{"name": "n", "entries": [{{"path": "{}", "size": 1}}]}})", Replace(path, "\\", "\\\\"));
        EXPECT_THROW(BundleArchive::Read(Bundle(index, "x")), FormatError) << path;
    }
}

TEST(BundleArchiveTest, RefusesWhatIsNotAWholeBundle)
{
    // The entry promises 3 bytes, so "ab" is one short and "abcd" one over. Further cases lack the
    // newline after the index, carry a folder in the bundle's name or list one path twice.
    const std::string entry = R"({"name": "n", "entries": [{"path": "a.txt", "size": 3}]})";
    for (const std::string& bytes :
         {std::string("PK\x03\x04"), Bundle(entry, "ab"), Bundle(entry, "abcd"),
          std::string(BundleArchive::MAGIC) + entry, Bundle(R"({"name": "../n", "entries": []})", ""),
          Bundle(R"({"name": "n", "entries": [{"path": "a.txt", "size": 1},
                                                 {"path": "a.txt", "size": 1}]})",
                 "ab")}) {
        EXPECT_ANY_THROW(BundleArchive::Read(bytes));
    }
}

class AssetBundleTest : public RuntimeTest {};

TEST_F(AssetBundleTest, NamesAssetsByFileNameAndDecodesByExtension)
{
    AssetBundle bundle({"b", {{"texts/hello.txt", "hi"}, {"sounds/ding.wav", "RIFF"}, {"broken.png", "not a png"}}});
    const auto text = std::dynamic_pointer_cast<TextAsset>(bundle.LoadAsset("hello"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Value(), "hi");
    EXPECT_EQ(text->Name(), "hello");
    EXPECT_EQ(bundle.LoadAsset("hello"), text) << "one object for one asset";
    EXPECT_TRUE(std::dynamic_pointer_cast<BinaryAsset>(bundle.LoadAsset("ding")));
    // A picture that cannot be decoded gives null and a log line, not an exception.
    EXPECT_FALSE(bundle.LoadAsset("broken"));
    EXPECT_TRUE(Log().Contains("the picture broken.png cannot be decoded"));
    EXPECT_FALSE(bundle.LoadAsset("missing"));
}

TEST_F(AssetBundleTest, FileNamesAndExtensions)
{
    EXPECT_EQ(FileNameWithoutExtension("a/b.c.d"), "b.c");
    EXPECT_EQ(FileNameWithoutExtension("a/b"), "b");
    EXPECT_EQ(FileNameWithoutExtension("a\\android/forest.kiln3d"), "forest");
    // The extension starts at the dot even when that dot belongs to a folder name.
    EXPECT_EQ(PathExtension("a.b/c"), ".b/c");
    EXPECT_EQ(PathExtension("a/b"), "");
}

class BundleCacheTest : public RuntimeTest {
protected:
    std::shared_ptr<BundleFetch> Fetch(const std::string& url, const std::string& version)
    {
        // The tests read the record right after this call, without running a frame, so a cache hit
        // and a refusal both have to finish inside Start.
        auto fetch = std::make_shared<BundleFetch>();
        m_host.Start(BundleCache::Fetch(url, version, fetch));
        return fetch;
    }

private:
    TaskHost m_host;
};

TEST_F(BundleCacheTest, KeepsEachBuildUnderItsAddressAndVersion)
{
    const std::string first = BundleArchive{"a", {{"a.txt", "first build"}}}.Write();
    BundleCache::Instance().Store("https://host/a", "1", first);
    const auto kept = Fetch("https://host/a", "1");
    ASSERT_TRUE(kept->done);
    EXPECT_TRUE(kept->fromCache);
    EXPECT_EQ(kept->bytes, first);
    EXPECT_FALSE(BundleCache::Instance().Contains("https://host/a", "2"));
    BundleCache::Instance().Clear();
    EXPECT_FALSE(BundleCache::Instance().Contains("https://host/a", "1"));
}

TEST_F(BundleCacheTest, DownloadsOverHttpsOnly)
{
    for (const char* url : {"http://host/a", "file:///etc/passwd", "not an address"}) {
        const auto refused = Fetch(url, "1");
        ASSERT_TRUE(refused->done) << url;
        EXPECT_FALSE(refused->bytes) << url;
        EXPECT_THAT(refused->error, testing::HasSubstr("other than over HTTPS")) << url;
    }
}

} // namespace
} // namespace orbisk::test
