/*
 * Checks how settings are put together from a JSON file and the command line, and which folders
 * follow from them. Load reads the file and lets `--set` options override it; Get then looks up a
 * dotted key and falls back to the given default. A damaged file never stops the start: the tests
 * expect defaults, a log entry and the content still on disk. AppPaths turns the settings and the
 * environment into folders.
 */
#include "platform/errors.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/endless_files.h"
#include "support/runtime_test.h"
#include "support/scoped_environment.h"

namespace orbisk::test {
namespace {

using namespace std::chrono_literals;

class SettingsTest : public RuntimeTest {
protected:
    // The base class is constructed first, so TempPath can be used here.
    const std::filesystem::path m_file = TempPath() / "settings.json";
    Settings& m_settings = Settings::Instance();
};

TEST_F(SettingsTest, TheCommandLineOverridesTheFile)
{
    WriteFileAtomically(m_file, R"({"server": {"host": "school", "port": 1, "ca": "ca.pem", "retries": "many"}})");
    // The port is set before `--settings` names the file and still beats the file's 1: the order
    // of the options does not matter. Arguments that belong to no option are returned to the
    // caller.
    const auto others = m_settings.Load({"--set", "server.port=8443", "first", "--settings", m_file, "--set",
                                         "client.id=007", "--set", "client.secret=a=b", "--set", "paths.data=here"},
                                        "unused.json");

    EXPECT_THAT(others, testing::ElementsAre("first"));
    EXPECT_EQ(m_settings.Get("server.host", "default"), "school");
    EXPECT_EQ(m_settings.Get("server.port", 443), 8443);
    EXPECT_EQ(m_settings.Get("client.id", ""), "007");
    // Only the first `=` separates key and value.
    EXPECT_EQ(m_settings.Get("client.secret", ""), "a=b");
    // `server.host` is a string with nothing below it, which counts as a missing key.
    EXPECT_EQ(m_settings.Get("server.host.deeper", 5), 5);
    // A relative path from the file starts at that file's folder, one from the command line at the
    // current directory.
    EXPECT_EQ(m_settings.FindPath("server.ca"), TempPath() / "ca.pem");
    EXPECT_EQ(m_settings.FindPath("paths.data"), std::filesystem::current_path() / "here");
    EXPECT_EQ(Log().Text(), "");

    // "many" is no number, so the default is used. The log was empty until now: a value of the
    // wrong kind is reported when it is read.
    EXPECT_EQ(m_settings.Get("server.retries", 3), 3);
    EXPECT_TRUE(Log().Contains("server.retries"));
}

TEST_F(SettingsTest, RefusesMalformedOptions)
{
    EXPECT_THROW(m_settings.Load({"--set"}, m_file), ArgumentError);
    EXPECT_THROW(m_settings.Load({"--set", "key"}, m_file), ArgumentError);
    // The named file does not exist, which is an error; the same missing file is accepted below as
    // the mere default.
    EXPECT_THROW(m_settings.Load({"--settings", m_file}, m_file), IoError);
    EXPECT_NO_THROW(m_settings.Load({}, m_file));
}

TEST_F(SettingsTest, EachCorruptFileIsReportedAndKeptAside)
{
    // The first text is cut off, the second is valid JSON but not an object. Its copy gets the
    // suffix 2, so that it does not overwrite the one kept before.
    const std::pair<const char*, const char*> cases[] = {{R"({"port": 1)", "settings.json.corrupt"},
                                                         {"[1]", "settings.json.corrupt2"}};
    for (const auto& [content, aside] : cases) {
        WriteFileAtomically(m_file, content);
        m_settings.LoadFile(m_file);
        EXPECT_EQ(m_settings.Get("port", 443), 443);
        EXPECT_EQ(ReadFile(TempPath() / aside), content);
        EXPECT_TRUE(Log().Contains(aside));
    }
}

TEST_F(SettingsTest, ADamagedNamedFileStaysWhereItIsAndEachStartUsesTheDefaults)
{
    WriteFileAtomically(m_file, R"({"server": {"port": 1)");
    // The second round shows that the first neither moved nor repaired the file.
    for (int start = 0; start < 2; ++start) {
        EXPECT_NO_THROW(m_settings.Load({"--settings", m_file, "--set", "client.id=7"}, "unused.json")) << start;
        EXPECT_EQ(m_settings.Get("server.port", 443), 443);
        // The default's type decides how the text is read: 7 is a number here, while "007" above
        // stays text.
        EXPECT_EQ(m_settings.Get("client.id", 0), 7);
    }
    EXPECT_EQ(ReadFile(m_file), R"({"server": {"port": 1)");
    EXPECT_FALSE(std::filesystem::exists(m_file.string() + ".corrupt"));
    EXPECT_TRUE(Log().Contains("starts with its default settings"));
}

TEST_F(SettingsTest, ANamedFileThatNeverEndsOrIsNoFileGivesTheDefaultsAtOnce)
{
    const EndlessFiles endless(TempPath(), ".json");
    const auto large = TempPath() / "large.json";
    // The JSON is valid and followed by 2 MiB of spaces, so only its size can be the reason to
    // refuse it. Otherwise the port would be 1.
    WriteFileAtomically(large, R"({"server": {"port": 1}})" + std::string(2 * 1024 * 1024, ' '));
    for (const auto& file : {endless.pipe, endless.zeros, large}) {
        const long memoryBefore = PeakMemory();
        EXPECT_TRUE(EndsWithin(
            10s, endless.pipe,
            [&] {
                EXPECT_NO_THROW(m_settings.Load({"--settings", file, "--set", "client.id=7"}, "unused.json"));
            }))
            << file << " holds up the start";
        EXPECT_EQ(m_settings.Get("server.port", 443), 443) << file;
        EXPECT_EQ(m_settings.Get("client.id", 0), 7) << file;
        EXPECT_LT(PeakMemory() - memoryBefore, 64L << 20) << file;
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    EXPECT_TRUE(Log().Contains("starts with its default settings"));
}

TEST_F(SettingsTest, FoldersFollowXdgUnlessSet)
{
    const ScopedEnvironment home("HOME", "/home/pupil");
    const ScopedEnvironment data("XDG_DATA_HOME", "/data");
    // A relative path in an XDG variable is ignored, and the folder under HOME is used instead.
    const ScopedEnvironment cache("XDG_CACHE_HOME", "relative");
    m_settings.LoadFile(m_file);
    EXPECT_EQ(AppPaths().Data(), "/data/orbisk");
    EXPECT_EQ(AppPaths().Cache(), "/home/pupil/.cache/orbisk");
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        EXPECT_EQ(AppPaths().Runtime(), "/run/user/1000/orbisk");
    }
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", "relative");
        // With no usable runtime folder, one inside the cache folder takes its place.
        EXPECT_EQ(AppPaths().Runtime(), "/home/pupil/.cache/orbisk/runtime");
    }

    // The root gets a subfolder for each purpose, while a path set for one purpose is used exactly
    // as given and wins over the root.
    m_settings.Set("paths.root", "/stick");
    m_settings.Set("paths.cache", "/fast");
    EXPECT_EQ(AppPaths().Data(), "/stick/data");
    EXPECT_EQ(AppPaths().Cache(), "/fast");
    EXPECT_EQ(AppPaths().Runtime(), "/stick/runtime");
}

} // namespace
} // namespace orbisk::test
