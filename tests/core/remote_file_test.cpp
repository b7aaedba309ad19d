/*
 * Checks how a picture's size is read from the start of a file, and how a remote file gains and
 * loses its bytes. Load sends a request, the answer fills the value and makes the file ready, and
 * a budget shared by the files takes bytes away from the oldest. Disposal stops a running download
 * and closes the value to readers.
 */
#include "core/files/remote_file_data.h"
#include "platform/errors.h"
#include "support/core/core_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;

// Real files of 300 by 7 pixels, each cut off right after its size.
const Bytes PNG = FromHex("89504e470d0a1a0a0000000d494844520000012c00000007");
const Bytes PROGRESSIVE_JPEG =
    FromHex("ffd8ffe000104a46494600010100000100010000ffdb00430003020202020203020202030303030406040404040408060605"
            "0609080a0a090809090a0c0f0c0a0b0e0b09090d110d0e0f101011100a0c12131210130f101010ffc2000b080007012c");
const Bytes LOSSY_WEBP = FromHex("524946463a00000057454250565038202e000000b003009d012a2c010700");
const Bytes LOSSLESS_WEBP = FromHex("5249464624000000574542505650384c170000002f2b810100");
const Bytes EXTENDED_WEBP = FromHex("524946466000000057454250565038580a000000100000002b0100060000");

TEST(PictureTest, ReadsTheSizeOfEachFormatAndRefusesAShorterFile)
{
    for (const Bytes& file : {PNG, PROGRESSIVE_JPEG, LOSSY_WEBP, LOSSLESS_WEBP, EXTENDED_WEBP}) {
        SCOPED_TRACE(ToHex(file));
        EXPECT_EQ(ReadPictureSize(file), (PictureSize{300, 7}));
        // Tries each prefix, from the empty one to the one a single byte short. A reader that
        // looks past the end or settles for part of the size would fail here.
        for (auto end = file.begin(); end != file.end(); ++end)
            EXPECT_FALSE(ReadPictureSize(Bytes(file.begin(), end)));
    }
}

using RemoteFileTest = CoreTest;

TEST_F(RemoteFileTest, AReferenceDownloadsItsPicture)
{
    const auto file = Make<RemoteFileData>(R"({"uuid": "abc", "type": 1, "sv": 0})");
    EXPECT_EQ(file->ToJson(), R"({"sv":0,"type":1,"uuid":"abc"})");

    std::vector<std::string> heard;
    file->Load({this, [&] { heard.emplace_back("first"); }}, {});
    // A Load during a running download sends no second request, and its handler is not called when
    // the first one finishes.
    file->Load({this, [&] { heard.emplace_back("second"); }}, {});
    EXPECT_THAT(Server().Targets(), ElementsAre("files/abc/render/"));
    Server().Answer(BytesToString(PNG));

    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(file->Request(), nullptr);
    const auto picture = RemoteFileExtensionsKiln::ConvertToTexture2D(*file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, (PictureSize{300, 7}));
    EXPECT_EQ(picture->bytes, PNG);

    // The size of a WebP file can be read, but converting one is refused by its type, with a log
    // entry and an empty result.
    EXPECT_FALSE(RemoteFileExtensionsKiln::ConvertToTexture2D(RemoteFileData(RemoteFileType::WebP, "abc")));
    EXPECT_TRUE(Log().Contains("e_QEL_00015: unsupported remote file type. Type=WebP"));
}

TEST_F(RemoteFileTest, ARetryFromTheFailureHandlerSurvivesAndDisposalStopsADownload)
{
    const auto file = Make<RemoteFileData>(RemoteFileType::ByteArray, "abc");
    // The failed request must be let go before this handler runs. Otherwise the Load inside it
    // would meet a download still under way and send nothing.
    file->Load({}, {this, [](RemoteFileData& failed) { failed.Load(); }});
    Server().Answer("", 500);
    Server().Answer("xyz");
    EXPECT_EQ(BytesToString(file->Value()), "xyz");

    file->Load();
    // Held separately so that its state can still be read after the file is disposed.
    const HttpRequestPtr request = file->Request();
    file->Dispose();
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_THROW(file->Value(), ObjectDisposedError);
}

TEST_F(RemoteFileTest, FilesLetGoOfTheirBytesOldestFirstOnceTheNewerOnesFillTheBudget)
{
    // A quarter of the budget each, so that the fifth goes over it.
    const std::string quarter(RemoteFileData::KEPT_BYTES / 4, 'x');
    std::vector<std::shared_ptr<RemoteFileData>> files;
    // A failed ASSERT leaves just this lambda, not the test that called it.
    const auto download = [&](const std::shared_ptr<RemoteFileData>& file) {
        file->Load();
        Server().AnswerTo(file->UUID(), quarter);
        ASSERT_TRUE(file->IsReady());
    };
    // One character a file: R is ready, a dot has no bytes now, and a dash is a file that no
    // longer exists.
    const auto ready = [&] {
        std::string flags;
        for (const auto& file : files)
            flags += !file ? '-' : file->IsReady() ? 'R' : '.';
        return flags;
    };
    for (const char* uuid : {"f1", "f2", "f3", "f4"}) {
        files.push_back(Make<RemoteFileData>(RemoteFileType::ByteArray, uuid));
        download(files.back());
    }
    // Four quarters fill the budget exactly; bytes are dropped only when it is exceeded.
    EXPECT_EQ(ready(), "RRRR");

    files.push_back(Make<RemoteFileData>(RemoteFileType::ByteArray, "f5"));
    download(files.back());
    EXPECT_EQ(ready(), ".RRRR");
    // A file that was let go gives an empty value, whereas a disposed one throws.
    EXPECT_TRUE(files[0]->Value().empty());
    EXPECT_EQ(files[1]->Value().size(), quarter.size());

    // A file that is gone, and one downloaded again, no longer count with their old bytes.
    files[1] = nullptr;
    // Without f2 three quarters are in use. Loading f3 again swaps its share and makes it newer
    // than f4 and f5, so f6 fits without pushing anyone out.
    download(files[2]);
    files.push_back(Make<RemoteFileData>(RemoteFileType::ByteArray, "f6"));
    download(files.back());
    EXPECT_EQ(ready(), ".-RRRR");

    // The one let go loads again when asked, and the oldest of the others makes room.
    download(files[0]);
    // By age the files now stood as f4, f5, f3, f6, so f4 gives way although f3 was created before
    // it.
    EXPECT_EQ(ready(), "R-R.RR");
    EXPECT_EQ(BytesToString(files[0]->Value()), quarter);
    EXPECT_THAT(Server().Targets(),
                ElementsAre("files/f1/render/", "files/f2/render/", "files/f3/render/", "files/f4/render/",
                            "files/f5/render/", "files/f3/render/", "files/f6/render/", "files/f1/render/"));
}

TEST_F(RemoteFileTest, AUuidThatLeadsElsewhereFailsWithoutARequest)
{
    bool failed = false;
    // The uuid becomes a segment of the path, and two dots would climb out of it. The failure is
    // heard inside Load itself, with no answer from the server.
    Make<RemoteFileData>(RemoteFileType::Png, "..")->Load({}, {this, [&] { failed = true; }});
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Server().SentRequests().empty());
}

} // namespace
} // namespace orbisk::test
