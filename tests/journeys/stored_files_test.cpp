#include "geo_game/service/game_save_manager.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <tuple>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using school::demo::PUPIL;

/// How a save that was cut off, or a disk that went bad, can leave a file.
enum class Damage { Emptied, OneByteLeft, HalfLeft, LastByteLost, Garbled };

void Apply(Damage damage, const fs::path& file)
{
    std::string bytes = TryReadFile(file).value_or("");
    switch (damage) {
    case Damage::Emptied:
        bytes.clear();
        break;
    case Damage::OneByteLeft:
        bytes.resize(std::min<std::size_t>(bytes.size(), 1));
        break;
    case Damage::HalfLeft:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::LastByteLost:
        bytes.resize(bytes.empty() ? 0 : bytes.size() - 1);
        break;
    case Damage::Garbled:
        for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        break;
    }
    // Written in place, as a dying process or a bad disk would leave it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The folders where the application keeps its files: the caches of containers sit beside the data folder.
std::vector<fs::path> StorageFolders()
{
    const AppPaths& paths = AppPaths::Instance();
    std::vector<fs::path> folders{paths.Data(), paths.Config(), paths.Cache()};
    for (const auto& entry : fs::directory_iterator(paths.Data().parent_path())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.starts_with(paths.Data().filename().string() + "_"))
            folders.push_back(entry.path());
    }
    return folders;
}

/// The pupil's progress that must survive: 70 % of the country quiz on Europe.
constexpr int EUROPE = 70;

/// A pupil who signed in and played, then quit; the next starts find the stored files damaged.
class StoredFilesJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
        SignInOnTheForm(PUPIL);
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        GameSaveManager::Save().SetProgress(GameMode::Country, ContinentType::Europe, EUROPE);
        GameSaveManager::SaveGameProgress();
        ASSERT_TRUE(WaitUntil([&] { return !Server().Events(GameSaveManager::SaveEventKey).empty(); }));
        RunFor(2s);
    }

    /// Copies every stored file of the last run aside, once that run has closed.
    void KeepTheGoodFiles()
    {
        for (const fs::path& folder : StorageFolders()) {
            const fs::path copy = m_good / folder.filename();
            fs::create_directories(copy);
            if (fs::exists(folder))
                fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    void PutTheGoodFilesBack()
    {
        for (const fs::path& folder : StorageFolders()) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            fs::copy(m_good / folder.filename(), folder, fs::copy_options::recursive);
        }
    }

    /// The stored files: each named one, and the contents of each cache folder as one.
    std::vector<std::vector<fs::path>> StoredFiles()
    {
        std::vector<std::vector<fs::path>> files;
        std::map<fs::path, std::vector<fs::path>> caches;
        for (const fs::path& folder : StorageFolders()) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file())
                    continue;
                const bool isCache = folder != AppPaths::Instance().Data() && folder != AppPaths::Instance().Config();
                if (isCache)
                    caches[entry.path().parent_path()].push_back(entry.path());
                else
                    files.push_back({entry.path()});
            }
        }
        for (auto& [folder, inside] : caches)
            files.push_back(std::move(inside));
        return files;
    }

    /// The application has come up and waits for the pupil, with the progress that the pupil had.
    void ExpectAUsableStart(const std::string& what)
    {
        EXPECT_TRUE(WaitUntil([&] { return IsShown("BannerTopPanel") || IsShown("MainMenuPanel"); })) << what;
        EXPECT_TRUE(SettlesDown(2s)) << what;
        // From the device's copy, or from the server's once the pupil is signed in again.
        if (!IsSignedIn() && GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe) != EUROPE)
            ASSERT_NO_FATAL_FAILURE(SignInAgain());
        EXPECT_TRUE(WaitUntil([] {
            return GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe) == EUROPE;
        })) << what;
    }

    void SignInAgain()
    {
        for (const char* notice : {"TimeOutRestoreSessionPanel/Ok", "WrongSchoolMessagePanel/Ok"}) {
            if (IsShown(notice))
                Click(notice);
        }
        if (!IsShown("BannerTopPanel")) {
            BannerManager::Instance()->ShowMoreGames(true);
            ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        }
        ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
        SignInOnTheForm(PUPIL);
        ASSERT_TRUE(WaitUntil(IsSignedIn));
    }

    fs::path m_good = TempPath() / "good_files";
};

/// A damage, and which half of the stored files takes it in turn: the halves keep each journey short.
using DamageCase = std::tuple<Damage, std::size_t>;
constexpr std::size_t HALVES = 2;

class DamagedFileJourney : public StoredFilesJourney, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileJourney, EachStoredFileDamagedInTurnStillStartsWithTheProgressKept)
{
    std::vector<std::vector<fs::path>> files;
    Relaunch([&](FakePackageBridge&) {
        KeepTheGoodFiles();
        files = StoredFiles();
    });
    ASSERT_GE(files.size(), 3U) << "the session, the preferences and a cache at least";
    EXPECT_TRUE(std::ranges::any_of(files, [](const auto& group) { return group.front() == SessionFile(); }));
    const auto [damage, half] = GetParam();
    for (std::size_t i = half; i < files.size(); i += HALVES) {
        const std::vector<fs::path>& damaged = files[i];
        const std::string what = fs::relative(damaged.front(), TempPath()).string();
        Relaunch([&](FakePackageBridge&) {
            PutTheGoodFilesBack();
            for (const fs::path& file : damaged)
                Apply(damage, file);
        });
        ExpectAUsableStart(what);
        if (HasFailure())
            return;
    }
}

std::string DamageName(const testing::TestParamInfo<DamageCase>& info)
{
    static constexpr const char* NAMES[] = {"Emptied", "OneByteLeft", "HalfLeft", "LastByteLost", "Garbled"};
    return NAMES[static_cast<int>(std::get<0>(info.param))] + std::to_string(std::get<1>(info.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFileJourney,
                         testing::Combine(testing::Values(Damage::Emptied, Damage::OneByteLeft, Damage::HalfLeft,
                                                          Damage::LastByteLost, Damage::Garbled),
                                          testing::Range<std::size_t>(0, HALVES)),
                         DamageName);

/// A save that was killed half-way leaves its draft beside the good file; the next start reads the good one.
TEST_F(StoredFilesJourney, ADraftLeftByAKilledSaveChangesNothing)
{
    Relaunch([&](FakePackageBridge&) {
        for (const fs::path& folder : StorageFolders()) {
            fs::create_directories(folder);
            std::ofstream(folder / ".0123456789abcdef.tmp") << R"({"OrbiskGameProgress": "{\"sv\":2,)";
        }
    });
    ExpectAUsableStart("drafts");
    EXPECT_TRUE(IsSignedIn());
}

/// A folder that takes no writes: a save fails, says so in the log, and leaves the last good file as it was.
TEST_F(StoredFilesJourney, AnUnwritableDataFolderKeepsTheLastGoodSave)
{
    std::string goodPreferences;
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    Relaunch([&](FakePackageBridge&) {
        goodPreferences = TryReadFile(AppPaths::Instance().Config() / "preferences.json").value_or("");
        for (const fs::path& folder : StorageFolders())
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        // The owner of the folder may still write, and so may root: a size limit of one byte stops them too.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = unlimited;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    });
    ASSERT_NE(goodPreferences.find("OrbiskGameProgress"), std::string::npos);
    ExpectAUsableStart("unwritable");

    GameSaveManager::Save().SetProgress(GameMode::Flag, ContinentType::Africa, 50);
    GameSaveManager::SaveGameProgress();
    RunFor(1s);
    EXPECT_TRUE(Log().Contains("The preferences were not saved."));
    // The other stores say so too, each as it fails.
    for (const std::string& failure : Log().TakeExceptions())
        EXPECT_THAT(failure, testing::HasSubstr("File too large"));
    EXPECT_EQ(TryReadFile(AppPaths::Instance().Config() / "preferences.json").value_or(""), goodPreferences);

    setrlimit(RLIMIT_FSIZE, &unlimited);
    for (const fs::path& folder : StorageFolders())
        fs::permissions(folder, fs::perms::owner_all);

    // Once the folder takes writes again, the next save stores the progress.
    GameSaveManager::SaveGameProgress();
    const std::string saved = TryReadFile(AppPaths::Instance().Config() / "preferences.json").value_or("");
    EXPECT_NE(saved, goodPreferences);
    EXPECT_NE(saved.find(R"(\"Africa\":50)"), std::string::npos) << saved;
}

} // namespace
} // namespace orbisk::test
