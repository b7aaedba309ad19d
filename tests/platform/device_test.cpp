#include "platform/device/device_info.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DeviceTest : public RuntimeTest {
protected:
    DeviceTest()
    {
        UseTempFolder();
        WriteFileAtomically(m_recorder,
                            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\nexit 3\n");
        fs::permissions(m_recorder, fs::perms::owner_all);
    }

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
        EXPECT_TRUE(RunUntil([&] { return fs::exists(file); }));
        return Split(ReadFile(file), '\n', SplitOptions::RemoveEmpty);
    }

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
    Settings::Instance().Set("paths.data", (TempPath() / "other").string());
    EXPECT_NE(DeviceInfo::Instance().uid, uid);
}

TEST_F(DeviceTest, OnlyAPackageWithAManifestAndAnExecutableIsInstalled)
{
    WriteManifest("good", R"({"version": "1.2", "executable": "recorder"})");
    WriteManifest("removed", R"({"version": "1.2", "executable": "nothing"})");
    WriteManifest("broken", R"({"version": )");
    LinuxPackageBridge bridge;

    EXPECT_EQ(bridge.InstalledVersion("good"), "1.2");
    EXPECT_EQ(bridge.InstalledVersion(bridge.ApplicationId()), bridge.ApplicationVersion());
    for (const char* id : {"removed", "broken", "absent", "../packages/good", ""}) {
        EXPECT_EQ(bridge.InstalledVersion(id), std::nullopt) << id;
        EXPECT_FALSE(bridge.Launch(id, "{}")) << id;
    }
}

TEST_F(DeviceTest, HandsASessionOverInAPrivateFileThatTheNextRunRemoves)
{
    WriteManifest("game", R"({"version": "1", "executable": "recorder", "arguments": ["a b; $HOME"]})");

    ASSERT_TRUE(LinuxPackageBridge().Launch("game", R"({"token": "secret"})"));

    const std::vector<std::string> arguments = Arguments();
    ASSERT_THAT(arguments, ElementsAre("a b; $HOME", "--session", testing::_));
    const LinuxPackageBridge receiver(arguments);
    const fs::path file = BytesToString(FromBase64(receiver.StartParameter("session").value()));
    EXPECT_EQ(ReadFile(file), R"({"token": "secret"})");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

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

TEST_F(DeviceTest, ReportsTheExitCodeOfASetupProgram)
{
    LinuxPackageBridge bridge;
    EXPECT_FALSE(bridge.RunSetup(TempPath() / "absent", {}));

    const auto setup = bridge.RunSetup(m_recorder, {"/SILENT"});

    ASSERT_TRUE(setup);
    ASSERT_TRUE(RunUntil([&] { return setup->ExitCode().has_value(); }));
    EXPECT_EQ(setup->ExitCode(), 3);
    EXPECT_THAT(Arguments(), ElementsAre("/SILENT"));
}

} // namespace
} // namespace orbisk::test
