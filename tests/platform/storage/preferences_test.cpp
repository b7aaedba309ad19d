/*
 * Checks that preferences survive restarts, damaged files, failed saves and other writers of the
 * same file. A Preferences object works on values in memory, and Save brings them together with
 * what the file holds by then. Several tests therefore open the same path twice, in one process or
 * in two, and read the result through a fresh object.
 */
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

#include <sys/wait.h>
#include <unistd.h>

namespace orbisk::test {
namespace {

using PreferencesTest = RuntimeTest;

TEST_F(PreferencesTest, TypedValuesSurviveARestart)
{
    Preferences::Instance().SetString("name", "Оля");
    Preferences::Instance().SetInt("level", 3);
    Preferences::Instance().SetFloat("volume", 1);
    Preferences::Instance().SetInt("gone", 1);
    RestartRuntime();
    // The key is already on disk from the first restart, so the deletion itself has to be stored
    // by the second one.
    Preferences::Instance().DeleteKey("gone");
    RestartRuntime();

    const Preferences& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetString("name"), "Оля");
    EXPECT_EQ(preferences.GetInt("level"), 3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    // Values keep their type: a number stored as a float is not read as an int, and the default
    // comes back.
    EXPECT_EQ(preferences.GetInt("volume", -1), -1);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST_F(PreferencesTest, ACorruptFileIsReportedAndOutlivesTheNextSave)
{
    WriteFileAtomically(TempPath() / "config/preferences.json", R"({"level": )");
    EXPECT_EQ(Preferences::Instance().GetInt("level", 1), 1);
    EXPECT_TRUE(Log().Contains("preferences.json is damaged"));

    Preferences::Instance().SetInt("level", 2);
    EXPECT_TRUE(Preferences::Instance().Save());
    // The save would otherwise have replaced the only copy of the damaged text.
    EXPECT_EQ(ReadFile(TempPath() / "config/preferences.json.corrupt"), R"({"level": )");
}

TEST_F(PreferencesTest, TwoCopiesOnOneFileKeepEachOthersValues)
{
    // Each copy of the application reads the file when it starts, and holds its own values from then on.
    const auto file = TempPath() / "shared.json";
    Preferences(file).SetInt("sound", 1);
    Preferences first(file);
    // Both copies are open before either changes anything, so the second learns of the first's
    // values only through its own Save.
    Preferences second(file);

    first.SetString("guest", "first's progress");
    first.DeleteKey("sound");
    EXPECT_TRUE(first.Save());
    second.SetString("language", "uk");
    EXPECT_TRUE(second.Save());
    EXPECT_EQ(second.GetString("guest"), "first's progress");

    const Preferences::Merge keepBoth = [](const Json& theirs, const Json& mine) {
        return Json(std::string(theirs.get_string()) + " + " + std::string(mine.get_string()));
    };
    // Nobody has changed the key since the first wrote it: nothing to merge.
    first.SetString("guest", "more", keepBoth);
    EXPECT_TRUE(first.Save());
    // The second last saw "first's progress", but the file now says "more", so the merge gives
    // "more + second's". The first last saw "more", so its "reset" is merged in turn to "more +
    // second's + reset".
    second.SetString("guest", "second's", keepBoth);
    EXPECT_TRUE(second.Save());
    first.SetString("guest", "reset", keepBoth);
    // Without a merge function the value of the later save wins, here over "uk".
    first.SetString("language", "en");
    EXPECT_TRUE(first.Save());

    const Preferences restarted(file);
    EXPECT_EQ(restarted.GetString("guest"), "more + second's + reset");
    EXPECT_EQ(restarted.GetString("language"), "en");
    EXPECT_FALSE(restarted.HasKey("sound"));
}

TEST_F(PreferencesTest, TwoProcessesSavingAtOnceLoseNothing)
{
    const auto file = TempPath() / "shared.json";
    constexpr int KEYS = 100;
    const auto saveKeys = [&](const std::string& prefix) {
        Preferences preferences(file);
        for (int i = 0; i < KEYS; ++i) {
            preferences.SetInt(prefix + std::to_string(i), i);
            // Saving after each key gives 100 saves in each process, and so many chances for one
            // to fall between the other's read and write.
            if (!preferences.Save())
                return false;
        }
        return true;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // `_exit` keeps the child from running the rest of the tests and the exit handlers it
    // inherited.
    if (child == 0)
        _exit(saveKeys("child") ? 0 : 1);
    // EXPECT rather than ASSERT: after a failure the test still goes on to collect the child.
    EXPECT_TRUE(saveKeys("parent"));
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);

    const Preferences reread(file);
    for (const char* prefix : {"child", "parent"})
        for (int i = 0; i < KEYS; ++i)
            EXPECT_EQ(reread.GetInt(prefix + std::to_string(i), -1), i) << prefix << i;
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndCanBeRepeated)
{
    const auto obstacle = TempPath() / "folder";
    // An ordinary file stands where the folder is needed, so the save cannot create its file.
    WriteFileAtomically(obstacle, "");
    Preferences preferences(obstacle / "values.json");
    preferences.SetInt("level", 2);
    EXPECT_FALSE(preferences.Save());

    std::filesystem::remove(obstacle);
    // A failed Save keeps the values in the object, so the repeated one writes them without
    // setting them again.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(obstacle / "values.json").GetInt("level"), 2);
}

} // namespace
} // namespace orbisk::test
