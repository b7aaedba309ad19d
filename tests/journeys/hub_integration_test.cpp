#include "app_services/options/game_options.h"
#include "assets/provider/bundled_assets_loader.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "scene/pictures/sprite_atlas.h"
#include "scene/widgets/input.h"
#include "school_server/demo/demo.h"

#include <filesystem>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
namespace demo = school::demo;

/// Whether the hub has the icons, and they can draw the default icon.
bool HasIcons()
{
    const auto atlas = BannerManager::Instance()->GetIconAtlas();
    return atlas && atlas->Find("000_default") != nullptr;
}

/// Where the icon bundle was downloaded from, as the client keeps it in its bundle list.
std::string IconBundleAddress()
{
    const auto stored = TryReadFile(BundledAssetsLoader::BundlesListFile());
    if (!stored)
        return {};
    const Json list = ParseJson(*stored);
    for (const Json& bundle : AsArray(list)) {
        if (Read<std::string>(bundle, "Name") == "a_icons_sd")
            return Read<std::string>(bundle, "Uri");
    }
    return {};
}

using HubJourney = Journey;

TEST_F(HubJourney, APupilSignedInOnTheFormIsStillSignedInAfterARestartAndSignsOutForGood)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
    Screenshot("hub_login_from_top_bar");
    TypeInto("LoginPanel/Name", demo::PUPIL);
    TypeInto("LoginPanel/Password", demo::PASSWORD);
    Click("LoginPanel/SignIn");
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    EXPECT_TRUE(fs::exists(SessionFile()));
    // The school has a newer build of the icons than the package.
    ASSERT_TRUE(WaitUntil(HasIcons));
    const std::string iconBundle = IconBundleAddress();
    ASSERT_FALSE(iconBundle.empty());
    const std::string iconDownload = iconBundle.substr(iconBundle.find("/files/") + 1);
    EXPECT_EQ(Server().Requests(iconDownload).size(), 1U);

    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitUntil(HasIcons));
    EXPECT_EQ(Server().Requests(iconDownload).size(), 1U) << "the restart takes the kept download";
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Profile"));
    Click("BannerTopPanel/Profile");
    ASSERT_TRUE(WaitForShown("ProfilePanel/Logout"));
    Screenshot("hub_profile_menu_after_restart");
    Click("ProfilePanel/Logout");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    EXPECT_FALSE(BannerManager::Instance()->IsVistalLoggedIn());

    Relaunch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    RunFor(1s);
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(HubJourney, WithTouchOnTheFormsInputsRaiseTheOnScreenKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    ASSERT_NO_FATAL_FAILURE(OpenLoginForm());

    // Touch off: the name takes the focus, and no keyboard comes.
    GameOptions::CurrentOptionsData().SetTouch(false);
    Click("LoginPanel/Name");
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("OnScreenKeyboard"));

    GameOptions::CurrentOptionsData().SetTouch(true);
    // The keys type what the keyboard's layout says; the input follows the keyboard's field.
    Click("LoginPanel/Password");
    ASSERT_TRUE(WaitForShown("OnScreenKeyboard/Key 65"));
    RunFor(0.5s);
    Screenshot("hub_login_keyboard");
    Rotate();
    RunFor(0.5s);
    Screenshot("hub_login_keyboard_portrait");
    Rotate();
    RunFor(0.5s);
    // The rest of the hub waits under the blocker until the keyboard is done.
    EXPECT_TRUE(IsShown("GlobalBlockerPanel"));
    Click("OnScreenKeyboard/Key 65");
    Click("OnScreenKeyboard/Key 66");
    const std::string typed = Find<Input>("OnScreenKeyboard/KeyboardInput").Text();
    EXPECT_EQ(QString::fromStdString(typed).size(), 2);
    EXPECT_EQ(Find<Input>("LoginPanel/Password").Text(), typed);
    Click("OnScreenKeyboard/Submit");
    ASSERT_TRUE(WaitForHidden("OnScreenKeyboard"));
    ASSERT_TRUE(WaitForHidden("GlobalBlockerPanel"));
    EXPECT_EQ(Find<Input>("LoginPanel/Password").Text(), typed);

    // Once submitted, the keyboard types for the next input only, and starts from that input's text.
    Click("LoginPanel/Name");
    ASSERT_TRUE(WaitForShown("OnScreenKeyboard/Key 67"));
    RunFor(0.5s);
    EXPECT_EQ(Find<Input>("OnScreenKeyboard/KeyboardInput").Text(), "");
    Click("OnScreenKeyboard/Key 67");
    EXPECT_EQ(QString::fromStdString(Find<Input>("LoginPanel/Name").Text()).size(), 1);
    EXPECT_EQ(Find<Input>("LoginPanel/Password").Text(), typed);
}

TEST_F(HubJourney, AnOptionChangedInTheHubSurvivesARestart)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    const bool touch = GameOptions::CurrentOptionsData().Touch();
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForShown("EscMenuPanel"));
    Click("EscMenuPanel/Options");
    ASSERT_TRUE(WaitForShown("OptionsPage/Touch"));
    RunFor(0.5s);
    Click("OptionsPage/Touch/Switch");
    RunFor(0.5s);
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("OptionsPage"));
    ASSERT_EQ(GameOptions::CurrentOptionsData().Touch(), !touch);

    // A new process starts from the defaults, and the start reads the stored options over them.
    GameOptions::CurrentOptionsData().SetTouch(touch);
    Relaunch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    EXPECT_EQ(GameOptions::CurrentOptionsData().Touch(), !touch);
}

} // namespace
} // namespace orbisk::test
