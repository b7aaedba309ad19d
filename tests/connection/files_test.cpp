/*
 * Checks the file cache, the downloader and the uploader at three levels. The cache is tested
 * directly; the downloader runs on CoreTest, where the test answers waiting requests by hand and
 * so controls their order and number; the last test sends a real upload through the service
 * fixture. FilesFixture adds the same recording callback to both fixtures.
 */
#include "connection/files/files_downloader.h"
#include "connection/files/files_uploader.h"
#include "platform/errors.h"
#include "support/core/core_test.h"
#include "support/service/service_test.h"

#include <sstream>

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;

template <class Fixture>
class FilesFixture : public Fixture {
protected:
    static FilesDownloader& Files() { return FilesDownloader::Instance(); }

    // Records each delivery as "uuid=content", or "uuid=none" when the callback gets no bytes, so
    // one list shows the order, the number and the outcome of the deliveries.
    FilesDownloader::UuidCallback Note()
    {
        return {this, [this](const std::string& uuid, const FileBytes& bytes) {
                    m_delivered.push_back(uuid + "=" + (bytes ? BytesToString(*bytes) : "none"));
                }};
    }

    std::vector<std::string> m_delivered;
};

using FilesTest = FilesFixture<CoreTest>;
using FilesServiceTest = FilesFixture<ServiceTest>;

TEST(RamCacheTest, TheFirstFileInIsTheFirstOut)
{
    RamCache cache;
    cache.SetCapacity(10);
    const auto add = [&](const char* uuid, std::size_t size, bool rewrite = false) {
        return cache.Add(uuid, std::make_shared<Bytes>(size), rewrite);
    };
    // 6 + 5 = 11 exceeds the capacity of 10, so "a", the older one, is evicted and 5 remain.
    EXPECT_TRUE(add("a", 6) && add("b", 5));
    EXPECT_FALSE(cache.Find("a"));
    // A file larger than the whole cache is refused without evicting anything, and a known uuid is
    // refused unless rewriting is asked for. The second add runs because the first returns false.
    EXPECT_FALSE(add("huge", 11) || add("b", 1));
    EXPECT_EQ(cache.Size(), 5);

    // A rewritten file keeps its place, and so may push itself out.
    EXPECT_TRUE(add("c", 3) && add("b", 8, true));
    // With "c" the cache holds 5 + 3 = 8; rewriting "b" to 8 makes 11, and "b" is still the
    // oldest, so it goes and only the 3 of "c" remain. The add still returns true.
    EXPECT_FALSE(cache.Find("b"));
    EXPECT_EQ(cache.Size(), 3);

    // A file of exactly the capacity fits. Setting the capacity to 0 then evicts it at once.
    EXPECT_TRUE(cache.Remove("c") && add("d", 10));
    cache.SetCapacity(0);
    EXPECT_EQ(cache.Size(), 0);
    EXPECT_THROW(cache.SetCapacity(-1), OutOfRangeError);
}

TEST_F(FilesTest, TheFirstAnswerServesAllWhoWaitAndTheCacheServesTheRest)
{
    Files().DownloadOrGetFromCache("u", Note());
    Files().DownloadOrGetFromCache("u", Note());
    Server().Answer("old");
    // Both callers were served by the first answer, so this one calls nobody back but replaces the
    // cached bytes, which the third call gets without a request.
    Server().Answer("new");
    Files().DownloadOrGetFromCache("u", Note());
    EXPECT_THAT(m_delivered, ElementsAre("u=old", "u=old", "u=new"));
    EXPECT_THAT(Server().Targets(), ElementsAre("files/u/render/", "files/u/render/"));
}

TEST_F(FilesTest, TheCacheKeepsTheLastFewMegabytesAndAsksAgainForWhatCameBefore)
{
    EXPECT_EQ(Files().RAMCacheCapacity(), 10 * 1024 * 1024);
    Files().SetRAMCacheCapacity(4 * 1024 * 1024);
    // Pictures of a megabyte each, as a long list's previews come while it scrolls.
    const std::string picture(1024 * 1024, 'p');
    // Five pictures in a cache for four: adding "e" evicts "a".
    for (const char* uuid : {"a", "b", "c", "d", "e"}) {
        Files().DownloadOrGetFromCache(uuid, {this, [] {}});
        Server().Answer(picture);
    }
    Files().DownloadOrGetFromCache("b", {this, [] {}});
    Files().DownloadOrGetFromCache("e", {this, [] {}});
    Files().DownloadOrGetFromCache("a", Note());
    Server().Answer("again");
    EXPECT_THAT(m_delivered, ElementsAre("a=again"));
    // Five first downloads and the repeated one for "a"; "b" and "e" came from the cache.
    EXPECT_EQ(Server().Targets().size(), 6);
    EXPECT_EQ(Server().Targets().back(), "files/a/render/");
}

TEST_F(FilesTest, ACallbackMayRetryAFailedDownload)
{
    Files().DownloadOrGetFromCache("..", Note());
    // The callback asks for the same uuid from inside its own delivery. Only the inner call
    // records, so "u=back" proves that the nested request was served.
    Files().DownloadOrGetFromCache("u", {this, [this] { Files().DownloadOrGetFromCache("u", Note()); }});
    Server().Answer("gone", 404);
    Server().Answer("back");
    EXPECT_THAT(m_delivered, ElementsAre("..=none", "u=back"));
}

TEST_F(FilesTest, ANameResolvesOnceAndAnUnknownOneStillCallsBack)
{
    // An object without the name, an empty list and a text that isn't JSON all count as unknown.
    // The callback then gets the name in place of a uuid, and no bytes.
    for (const char* answer : {"{}", R"({"n":[]})", "<html>"}) {
        Files().DownloadOrGetFromCacheByName("n", Note());
        Server().Answer(answer);
    }
    EXPECT_THAT(std::exchange(m_delivered, {}), ElementsAre("n=none", "n=none", "n=none"));

    Files().DownloadOrGetFromCacheByName("n", Note());
    Files().DownloadOrGetFromCacheByName("n", Note());
    // The first uuid of the list is taken. The second lookup's answer, which names "u2", changes
    // nothing: both callers get "u1", and no request for "u2" is left waiting.
    Server().Answer(R"({"n":["u1","u2"]})");
    Server().Answer(R"({"n":["u2"]})");
    Server().AnswerTo("u1/render", "x");
    Files().DownloadOrGetFromCacheByName("n", Note());
    EXPECT_THAT(m_delivered, ElementsAre("u1=x", "u1=x", "u1=x"));
    EXPECT_EQ(Server().WaitingCount(), 0u);
}

TEST_F(FilesTest, AnUploadThatCannotBeDescribedSendsNothing)
{
    FilesUploader& uploader = FilesUploader::Instance();
    EXPECT_THROW(uploader.Upload("a", Bytes{1}, "image/png", Permission::Undefined, 5, {}), InvalidOperationError);
    // A line break in the name or the content type is refused before a request is made.
    EXPECT_THROW(uploader.Upload("a\r\nX: 1", Bytes{1}, "image/png", Permission::Public, {}), ArgumentError);
    EXPECT_THROW(uploader.Upload("a", Bytes{1}, "image/png\n", Permission::Public, {}), ArgumentError);
    EXPECT_TRUE(Server().SentRequests().empty());
}

TEST_F(FilesServiceTest, AThrottledUploadIsReportedAndThenFoundByNameAndPatched)
{
    SignIn();
    // The explicit length of 7 is needed because the text has a zero byte, at which the plain
    // constructor would stop.
    const std::string content("a\0\xff=&\r\n", 7);
    std::istringstream stream(content);
    std::vector<std::optional<std::string>> uploads;
    Server().AddFault({.kind = school::Fault::Kind::Throttle, .match = "stream_upload", .retryAfter = 1});
    FilesUploader& uploader = FilesUploader::Instance();
    uploader.Upload("my map & key.png", stream, "image/png", Permission::Private, 60,
                    {this, [&](const FileUploadingFinishedArgs& upload) { uploads.push_back(upload.UUID); }});
    // The callback runs twice: without a uuid for the throttled attempt, then with one once the
    // retry succeeds.
    ASSERT_TRUE(RunUntil([&] { return uploads.size() == 2; }, 10ms));
    ASSERT_TRUE(!uploads[0] && uploads[1]);
    // The callback given to Upload must not stay subscribed to the shared event.
    EXPECT_TRUE(uploader.OnUploaded.IsEmpty());

    const std::string uuid = *uploads[1];
    const school::File stored = Server().GetFile(uuid);
    EXPECT_EQ(stored.perm, "PRIVATE");
    EXPECT_EQ(stored.contentType, "image/png");
    EXPECT_EQ(stored.expireAfter, 60);

    // The name has spaces and an ampersand, so the lookup works only if it is escaped in the
    // query. The bytes compared below also show that the retried upload sent the whole content.
    Files().DownloadOrGetFromCacheByName("my map & key.png", Note());
    std::string patched;
    uploader.OnPatched.Add(this, [&](const FilePatchingFinishedArgs& patch) { patched = patch.UUID; });
    uploader.Patch(uuid, 3600);
    Settle();
    EXPECT_THAT(m_delivered, ElementsAre(uuid + "=" + content));
    EXPECT_EQ(patched, uuid);
    EXPECT_EQ(Server().GetFile(uuid).expireAfter, 3600);
}

} // namespace
} // namespace orbisk::test
