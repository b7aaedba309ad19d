/*
 * Runs the installers against a test server holding a three-byte package, and checks what reaches
 * the bridge, what stays on disk and how each attempt ends. Start passes a callback that appends
 * the final stage to m_outcomes, so one list at the end of a test shows the attempts in order.
 * Settle or RunFor has to come between starting a download and reading its result, which arrives
 * after Start has returned. The last test needs no server and checks lookups of bundle groups and
 * minimum versions.
 */
#include "data/catalogue/apps/application_manifest.h"
#include "data/catalogue/apps/minimum_offline_app_versions.h"
#include "data/catalogue/apps/system_installers.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/service/service_test.h"

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;

// Belongs to the body that the fixture's constructor serves; change one and the other must follow,
// or the matching-digest case fails.
constexpr char SHA256_OF_ABC[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class InstallerTest : public ServiceTest {
protected:
    InstallerTest() { Server().PutStatic("/builds/game.apk", "abc"); }

    std::string Url(const std::string& scheme = "https")
    {
        return scheme + "://" + Server().Host() + "/builds/game.apk";
    }

    bool Start(IInstaller& installer, const std::string& url)
    {
        return installer.DownloadAndInstall(
            url, {this, [this](const InstallationFinishedArgs& args) { m_outcomes.push_back(args.Stage); }});
    }

    int PackagesOnDisk()
    {
        // Only the last extension counts, so a leftover of the ".missing.apk" download would be
        // counted as well.
        return std::ranges::count_if(std::filesystem::directory_iterator(AppPaths::Instance().Data()),
                                     [](const auto& entry) { return entry.path().extension() == ".apk"; });
    }

    std::vector<StageType> m_outcomes;
};

TEST_F(InstallerTest, APackageGoesToTheSystemOneAtATime)
{
    IInstaller& installer = Installer::Instance();
    EXPECT_FALSE(installer.Abort());
    ASSERT_TRUE(Start(installer, Url()));
    EXPECT_EQ(installer.Stage(), StageType::Downloading);
    // Refused while the first download runs, and it leaves no outcome: four calls with a valid or
    // missing address give three entries below.
    EXPECT_FALSE(Start(installer, Url()));
    EXPECT_TRUE(installer.Abort());

    Start(installer, Url() + ".missing.apk");
    Settle();
    Start(installer, Url());
    Settle();

    EXPECT_THAT(m_outcomes, ElementsAre(StageType::Aborted, StageType::Failed, StageType::Success));
    EXPECT_EQ(ReadFile(Bridge().openedInstallers.at(0)), "abc");
    EXPECT_EQ(PackagesOnDisk(), 1);
    EXPECT_EQ(installer.Progress(), 1);
}

TEST_F(InstallerTest, PlainHttpNeedsAMatchingDigest)
{
    const auto install = [&] {
        Start(Installer::Instance(), Url("http"));
        Settle();
    };
    install();
    // As long as a real digest but not that of the served body, so the second attempt fails by
    // mismatch where the first had no digest at all.
    Settings::Instance().Set("installer.sha256", JsonObject{{"game.apk", std::string(64, '0')}});
    install();
    EXPECT_TRUE(Bridge().openedInstallers.empty());
    EXPECT_EQ(PackagesOnDisk(), 0);
    Settings::Instance().Set("installer.sha256", JsonObject{{"game.apk", SHA256_OF_ABC}});
    install();

    EXPECT_THAT(m_outcomes, ElementsAre(StageType::Failed, StageType::Failed, StageType::Success));
}

TEST_F(InstallerTest, ASetupProgramIsWatchedUntilItExits)
{
    EXPECT_EQ(InstallerWindows::CalculateInterval(100 << 20), 2600ms);
    const auto installer = Make<InstallerWindows>();
    Start(*installer, Url());
    Settle();
    EXPECT_THAT(Bridge().setups.at(0).arguments, ElementsAre("/VERYSILENT", "/MERGETASKS=desktopicon"));
    // The download fills the bar to 0.8; the rest moves with time while the setup runs, and is
    // still short of 1 two seconds later because no exit code has been given.
    EXPECT_FLOAT_EQ(installer->Progress(), 0.8f);

    RunFor(2s);
    EXPECT_FLOAT_EQ(installer->Progress(), 0.975f);
    *Bridge().setupExitCode = 2;
    // Gives the watcher time to see the exit code. Code 2 ends as cancelled by the user, and the
    // unlisted 9 as Undefined.
    RunFor(1s);
    *Bridge().setupExitCode = 9;
    Start(*installer, Url());
    Settle();
    RunFor(1s);

    EXPECT_THAT(m_outcomes, ElementsAre(StageType::FailedCanceledBeforeInstallationByTheUser, StageType::Undefined));
    EXPECT_EQ(PackagesOnDisk(), 0);
}

TEST(ApplicationManifestTest, GroupsAndMinimumVersions)
{
    using enum BundleGroup;
    EXPECT_THAT(ApplicationManifest::UsedBundleGroups(), ElementsAre(A, CBP, CES, CBM));
    // An explicit nullopt is not the same as leaving the argument out: it gives A alone, not all
    // four groups.
    EXPECT_THAT(ApplicationManifest::UsedBundleGroups(std::nullopt), ElementsAre(A));
    EXPECT_TRUE(ApplicationManifest::UsedBundleGroups(ApplicationManifest::Groups()).empty());
    EXPECT_EQ(MinimumOfflineAppVersions::GetMinOfflineWindowsVersion("zentor"), std::vector({1, 0, 0}));
    EXPECT_EQ(MinimumOfflineAppVersions::GetMinOfflineWindowsVersion("unknown"), std::nullopt);
}

} // namespace

} // namespace orbisk::test
