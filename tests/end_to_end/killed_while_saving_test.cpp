// The application killed at random moments while it starts, signs in and saves: it starts again each time, still
// signed in, with every file it had stored whole.

#include "end_to_end/school_day.h"

#include "platform/json/json.h"
#include "platform/storage/files.h"

#include <map>
#include <random>
#include <thread>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int ROUNDS = 8;
/// The start-up saves the session, the progress and the caches within this time of the start.
constexpr int LONGEST_KILL_DELAY_MILLISECONDS = 4000;

/// The files the application keeps below its root, by path, with their content.
std::map<fs::path, std::string> StoredFiles(const fs::path& root)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path()] = ReadFile(entry.path());
    return files;
}

bool IsDraft(const fs::path& file)
{
    return file.filename().string().starts_with('.') && file.extension() == ".tmp";
}

class KilledWhileSaving : public SchoolDay {
protected:
    fs::path Root() const { return DataFolder().parent_path(); }

    std::size_t RequestsOf(const std::string& name)
    {
        return School({"requests", "owner__username=" + QString::fromStdString(name)}).size();
    }
};

TEST_F(KilledWhileSaving, StartsAgainStillSignedInWithEveryStoredFileWhole)
{
    const unsigned seed =
        qEnvironmentVariableIsSet("ORBISK_KILL_SEED") ? qEnvironmentVariableIntValue("ORBISK_KILL_SEED") : 1;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, LONGEST_KILL_DELAY_MILLISECONDS);
    SCOPED_TRACE("ORBISK_KILL_SEED=" + std::to_string(seed) + " replays this run");

    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(m_application->WaitForOutput("the hub loads the games", "Games Loaded"));
    ASSERT_TRUE(m_window->WaitUntilStill("the hub settles"));
    ASSERT_NO_FATAL_FAILURE(SignInOnTheModule("olena", "globe123"));
    ASSERT_TRUE(Eventually("the session is stored", [&] {
        return TryReadFile(DataFolder() / "session.json").value_or("").find("olena") != std::string::npos;
    }));

    // The first kill comes in the middle of what follows the sign-in.
    m_application->Kill();
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("after kill " + std::to_string(round + 1));
        const auto before = StoredFiles(Root());
        ASSERT_NO_FATAL_FAILURE(StartApplication());
        const int milliseconds = delay(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        m_application->Kill();

        for (const auto& [file, content] : before) {
            if (IsDraft(file) || !TryParseJson(content))
                continue;
            const std::optional<std::string> now = TryReadFile(file);
            ASSERT_TRUE(now) << file << " was lost by a kill " << milliseconds << " ms after the start";
            EXPECT_TRUE(TryParseJson(*now))
                << file << " was damaged by a kill " << milliseconds << " ms after the start:\n"
                << *now;
        }
    }

    // A start that is let be: it comes up signed in, and nothing was put aside as damaged or left half-written.
    const std::size_t requests = RequestsOf("olena");
    ASSERT_NO_FATAL_FAILURE(StartApplication());
    ASSERT_TRUE(m_application->WaitForOutput("the hub loads the games", "Games Loaded"));
    ASSERT_TRUE(Eventually("the session is restored", [&] { return RequestsOf("olena") > requests; }));
    ASSERT_TRUE(m_window->WaitUntilStill("the hub settles"));
    m_window->Screenshot("killed_while_saving_after");
    EXPECT_EQ(m_application->Stop(), 0);
    EXPECT_THAT(m_application->Output(), testing::Not(testing::HasSubstr("[error]")))
        << "a start still signed in reported an error";
    for (const auto& [file, content] : StoredFiles(Root())) {
        EXPECT_FALSE(IsDraft(file)) << file << " is a draft left behind by a killed save";
        EXPECT_EQ(file.string().find(".corrupt"), std::string::npos) << file << " was put aside as damaged";
    }
}

} // namespace
} // namespace orbisk::test
