/*
 * Exercises the file cache through sets of functions that write, read, check and clean entries by
 * key. A set made by GetCachingToolsSet has done its write when the call returns, while a
 * write-behind set queues its work, so those tests write a last entry called "end" and wait until
 * it can be seen. The selected server decides which directory is used, and it is looked up on each
 * call, so one set follows a change of selection. The last test runs cache work on another thread
 * for an owner that may be let go meanwhile.
 */
#include "core/cache/background_caching_runner.h"
#include "core/cache/cache_helper.h"
#include "core/service/selected_server.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/errors.h"
#include "platform/storage/files.h"
#include "support/runtime_test.h"

#include <sstream>

namespace orbisk::qel3 {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class CacheTest : public test::RuntimeTest {
protected:
    static void SelectServer(std::string identity)
    {
        struct Selection : ISelectedServer {
            std::string SelectedServerIdentity() const override { return identity; }
            std::string identity;
        };
        const auto selection = std::make_shared<Selection>();
        selection->identity = std::move(identity);
        Runtime::Provide<ISelectedServer>(selection);
    }

    // The folder in use while no server is selected, so tests that call SelectServer do not look
    // here.
    fs::path GamesFolder() const { return TempPath() / "data_Linux/d41d8cd98f00b204e9800998ecf8427e/cache_games"; }

    const CachingToolsSet m_tools = CacheHelper::GetCachingToolsSet("cache_games");
};

TEST_F(CacheTest, EntriesAreFilesBesideTheDataFolder)
{
    std::istringstream stream("ignored");
    // The stream writer of this set stores nothing. The folder exists all the same, since is_empty
    // would throw for a missing path.
    m_tools.writerStream("list", stream);
    EXPECT_FALSE(m_tools.checker("list"));
    EXPECT_TRUE(fs::is_empty(GamesFolder()));
    EXPECT_THROW(m_tools.reader("list"), IoError);

    // Bytes and text under one key are two files, list.bin and list.txt. The checker is content
    // with the first alone, and the cleaner removes both.
    m_tools.writerBin("list", {0, 255});
    EXPECT_TRUE(m_tools.checker("list"));
    m_tools.writer("list", "Київ");
    EXPECT_EQ(ReadFile(GamesFolder() / "list.txt"), "Київ");
    EXPECT_TRUE(fs::exists(GamesFolder() / "list.bin"));
    EXPECT_THAT(m_tools.readerBin("list"), ElementsAre(0, 255));

    m_tools.cleaner("list");
    // Cleaning a key that has no files left must pass quietly.
    m_tools.cleaner("list");
    EXPECT_TRUE(fs::is_empty(GamesFolder()));
}

TEST_F(CacheTest, AnEntryWrittenInPiecesIsSeenWholeOrNotAtAll)
{
    CacheHelper::WriteInPieces("cache_games", "list", [](const auto& sink) {
        for (const char* piece : {"[1,", "2,", "3]"})
            sink(piece);
    });
    EXPECT_EQ(m_tools.reader("list"), "[1,2,3]");

    // A writer that fails part-way leaves the entry as it was, and nothing beside it.
    EXPECT_THROW(CacheHelper::WriteInPieces("cache_games", "list",
                                            [](const auto& sink) {
                                                // One piece is handed over before the failure, so
                                                // writing straight into the entry would already have
                                                // spoiled the old text.
                                                sink("[4,");
                                                throw IoError("The pieces ran out");
                                            }),
                 IoError);
    EXPECT_EQ(m_tools.reader("list"), "[1,2,3]");
    // A single file in the folder proves that no partial one was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(GamesFolder()), {}), 1);
}

TEST_F(CacheTest, EachServerHasItsOwnEntriesAndTheySurviveARestart)
{
    // The low byte of U+0461 is "a", so this is the digest of "abc".
    SelectServer("ѡbc");
    EXPECT_EQ(CacheHelper::GetMD5DirectoryName(), "900150983cd24fb0d6963f7d28e17f72");
    m_tools.writer("list", "first");

    SelectServer("second");
    EXPECT_FALSE(m_tools.checker("list"));
    m_tools.writer("list", "second");
    CacheHelper::ClearAllCache();
    // The second clearing meets directories that are already gone. Both touch the selected server
    // only, which is why the entry "first" can be read further down.
    CacheHelper::ClearAllCache();
    EXPECT_FALSE(m_tools.checker("list"));
    // The directories that the clearing took away are made again.
    m_tools.writer("list", "again");
    EXPECT_EQ(m_tools.reader("list"), "again");

    SelectServer("ѡbc");
    EXPECT_EQ(CacheHelper::GetMD5DirectoryName(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(m_tools.reader("list"), "first");
    SelectServer("second");
    EXPECT_EQ(m_tools.reader("list"), "again");

    RestartRuntime();
    SelectServer("ѡbc");
    EXPECT_EQ(m_tools.reader("list"), "first");
}

TEST_F(CacheTest, AnEntryIsWrittenAfterSomethingOutsideTookItsDirectoryAway)
{
    const CachingToolsSet behind = CacheHelper::GetWriteBehindToolsSet("cache_games");
    // Each way of writing runs twice, with the server's whole directory removed in between, so no
    // writer may rely on a directory it has seen before.
    for (const auto& write : std::vector<std::function<void(const std::string&)>>{
             [&](const std::string& text) { m_tools.writer("list", text); },
             [&](const std::string& text) { m_tools.writerDeferred("list", text); },
             [&](const std::string& text) {
                 CacheHelper::WriteInPieces("cache_games", "list", [&](const auto& sink) { sink(text); });
             },
             [&](const std::string& text) {
                 behind.writer("list", text);
                 // Writes are carried out in order, so once "end" is there "list" is too. Removing
                 // the directory takes "end" away as well, which makes the wait meaningful in the
                 // second round.
                 behind.writer("end", "");
                 ASSERT_TRUE(RunUntil([&] { return m_tools.checker("end"); }));
             },
         }) {
        write("first");
        ASSERT_EQ(m_tools.reader("list"), "first");
        fs::remove_all(GamesFolder().parent_path());
        write("again");
        EXPECT_EQ(m_tools.reader("list"), "again");
    }
    m_tools.writerBin("bytes", {1});
    // This time only the inner folder goes and the server's directory stays.
    fs::remove_all(GamesFolder());
    m_tools.writerBin("bytes", {2});
    EXPECT_THAT(m_tools.readerBin("bytes"), ElementsAre(2));
    EXPECT_THAT(Log().TakeExceptions(), IsEmpty());
}

TEST_F(CacheTest, NamesCannotLeaveTheirDirectory)
{
    // The keys try parent steps, an empty name, an absolute path and both separators. "a/b" and
    // "a%2Fb" are there together because escaping the slash but not the percent sign would give
    // them one file.
    const std::vector<std::string> keys{"../../out", "..", "", (TempPath() / "out").string(), "a/b", "a%2Fb", "a\\b"};
    for (const auto& key : keys)
        m_tools.writer(key, key);
    // Reading starts after all the writes, so two keys sharing a file would show up as a wrong
    // text.
    for (const auto& key : keys)
        EXPECT_EQ(m_tools.reader(key), key);
    EXPECT_EQ(std::distance(fs::directory_iterator(GamesFolder()), {}), std::ssize(keys));

    // The directory name is escaped like a key: two levels above the file is the server's
    // directory, not something outside it.
    EXPECT_EQ(CacheHelper::GetPath("..", "a", "txt").lexically_normal().parent_path().parent_path(),
              GamesFolder().parent_path());
}

TEST_F(CacheTest, AWriteBehindSetKeepsTheOrderOfItsWritesAndGoesOnAfterOneFails)
{
    const CachingToolsSet behind = CacheHelper::GetWriteBehindToolsSet("cache_games");
    // A directory standing where the file should go makes the first write fail. The failure is
    // logged once and the queue carries on.
    fs::create_directories(GamesFolder() / "taken.txt");
    behind.writer("taken", "lost");
    behind.writerBin("gone", {1});
    // Cleaning takes its place in the queue. Done at once, it would run ahead of the write and
    // leave "gone" behind.
    behind.cleaner("gone");
    for (int number = 1; number <= 20; ++number)
        behind.writer("list", std::to_string(number));
    behind.writer("end", "");
    ASSERT_TRUE(RunUntil([&] { return m_tools.checker("end"); }));

    EXPECT_EQ(m_tools.reader("list"), "20");
    EXPECT_FALSE(m_tools.checker("gone"));
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(HasSubstr("taken.txt")));
}

TEST_F(CacheTest, AWriteBehindEntryGoesWhereItWasAskedForAndIsWrittenBeforeTheRuntimeCloses)
{
    const CachingToolsSet behind = CacheHelper::GetWriteBehindToolsSet("cache_games");
    SelectServer("first");
    behind.writer("list", "kept");
    // The server is settled when the write is asked for, so changing the selection here must not
    // redirect a write that is still waiting.
    SelectServer("second");
    // There is no wait before this on purpose: the restart itself has to finish the queued write.
    RestartRuntime();

    EXPECT_FALSE(m_tools.checker("list"));
    SelectServer("first");
    EXPECT_EQ(m_tools.reader("list"), "kept");
}

TEST_F(CacheTest, TheRunnerWorksOffTheMainThreadAndFinishesForAnOwnerThatWasDropped)
{
    struct Entry : Owner {
        void Store(const CachingToolsSet& tools)
        {
            tools.writer("thread", KilnMainThreadDispatcher::IsMainThread() ? "main" : "worker");
        }
        void Load(const CachingToolsSet& tools, const CacheLoadingFinished& callback)
        {
            // The result is true only if Store ran off the main thread, and it is passed back
            // through the main thread's queue.
            KilnMainThreadDispatcher::Enqueue(callback, {tools.reader("thread") == "worker"});
        }
    };
    auto entry = Make<Entry>();
    std::optional<bool> loaded;
    // The callback is bound to the fixture and not to the entry, so it can still arrive after the
    // entry is dropped.
    const CacheLoadingFinished onLoaded{this, [&](const CacheLoadingFinishedArgs& args) { loaded = args.IsSuccess; }};

    BackgroundCachingRunner::Run(m_tools, onLoaded, {entry.get(), &Entry::Load});
    // Load throws when it reads a missing entry. The exception goes to the log and the callback is
    // not called, so loaded stays empty instead of becoming false.
    ASSERT_TRUE(RunUntil([&] { return !Log().TakeExceptions().empty(); })) << "there is nothing to read yet";
    EXPECT_FALSE(loaded);

    BackgroundCachingRunner::Run(m_tools, {entry.get(), &Entry::Store});
    ASSERT_TRUE(RunUntil([&] { return m_tools.checker("thread"); }));

    BackgroundCachingRunner::Run(m_tools, onLoaded, {entry.get(), &Entry::Load});
    // This lets go of the test's only strong reference while the load may still be running. The
    // runner has to keep the entry alive until the work ends, and then release it so that the weak
    // pointer expires.
    const std::weak_ptr<Entry> dropped = std::exchange(entry, nullptr);
    ASSERT_TRUE(RunUntil([&] { return loaded && dropped.expired(); }));
    EXPECT_TRUE(*loaded);
}

} // namespace
} // namespace orbisk::qel3
