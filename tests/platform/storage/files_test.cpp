/*
 * Checks that a file is replaced as a whole or not at all, even when the writing process is
 * killed. New content goes into a draft beside the target and takes its place at the end, so the
 * tests count folder entries to find leftover drafts. Kills happen in child processes under a file
 * size limit, and the parent then reads what they left on disk. The last test covers turning
 * arbitrary text into file names.
 */
#include "platform/errors.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <set>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;

using FilesTest = RuntimeTest;

/// From here on, the process is killed as soon as a file that it writes has grown to `size` bytes.
void DieWhenAFileReaches(rlim_t size)
{
    // A write beyond the limit raises SIGXFSZ. Turning it into SIGKILL ends the process with no
    // destructor or other cleanup run, which is the case under test.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    // Setting the hard limit too binds the process for the rest of its life, so call this only in
    // the child of a death test.
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(FilesTest, WritesBinaryContentIntoNewFoldersAndKeepsSecretsPrivate)
{
    const fs::path file = TempPath() / "a/b/token";
    const Bytes large(200'000, 0);
    WriteFileAtomically(file, large);
    EXPECT_EQ(ReadFileBytes(file), large);

    // The file already exists with ordinary permissions; the replacement must not inherit them.
    WriteFileAtomically(file, "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(file), "secret");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AFailureThrowsAndLeavesNoDraft)
{
    const fs::path folder = TempPath() / "folder";
    // A folder at the target's path makes the final replacement fail after the content could be
    // written. The one entry counted below is that folder; a leftover draft would be a second.
    fs::create_directories(folder / "taken");
    EXPECT_THROW(WriteFileAtomically(folder / "taken", "x"), IoError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_THROW(ReadFile(folder), IoError);
    EXPECT_EQ(TryReadFile(folder / "missing"), std::nullopt);
}

TEST_F(FilesTest, AProcessKilledInTheMiddleOfAWriteLeavesTheOldContent)
{
    const fs::path file = TempPath() / "state";
    const std::string large(100'000, 'n');
    WriteFileAtomically(file, "old");
    Preferences::Instance().SetString("key", "old");
    Preferences::Instance().Save();

    // The limits stop the write before its first byte, after one byte, and one byte short of the
    // 100,000.
    for (const rlim_t size : {0, 1, 99'999}) {
        // EXPECT_EXIT runs the statement in a child process, so the limit and the signal do not
        // touch the test itself.
        EXPECT_EXIT((DieWhenAFileReaches(size), WriteFileAtomically(file, large)), testing::KilledBySignal(SIGKILL),
                    "");
        EXPECT_EQ(ReadFile(file), "old");
        // The same for one written in pieces, killed inside a piece or between two.
        const auto inPieces = [&] {
            AtomicFileWriter writer(file);
            writer.Append(large.substr(0, 60'000));
            writer.Append(large.substr(60'000));
            writer.Commit();
        };
        EXPECT_EXIT((DieWhenAFileReaches(size), inPieces()), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(ReadFile(file), "old");

        // The large value is set only in the child's memory. The restart makes this process read
        // the file again, instead of answering from values it already holds.
        Preferences& preferences = Preferences::Instance();
        EXPECT_EXIT((DieWhenAFileReaches(size), preferences.SetString("key", large), preferences.Save()),
                    testing::KilledBySignal(SIGKILL), "");
        RestartRuntime();
        EXPECT_EQ(Preferences::Instance().GetString("key"), "old");
    }
}

TEST_F(FilesTest, OneWrittenInPiecesTakesThePlaceOfTheOldOnlyWhenCommitted)
{
    const fs::path folder = TempPath() / "folder";
    WriteFileAtomically(folder / "state", "old");
    {
        // Leaving this scope without Commit must discard the draft and keep the old file.
        AtomicFileWriter abandoned(folder / "state");
        abandoned.Append("half of it");
        EXPECT_EQ(ReadFile(folder / "state"), "old");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "the abandoned writer left its draft";
    EXPECT_EQ(ReadFile(folder / "state"), "old");

    AtomicFileWriter writer(folder / "state", FileAccess::OwnerOnly);
    for (const std::string_view piece : {"{", "\"a\":", "", "1}"})
        writer.Append(piece);
    writer.Commit();
    EXPECT_EQ(ReadFile(folder / "state"), R"({"a":1})");
    EXPECT_EQ(fs::status(folder / "state").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    // Commit ends the writer's use: neither another piece nor a second Commit is accepted.
    EXPECT_THROW(writer.Append("late"), InvalidOperationError);
    EXPECT_THROW(writer.Commit(), InvalidOperationError);
}

TEST_F(FilesTest, AWriteRemovesTheDraftsOfKilledWritersAndNoOtherFile)
{
    const fs::path folder = TempPath() / "folder";
    // The content has seven bytes and the limit is one, so the child dies with its draft on disk.
    EXPECT_EXIT((DieWhenAFileReaches(1), WriteFileAtomically(folder / "state", "content")),
                testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "the killed write left no draft";
    // The first process runs as long as the system does; the second name is not a draft's.
    for (const char* name : {".1-0123456789abcdef.tmp", ".notes.tmp"})
        std::ofstream(folder / name) << "kept";

    WriteFileAtomically(folder / "state", "new");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{".1-0123456789abcdef.tmp", ".notes.tmp", "state"}));
}

TEST(SafeFileName, KeepsOrdinaryNamesAndTamesTheRest)
{
    EXPECT_EQ(SafeFileName("{урок} 1.json"), "{урок} 1.json");

    // The length 3 keeps the zero byte inside the text. The last entry is itself a result of
    // SafeFileName: were it kept as it is, it would share a file with "..".
    const std::vector<std::string> texts{
        "", ".", "..", "../x", "a/b", "a\\b", {"a\0b", 3}, std::string(300, 'x'), SafeFileName("..")};
    std::set<std::string> names;
    for (const std::string& text : texts) {
        EXPECT_THAT(SafeFileName(text), testing::MatchesRegex("%[0-9a-f]{64}"));
        names.insert(SafeFileName(text));
    }
    // Nine texts must give nine names, otherwise two of them would overwrite each other's file.
    EXPECT_EQ(names.size(), texts.size());
}

} // namespace
} // namespace orbisk::test
