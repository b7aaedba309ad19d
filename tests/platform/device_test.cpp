/*
 * Runs the device identity and the Linux package bridge against a temporary data folder, with a
 * small shell script standing in for the programs and the browser that the bridge starts. The
 * script records its arguments in a file, which the tests wait for and compare with what they
 * asked the bridge to start. Files that carry secrets are checked for their permissions and for
 * the moment they disappear.
 */
#include "platform/device/device_info.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public RuntimeTest {
protected:
    DeviceTest()
    {
        UseTempFolder();
        // Writes one argument per line to a temporary file and renames it only when complete, so a
        // reader that sees the .args file never sees half of it. The exit code 3 is what the setup
        // test expects back.
        WriteFileAtomically(m_recorder,
                            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\nexit 3\n");
        fs::permissions(m_recorder, fs::perms::owner_all);
    }

    // Needed again after RestartRuntime when a test wants the same data folder, as the identity
    // test does.
    void UseTempFolder()
    {
        Settings::Instance().Set("paths.data", TempPath().string());
        Settings::Instance().Set("desktop.opener", m_recorder.string());
    }

    void WriteManifest(const std::string& id, const std::string& text)
    {
        WriteFileAtomically(TempPath() / "packages" / (id + ".json"), text);
    }

    /// What the recorder was started with.
    std::vector<std::string> Arguments()
    {
        const fs::path file = m_recorder.string() + ".args";
        // The started program runs on its own, so its output may appear only after the launch has
        // returned.
        EXPECT_TRUE(RunUntil([&] { return fs::exists(file); }));
        return Split(ReadFile(file), '\n', SplitOptions::RemoveEmpty);
    }

    // Lies in the packages folder beside the manifests, which can therefore name it simply as
    // "recorder".
    fs::path m_recorder = TempPath() / "packages" / "recorder";
};

TEST_F(DeviceTest, TheIdentitySurvivesARestartAndDiffersBetweenUsers)
{
    const std::string uid = DeviceInfo::Instance().uid;
    EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{32}"));

    RestartRuntime();
    UseTempFolder();
    EXPECT_EQ(DeviceInfo::Instance().uid, uid);

    RestartRuntime();
    // Another data folder plays the part of another user.
    Settings::Instance().Set("paths.data", (TempPath() / "other").string());
    EXPECT_NE(DeviceInfo::Instance().uid, uid);
}

TEST_F(DeviceTest, OnlyAPackageWithAManifestAndAnExecutableIsInstalled)
{
    WriteManifest("good", R"({"version": "1.2", "executable": "recorder"})");
    // Nothing creates a file called "nothing", so this manifest describes a package whose
    // executable is gone.
    WriteManifest("removed", R"({"version": "1.2", "executable": "nothing"})");
    WriteManifest("broken", R"({"version": )");
    LinuxPackageBridge bridge;

    EXPECT_EQ(bridge.InstalledVersion("good"), "1.2");
    EXPECT_EQ(bridge.InstalledVersion(bridge.ApplicationId()), bridge.ApplicationVersion());
    // "../packages/good" would lead back to the valid manifest if the id were joined to the path
    // unchecked, so it must be refused as an id.
    for (const char* id : {"removed", "broken", "absent", "../packages/good", ""}) {
        EXPECT_EQ(bridge.InstalledVersion(id), std::nullopt) << id;
        EXPECT_FALSE(bridge.Launch(id, "{}")) << id;
    }
}

TEST_F(DeviceTest, HandsASessionOverInAPrivateFileThatTheNextRunRemoves)
{
    // The space, semicolon and $HOME would be split or expanded by a shell; arriving as one
    // unchanged argument shows that none is involved.
    WriteManifest("game", R"({"version": "1", "executable": "recorder", "arguments": ["a b; $HOME"]})");

    ASSERT_TRUE(LinuxPackageBridge().Launch("game", R"({"token": "secret"})"));

    const std::vector<std::string> arguments = Arguments();
    ASSERT_THAT(arguments, ElementsAre("a b; $HOME", "--session", testing::_));
    // Plays the started program: it is built from the recorded arguments and finds in "session"
    // the Base64 form of a file path, not the session itself.
    const LinuxPackageBridge receiver(arguments);
    const fs::path file = BytesToString(FromBase64(receiver.StartParameter("session").value()));
    EXPECT_EQ(ReadFile(file), R"({"token": "secret"})");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

    // Constructing a bridge is enough to remove the session file of the run before.
    const LinuxPackageBridge nextRun;
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses)
{
    LinuxPackageBridge bridge;
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""})
        EXPECT_FALSE(bridge.OpenUrl(url)) << url;

    EXPECT_TRUE(bridge.OpenUrl("https://school.example/?a=1&b=2"));
    EXPECT_THAT(Arguments(), ElementsAre("https://school.example/?a=1&b=2"));
}

TEST_F(DeviceTest, OpensAnAddressPrivatelyThroughAPageOnlyTheUserCanReadAndRemovesItOnceRead)
{
    LinuxPackageBridge bridge;
    const std::string token = "c2VjcmV0.dG9rZW4";
    EXPECT_FALSE(bridge.OpenPrivately("mailto:office@school.example#" + token));
    EXPECT_FALSE(bridge.OpenPrivately("file:///etc/passwd#" + token));
    ASSERT_TRUE(bridge.OpenPrivately("https://school.example/profile/?a=1&b=2#/auth/" + token));

    const std::vector<std::string> arguments = Arguments();
    // The command line holds only the path of a page, because other users of the machine can
    // commonly read the arguments of a process.
    ASSERT_THAT(arguments, ElementsAre(testing::Not(HasSubstr(token))));
    const fs::path page = arguments[0];
    EXPECT_EQ(page.parent_path().parent_path(), AppPaths::Instance().Runtime());
    EXPECT_EQ(fs::status(page).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(page.parent_path()).permissions(), fs::perms(0700));
    // The & of the address has to be written as &amp;amp; inside the attribute, and the script
    // follows the link from there.
    EXPECT_THAT(
        ReadFile(page),
        AllOf(HasSubstr(R"(<a id="next" href="https://school.example/profile/?a=1&amp;b=2#/auth/)" + token + '"'),
              HasSubstr(R"(location.replace(document.getElementById("next").href))")));

    // The page must still exist after 50 s and be gone by 65 s.
    RunFor(50s, 1s);
    EXPECT_TRUE(fs::exists(page)) << "removed before a slow browser could read it";
    RunFor(15s, 1s);
    EXPECT_FALSE(fs::exists(page));
}

TEST_F(DeviceTest, APageThatARunLeftBehindGoesWithTheNextStartUnlessItIsNew)
{
    std::optional<LinuxPackageBridge> first(std::in_place);
    ASSERT_TRUE(first->OpenPrivately("https://school.example/#1"));
    const fs::path old = Arguments()[0];
    // Without this, the next Arguments() would find the first launch's file at once and return the
    // old page.
    fs::remove(m_recorder.string() + ".args");
    ASSERT_TRUE(first->OpenPrivately("https://school.example/#2"));
    const fs::path recent = Arguments()[0];
    // Ends the first run before either page's time is up, so both files stay behind.
    first.reset();
    // Ageing one page by two minutes makes it a leftover, while the other could still be wanted by
    // a browser that is starting.
    fs::last_write_time(old, fs::file_time_type::clock::now() - 2min);

    const LinuxPackageBridge nextRun;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(recent));
}

TEST_F(DeviceTest, APageWhoseBrowserDoesNotStartIsRemovedAtOnce)
{
    Settings::Instance().Set("desktop.opener", (TempPath() / "absent").string());
    LinuxPackageBridge bridge;
    EXPECT_FALSE(bridge.OpenPrivately("https://school.example/#1"));
    EXPECT_TRUE(fs::is_empty(AppPaths::Instance().Runtime() / "pages"));
}

TEST_F(DeviceTest, ReportsTheExitCodeOfASetupProgram)
{
    LinuxPackageBridge bridge;
    EXPECT_FALSE(bridge.RunSetup(TempPath() / "absent", {}));

    const auto setup = bridge.RunSetup(m_recorder, {"/SILENT"});

    ASSERT_TRUE(setup);
    // The exit code stays empty while the program runs.
    ASSERT_TRUE(RunUntil([&] { return setup->ExitCode().has_value(); }));
    EXPECT_EQ(setup->ExitCode(), 3);
    EXPECT_THAT(Arguments(), ElementsAre("/SILENT"));
}

} // namespace
} // namespace orbisk::test
