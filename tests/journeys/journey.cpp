/*
 * Drives the whole application through the steps that journey tests chain together, from a bare
 * start to a signed-in pupil on a page. Every longer launch goes through Launch and then waits for
 * panels or state before it clicks. A failed ASSERT returns only from the step it stands in, so a
 * caller that must stop too wraps the step in ASSERT_NO_FATAL_FAILURE. The server member outlives
 * a relaunch, while PrepareClient installs the bridge anew for each start.
 */
#include "journeys/journey.h"

#include "app/application.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/banner_manager.h"
#include "platform/storage/app_paths.h"
#include "scene/objects/lifecycle.h"
#include "school_server/demo/demo.h"
#include "support/service/client_settings.h"

namespace orbisk::test {

Journey::Journey(school::Seed seed) : m_server({.seed = seed})
{
    // Done on construction, so that Bridge() has something to dereference before the test calls
    // Launch.
    PrepareClient();
}

void Journey::Launch()
{
    Application::Start();
    Step();
}

void Journey::Relaunch(const std::function<void(FakePackageBridge&)>& prepare)
{
    // The quit is announced first, because the Lifecycle that passes it on belongs to the runtime
    // that is about to be restarted.
    Runtime::Get<Lifecycle>().NotifyQuit();
    RestartRuntime();
    // Installs a new bridge, so a reference taken from Bridge() before the relaunch must not be
    // used after it. `prepare` gets the new one, ahead of the start that reads it.
    PrepareClient();
    if (prepare)
        prepare(*m_bridge);
    Launch();
}

void Journey::LaunchToTheMainMenu()
{
    Launch();
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    // The main menu being shown is not enough: the hub opens by itself, and its Close button can
    // be clicked only once it has.
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
}

void Journey::LaunchUntilSignInIsOpen()
{
    Launch();
    const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
    ASSERT_TRUE(WaitUntil([&] { return schedule->IsReady(); }));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
}

void Journey::OpenLoginForm()
{
    Click("BannerTopPanel/Login");
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    RunFor(0.5s);
}

void Journey::LaunchToLoginForm()
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
}

void Journey::SignInOnTheForm(std::string_view name)
{
    TypeInto("LoginPanel/Name", name);
    TypeInto("LoginPanel/Password", school::demo::PASSWORD);
    Click("LoginPanel/SignIn");
}

void Journey::LaunchSignedIn(std::string_view name)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    SignInOnTheForm(name);
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    // The form going away does not prove a sign-in, so the state is waited for as well.
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForHidden("LoginCompletePanel"));
}

void Journey::OpenFromTheMenu(std::string_view entry)
{
    Click("BannerTopPanel/Profile");
    const std::string path = "ProfilePanel/" + std::string(entry);
    ASSERT_TRUE(WaitForShown(path));
    RunFor(0.3s);
    Click(path);
    ASSERT_TRUE(WaitForHidden("ProfilePanel"));
}

void Journey::SignOutFromTheMenu()
{
    Click("BannerTopPanel/Profile");
    ASSERT_TRUE(WaitForShown("ProfilePanel/Logout"));
    RunFor(0.5s);
    Click("ProfilePanel/Logout");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
}

void Journey::PickContentType(std::string_view page, int row)
{
    Click(std::string(page) + "/ContentType");
    // Row 2, for example, gives "OmniSelector/List/Row2".
    const std::string path = "OmniSelector/List/Row" + std::to_string(row);
    ASSERT_TRUE(WaitForShown(path));
    Click(path);
    ASSERT_TRUE(WaitForHidden("OmniSelector"));
    RunFor(0.5s);
}

void Journey::ScreenshotBothWays(const std::string& name, Seconds settle)
{
    for (const auto& [width, height, suffix] :
         {std::tuple(1280, 720, "_landscape"), std::tuple(720, 1280, "_portrait")}) {
        Resize(width, height);
        // Runs once per orientation: with the default 0.5s the whole call takes 1.3s of running,
        // the last 0.3s included.
        RunFor(settle);
        Screenshot(name + suffix);
    }
    Resize(1280, 720);
    RunFor(0.3s);
}

bool Journey::IsBusy()
{
    for (const char* panel :
         {"ProcessingPanel", "GlobalBlockerPanel", "BlockerLoginPanel", "ServerConnectingProcessingPanel"}) {
        if (IsShown(panel))
            return true;
    }
    return false;
}

bool Journey::SettlesDown(Seconds watch)
{
    if (!WaitUntil([&] { return !IsBusy(); }))
        return false;
    // The panels are not looked at during `watch`. A load that begins in it and still runs at its
    // end is waited out by the second WaitUntil.
    RunFor(watch);
    return WaitUntil([&] { return !IsBusy(); });
}

void Journey::PrepareClient()
{
    PointClientAt(m_server);
    m_bridge = FakePackageBridge::Install();
}

std::filesystem::path SessionFile()
{
    return AppPaths::Instance().Data() / "session.json";
}

bool IsSignedIn()
{
    return qel3::Auth::Instance().IsLoggedIn();
}

} // namespace orbisk::test
