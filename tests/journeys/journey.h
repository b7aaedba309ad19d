#pragma once

#include "school_server/school_server.h"
#include "support/fake_package_bridge.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"

#include <filesystem>
#include <string_view>

namespace orbisk::test {

/// The whole application against a demo school of its own, used as a pupil would: see `SceneDriver`.
///
///     TEST_F(Journey, APupilSignsIn)
///     {
///         Launch();
///         TypeInto("LoginPanel/Name", school::demo::PUPIL);
///         Click("LoginPanel/SignIn");
///         ASSERT_TRUE(WaitForShown("GamesPanel"));
///         Screenshot("games");
///     }
class Journey : public SceneTest {
public:
    explicit Journey(school::Seed seed = school::Seed::Demo);

    school::SchoolServer& Server() { return m_server; }
    FakePackageBridge& Bridge() { return *m_bridge; }

    /// Starts the application, and runs its first frame. Prepare the server, the settings and the files before it.
    void Launch();
    /// Quits, and launches again over the same folders. The server goes on. `prepare` may give the new start its
    /// start parameters.
    void Relaunch(const std::function<void(FakePackageBridge&)>& prepare = {});

    /// Launches, and waits until the hub is up and the school's schedule is known: before it, a sign-in is refused.
    void LaunchUntilSignInIsOpen();
    /// Launches, and closes again the hub's games page that opens by itself, leaving the game's main menu.
    void LaunchToTheMainMenu();
    /// Opens the hub's own sign-in form from the top bar, and lets it settle.
    void OpenLoginForm();
    /// Both of the above.
    void LaunchToLoginForm();
    /// Fills the open form with `name` and the demo school's password, and sends it.
    void SignInOnTheForm(std::string_view name);
    /// Launches, signs `name` in on the hub's own form, and waits until the loads that follow have ended.
    void LaunchSignedIn(std::string_view name);
    /// Opens an entry of the profile menu as a pupil does: the top bar's menu button, then the entry.
    void OpenFromTheMenu(std::string_view entry);
    /// Signs out from the profile menu, answers Yes, and waits until the sign-out has gone through. The busy panel may
    /// still be fading.
    void SignOutFromTheMenu();
    /// Picks row `row` of the content-type selector of `page`, one of the pages beside the report card.
    void PickContentType(std::string_view page, int row);
    /// Lets the screen settle for `settle` and saves it as `name` + "_landscape" at 1280x720 and `name` + "_portrait"
    /// at 720x1280. The window is in landscape again afterwards.
    void ScreenshotBothWays(const std::string& name, Seconds settle = 0.5s);

    /// A panel that keeps the pupil waiting is on screen.
    bool IsBusy();
    /// No panel keeps the pupil waiting, nor comes back to within `watch`: what a failure must leave behind.
    [[nodiscard]] bool SettlesDown(Seconds watch = 3s);

private:
    void PrepareClient();

    school::SchoolServer m_server;
    std::shared_ptr<FakePackageBridge> m_bridge;
};

/// Where the client keeps the signed-in session.
std::filesystem::path SessionFile();
bool IsSignedIn();

} // namespace orbisk::test
