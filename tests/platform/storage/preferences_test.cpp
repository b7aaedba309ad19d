#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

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
    Preferences::Instance().DeleteKey("gone");
    RestartRuntime();

    const Preferences& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetString("name"), "Оля");
    EXPECT_EQ(preferences.GetInt("level"), 3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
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
    EXPECT_EQ(ReadFile(TempPath() / "config/preferences.json.corrupt"), R"({"level": )");
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndCanBeRepeated)
{
    const auto obstacle = TempPath() / "folder";
    WriteFileAtomically(obstacle, "");
    Preferences preferences(obstacle / "values.json");
    preferences.SetInt("level", 2);
    EXPECT_FALSE(preferences.Save());

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(obstacle / "values.json").GetInt("level"), 2);
}

} // namespace
} // namespace orbisk::test
