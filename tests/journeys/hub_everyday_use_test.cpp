/*
 * Drives the hub through its own screens and checks what a pupil sees while signing out and in,
 * losing the server, changing the language, registering or browsing as a guest. Each test launches
 * the hub through the Journey fixture, then alternates clicks or typing with waits for named
 * items. An ASSERT guards a step that the next ones depend on, while an EXPECT records a failure
 * and lets the journey go on. Where something must not appear, the test lets time run first, so
 * that a late arrival is caught too.
 */
#include "app_services/options/game_options.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "scene/widgets/input.h"
#include "school_server/demo/demo.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;

// Counts the item itself and then everything below it, so a visible placeholder holding two more
// gives 1 + 1 + 1 = 3. An item without children ends the recursion.
int PlaceholdersShownIn(const QQuickItem& item)
{
    // isVisible() is also false when an ancestor is hidden, so placeholders inside a hidden parent
    // add nothing.
    int count = item.objectName() == "Placeholder" && item.isVisible() ? 1 : 0;
    for (const QQuickItem* child : item.childItems())
        count += PlaceholdersShownIn(*child);
    return count;
}

TEST_F(Journey, TheNextPupilFindsTheLoginFormEmptyAndCanTypeAtOnce)
{
    // A fatal failure inside a helper returns only from that helper; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(SignOutFromTheMenu());

    // Straight after the sign-out, before anything has settled, the next pupil comes back to the hub and types.
    ASSERT_TRUE(WaitForShown("MainMenuPanel/MoreGames"));
    Click("MainMenuPanel/MoreGames");
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    Click("BannerTopPanel/Login");
    ASSERT_TRUE(WaitForShown("LoginPanel/Name"));
    EXPECT_EQ(Find<Input>("LoginPanel/Name").Text(), "");
    EXPECT_EQ(Find<Input>("LoginPanel/Password").Text(), "");
    // A different name from the first pupil's, so text left over from the earlier sign-in could
    // not pass for it.
    TypeInto("LoginPanel/Name", demo::CLASSMATE);
    EXPECT_EQ(Find<Input>("LoginPanel/Name").Text(), demo::CLASSMATE);
    RunFor(0.5s);
    Screenshot("after_sign_out_login");
    Rotate();
    RunFor(0.5s);
    Screenshot("after_sign_out_login_portrait");
    Rotate();

    // The name is not typed again: the sign-in relies on it surviving both rotations.
    TypeInto("LoginPanel/Password", demo::PASSWORD);
    Click("LoginPanel/SignIn");
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
}

TEST_F(Journey, TheLoginFormsServerDotFollowsTheServer)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    EXPECT_TRUE(IsShown("LoginPanel/ServerUp"));
    EXPECT_FALSE(IsShown("LoginPanel/ServerDown"));

    Server().Stop();
    // The attempt runs into the stopped server, and the dot is then read with the form still open
    // behind the message.
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitForShown("NoServerConnectionPanel"));
    EXPECT_TRUE(IsShown("LoginPanel/ServerDown"));
    EXPECT_FALSE(IsShown("LoginPanel/ServerUp"));
    RunFor(0.4s);
    Screenshot("login_server_down");

    Server().Resume();
    // Nothing is clicked after the server resumes, so the dot has to turn back without the pupil's
    // help.
    ASSERT_TRUE(WaitForShown("LoginPanel/ServerUp"));
    EXPECT_FALSE(IsShown("LoginPanel/ServerDown"));
}

TEST_F(Journey, TheLoginFormsServerDotIsRedWhenTheHubStartsWithoutTheServer)
{
    // Stopped before the launch, so the hub has no earlier successful contact to go by.
    Server().Stop();
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitUntil([] { return !BannerManager::Instance()->IsCurrentServerReachable(); }));
    ASSERT_TRUE(WaitForShown("GamesViewPanel"));
    RunFor(0.5s);
    Screenshot("offline_games");
    Rotate();
    RunFor(0.5s);
    Screenshot("offline_games_portrait");
    Rotate();
    RunFor(0.5s);
    Click("BannerTopPanel/Login");
    ASSERT_TRUE(WaitForShown("LoginPanel/ServerDown"));
    EXPECT_FALSE(IsShown("LoginPanel/ServerUp"));
}

TEST_F(Journey, TheCatalogueNamesFollowAChangeOfLanguage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Games"));
    ASSERT_TRUE(WaitForText("Піца з дробами"));
    for (const auto& [language, name] :
         {std::pair{SupportedLanguages::en, "Fraction Pizza"}, std::pair{SupportedLanguages::ru, "Пицца с дробями"}}) {
        // The catalogue stays open throughout: the names must change in place, from Ukrainian to
        // English and then to Russian.
        GameOptions::CurrentOptionsData().SetLanguage(language);
        EXPECT_TRUE(WaitForText(name));
        // Looked at only after the new name has shown, since the old one may rightly remain until
        // then.
        EXPECT_FALSE(Shows("Піца з дробами"));
    }
    // The loop uses only EXPECT, so this line puts the language back even when a name did not
    // follow.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);
}

TEST_F(Journey, TheWelcomeWaitsUntilTheSignInScreensAreDone)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    Click("BannerTopPanel/SignIn");
    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
    TypeInto("SignInRegistration/Username", "new_pupil");
    TypeInto("SignInRegistration/Password", "Sunny-Meadow-42");
    TypeInto("SignInRegistration/Confirmation", "Sunny-Meadow-42");
    Click("SignInRegistration/UserAgreement");
    Click("SignInRegistration/Privacy");
    Click("SignInRegistration/Register");

    // Signed in already, with the names, the e-mail and the school still to come.
    ASSERT_TRUE(WaitForShown("SignInCredentials/FirstName"));
    ASSERT_TRUE(IsSignedIn());
    // Gives a welcome that comes too early the time to show itself; a check made at once could
    // miss it.
    RunFor(3s);
    EXPECT_FALSE(IsShown("LoginCompletePanel"));
    Screenshot("module_credentials_after_sign_in");

    Click("SignInCredentials/Skip");
    ASSERT_TRUE(WaitForShown("SignInSchool/Schools/00002"));
    Click("SignInSchool/Schools/00002");
    Click("SignInSchool/Confirm");
    ASSERT_TRUE(WaitForShown("SignInModal/Confirm"));
    EXPECT_FALSE(IsShown("LoginCompletePanel"));
    Click("SignInModal/Confirm");
    // The welcome is expected only once the sign-in controller is gone, not merely when its last
    // panel has been confirmed.
    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::Instance() == nullptr; }));
    EXPECT_TRUE(WaitForShown("LoginCompletePanel"));
}

TEST_F(Journey, ARewardWaitsUntilTheStartUpMessageIsRead)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    SignInOnTheForm(demo::CLASSMATE);
    ASSERT_TRUE(WaitForShown("UserMessagePanel/Ok"));
    // A long wait with the message left unread, so that a reward which does not hold back would be
    // seen.
    RunFor(10s);
    EXPECT_FALSE(IsShown("RewardPanel")) << "nothing covers the message";
    Screenshot("start_up_message_before_reward");

    Click("UserMessagePanel/Ok");
    ASSERT_TRUE(WaitForShown("RewardPanel/Ok"));
    EXPECT_TRUE(WaitForHidden("UserMessagePanel"));
    RunFor(0.5s);
    Screenshot("reward_after_message");
    Rotate();
    RunFor(0.5s);
    Screenshot("reward_after_message_portrait");
    Rotate();
}

TEST_F(Journey, AGuestSeesPlaceholdersUntilTheCataloguePicturesArrive)
{
    Launch();
    ASSERT_TRUE(WaitForShown("GamesViewPanel"));
    // Finds the panel and counts afresh on each call, so the waits below follow the tree as
    // pictures arrive.
    const auto placeholdersShown = [this] { return PlaceholdersShownIn(Find<QQuickItem>("GamesViewPanel")); };
    // Placeholders must be seen first: without this, the final wait for zero could pass before the
    // catalogue had put any up.
    ASSERT_TRUE(WaitUntil([&] { return placeholdersShown() > 0; }));
    RunFor(0.3s);
    Screenshot("guest_games_placeholders");
    Rotate();
    RunFor(0.3s);
    Screenshot("guest_games_placeholders_portrait");
    Rotate();
    EXPECT_TRUE(WaitUntil([&] { return placeholdersShown() == 0; }));
}

} // namespace
} // namespace orbisk::test
