/*
 * Runs the example screens against a school server and checks what they show, what they log and
 * which requests reach the server. SetUp stores the example accounts in the settings before any
 * scene is loaded, because screens that sign in by themselves take them from there. Tests then
 * load a scene, press its buttons and wait with RunUntil for texts, sign-in state or server
 * records. A derived fixture starts with no server chosen and so covers the step of choosing one.
 */
#include "tools/examples/example_screens.h"

#include "app_services/app_services.h"
#include "connection/servers/server_selector.h"
#include "data/catalogue/items/items.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "platform/storage/settings.h"
#include "scene/widgets/button.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

#include <filesystem>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

/// The example screens against the school server, as the examples program shows them.
class ExampleScreensTest : public WithScene<ProfileTest> {
protected:
    void SetUp() override
    {
        // Without a server, the screens open as they do in the examples program: nothing chosen, nothing loaded.
        if (StartsWithAServer())
            WithScene<ProfileTest>::SetUp();
        else
            ProvideServices();
        // The real texts, as the examples program has them.
        OpenAppServices();
        // Fills keys such as "examples.login.username" for each of the four accounts. A test that
        // wants a bad account overwrites its key afterwards, before loading the scene.
        Settings& settings = Settings::Instance();
        for (const char* account : {"login", "config", "school", "session"}) {
            settings.Set(std::string("examples.") + account + ".username", std::string(school::demo::PUPIL));
            settings.Set(std::string("examples.") + account + ".password", std::string(school::demo::PASSWORD));
        }
        settings.Set("examples.session.server", ServerName());
    }

    virtual bool StartsWithAServer() const { return true; }
    // The name under which the server is offered for choosing, so tests also use it to find the
    // button to click.
    std::string ServerName() { return std::string(Server().ServerRecord().at("name").as_string()); }

    /// The form that the signed-in screens show first.
    void SignInThroughTheForm()
    {
        // The text is matched letter for letter as the screen spells it. A failed ASSERT leaves
        // only this helper, not the calling test, so callers follow it with an ASSERT of their
        // own.
        ASSERT_TRUE(RunUntil([&] { return Shows("Sing in:"); }));
        TypeInto("Field2", school::demo::PUPIL);
        TypeInto("Password", school::demo::PASSWORD);
        Click("Login");
        ASSERT_TRUE(RunUntil([&] { return GetAuth().IsLoggedIn(); }));
    }
};

TEST_F(ExampleScreensTest, TheListOpensEveryScreenAndEachLeadsBack)
{
    for (const char* screen :
         {"ExampleAuthLogin", "FacebookLogin", "ExamplePing", "ExampleRegistration", "ExampleAddSchool",
          "ExampleConfigLoad", "ExampleItemsLoad", "ExamplePlayerProfileLoading", "ExampleLoadContainerByUUID",
          "ExampleSaveRestoreSession", "ExampleMessageBox"}) {
        SCOPED_TRACE(screen);
        // The list is loaded afresh for every screen, so one that fails to lead back does not
        // spoil the next.
        LoadScene("ExamplesScene");
        Click(screen);
        RunFor(500ms);
        Screenshot(std::string(screen) + "_landscape");
        Rotate();
        Screenshot(std::string(screen) + "_portrait");
        // Turns back to landscape, otherwise the next screen's "_landscape" picture would be taken
        // in portrait.
        Rotate();
        Click("Back");
        EXPECT_TRUE(IsShown(screen));
        // Some screens sign in from the stored settings without being asked. Signing out here lets
        // the next screen start signed out.
        if (GetAuth().IsLoggedIn())
            SignOut();
    }
}

TEST_F(ExampleScreensTest, TheProfileScreenSignsInAndLoadsOneItemAtATime)
{
    LoadScene("ExamplePlayerProfileLoadingScene");
    SignInThroughTheForm();
    ASSERT_TRUE(RunUntil([&] { return Shows("GENERAL DATA:") && Shows("PRIVATE DATA:"); }));
    // Signing in brings the general and private data only; the items must wait for their button.
    EXPECT_FALSE(Shows("Items ready"));
    Click("Load Items");
    EXPECT_TRUE(RunUntil([&] { return Shows("Items ready"); }));
    Screenshot("ExamplePlayerProfileLoading_signed_in_landscape");
    Rotate();
    Screenshot("ExamplePlayerProfileLoading_signed_in_portrait");
    // The avatar still has its button after the items have come, so loading one did not load the
    // other.
    EXPECT_TRUE(IsShown("Load Avatar"));
}

TEST_F(ExampleScreensTest, ContainerChainsKeepTheirAuthorisationAndStopAtAFailure)
{
    const std::string uuid = Server().Put({.name = "example_container", .value = JsonObject{{"a", 1}}});
    LoadScene("ExampleLoadContainerByUUIDScene");
    SignInThroughTheForm();
    ASSERT_TRUE(RunUntil([&] { return Shows("uuid:"); }));
    // With no uuid typed there is nothing to request, and the button must be disabled.
    EXPECT_FALSE(Find<Button>("10 autorized requests one by one").IsInteractive());
    TypeInto("Field1", uuid);
    Click("10 autorized requests one by one");
    const auto& screen = Find<ExampleLoadContainerByUUID>();
    // Testing() turns false when the chain is over, however it ended, so the same wait serves the
    // failing chain below.
    ASSERT_TRUE(RunUntil([&] { return !screen.Testing(); }));
    const auto requests = Server().Requests("containers/" + uuid);
    ASSERT_EQ(requests.size(), 10U);
    // Each request is checked, since a chain could carry the authorisation on its first request
    // and lose it on later ones.
    for (const auto& request : requests)
        EXPECT_FALSE(request.Header("Authorization").empty());

    // A container that is not there ends the chain at its first answer, and the time is logged all the same.
    Server().ClearLogs();
    TypeInto("Field1", "00000000000000000000000000000000");
    Click("100 unautorized requests one by one");
    ASSERT_TRUE(RunUntil([&] { return !screen.Testing(); }));
    // One request out of the hundred: the chain waits for each answer before sending the next, so
    // the first failure leaves the other 99 unsent.
    EXPECT_EQ(Server().Requests("containers/00000000000000000000000000000000").size(), 1U);
    EXPECT_EQ(screen.LogLines().size(), 2U);
    Screenshot("ExampleLoadContainerByUUID_signed_in_landscape");
}

TEST_F(ExampleScreensTest, SavesTheSessionForItsOwnerAloneAndRestoresIt)
{
    LoadScene("ExampleSaveRestoreSessionScene");
    ASSERT_TRUE(RunUntil([&] { return IsShown("Login"); }));
    // Restore is offered only when a saved session exists and nobody is signed in. It is therefore
    // absent here, absent again after the login, and appears once the saved session's owner has
    // logged out.
    EXPECT_FALSE(TryFind("Restore"));
    Click("Login");
    ASSERT_TRUE(RunUntil([&] { return GetAuth().IsLoggedIn() && IsShown("Save"); }));
    EXPECT_FALSE(TryFind("Restore"));
    Click("Save");
    const fs::path file = ExampleSaveRestoreSession::SessionFile();
    ASSERT_TRUE(fs::exists(file));
    // The mask drops special bits such as set-user-ID and leaves the nine access bits, which must
    // be exactly 0400 + 0200 = 0600. A readable bit for group or others fails the comparison.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    Click("Load accounts");
    EXPECT_TRUE(RunUntil([&] { return Shows("accounts loading success"); }));
    Screenshot("ExampleSaveRestoreSession_signed_in_landscape");
    // Two tables of accounts are one too many.
    Server().Put({.name = "8013_money_accounts", .owner = school::demo::PUPIL, .perm = school::PRIVATE});
    Click("Load accounts");
    EXPECT_TRUE(RunUntil([&] { return Shows("accounts loading returns empty result"); }));
    Click("Logout");
    ASSERT_TRUE(RunUntil([&] { return !GetAuth().IsLoggedIn() && IsShown("Restore"); }));
    Click("Restore");
    // No name or password is typed on this path: the session saved in the file is what signs the
    // user in.
    EXPECT_TRUE(RunUntil([&] { return GetAuth().IsLoggedIn(); }));
}

TEST_F(ExampleScreensTest, RegistrationGeneratesAnAccountAndOnlyChecksIt)
{
    LoadScene("ExampleRegistrationScene");
    const auto& screen = Find<ExampleRegistration>();
    // Waits for either outcome and demands "True" only afterwards, so a refusal fails at that
    // check with its text on screen instead of running out the wait.
    ASSERT_TRUE(RunUntil([&] { return Shows("OK: "); }));
    // The prefix takes 18 of the 28 characters, which leaves 10 generated ones.
    EXPECT_EQ(screen.Username().size(), 28U);
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // name begins with the prefix.
    EXPECT_EQ(screen.Username().rfind("test_registration_", 0), 0U);
    EXPECT_EQ(screen.Password().size(), 36U);
    EXPECT_TRUE(Shows("OK: True"));
    // The generated password must not turn up inside any text on the screen, not even as part of a
    // longer line.
    EXPECT_THAT(VisibleTexts(), Each(Not(testing::HasSubstr(screen.Password()))));
}

TEST_F(ExampleScreensTest, AddingASchoolSignsInSendsTheRequestAndFinishesOnItsAcknowledgement)
{
    LoadScene("ExampleAddSchoolScene");
    const auto& screen = Find<ExampleAddSchool>();
    ASSERT_TRUE(RunUntil([&] { return screen.CurrentStage() == ExampleAddSchool::Stage::End; }));
    const auto events = Server().Events("0022_general_add_school");
    // Exactly one event: the request must not be repeated while its acknowledgement is awaited.
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events.front().user, school::demo::PUPIL);
    EXPECT_EQ(events.front().parameter.at("admin"), school::demo::PUPIL);
    EXPECT_THAT(screen.LogLines(), ElementsAre("Start", "Logged in", "Finished successfull"));
    Screenshot("ExampleAddSchool_finished_landscape");
}

TEST_F(ExampleScreensTest, AddingASchoolWithARefusedAccountStopsAtTheSignIn)
{
    // Must come before the scene is loaded, because this screen signs in on its own without a
    // click.
    Settings::Instance().Set("examples.school.password", std::string("not the password"));
    LoadScene("ExampleAddSchoolScene");
    const auto& screen = Find<ExampleAddSchool>();
    ASSERT_TRUE(RunUntil([&] { return Shows("Logining failed"); }));
    // Gives a retry or a wrongly continued sequence time to show itself; the checks below would
    // prove little right after the failure.
    RunFor(2s);
    EXPECT_EQ(screen.CurrentStage(), ExampleAddSchool::Stage::Login);
    EXPECT_EQ(Server().Requests("obtain").size(), 1U);
    EXPECT_TRUE(Server().Events("0022_general_add_school").empty());
}

TEST_F(ExampleScreensTest, LoadingTheItemsLogsHowManyCame)
{
    LoadScene("ExampleItemsLoadScene");
    // Taken before the load has finished, so the count read later also shows that the load filled
    // this same collection rather than another one.
    const auto items = qel3::PlayerProfile::Instance().GeneralData()->Items();
    ASSERT_TRUE(RunUntil([&] { return Shows("ExampleItemsLoad Load complete at "); }));
    // An empty load would log a matching "0" and pass the last check without proving anything.
    ASSERT_GT(items->Count(), 0);
    EXPECT_THAT(Find<ExampleItemsLoad>().LogLines(),
                Contains("ExampleItemsLoad DoItemsLoaded args.Count " + std::to_string(items->Count())));
}

/// The screens as they open in the examples program, with the server still to be chosen.
class ExampleScreensFromTheStartTest : public ExampleScreensTest {
    // Called from the base SetUp, which then provides the services without choosing a server.
    bool StartsWithAServer() const override { return false; }
};

TEST_F(ExampleScreensTest, TheMessageBoxScreenSendsAMessageAndFetchesIt)
{
    const auto logged = [&](std::string_view start) {
        return std::ranges::any_of(Log().Lines(LogSeverity::Info),
                                   [&](const std::string& line) { return line.starts_with(start); });
    };
    LoadScene("ExampleMessageBoxScene");
    ASSERT_TRUE(RunUntil([&] { return GetAuth().IsLoggedIn(); }));
    Click("Send");
    ASSERT_TRUE(RunUntil([&] { return logged("sent"); }));
    // Sending alone must not fetch the message; it arrives only on request.
    EXPECT_FALSE(logged("received: "));
    Click("Receive");
    EXPECT_TRUE(RunUntil([&] { return logged("received: "); }));
}

TEST_F(ExampleScreensFromTheStartTest, TheSocialSignInFinishesOnceTheUserAllowsItInTheBrowser)
{
    LoadScene("FacebookLoginScene");
    ASSERT_TRUE(RunUntil([&] { return IsShown(ServerName()); }));
    Click(ServerName());
    ASSERT_TRUE(RunUntil([&] { return !Bridge().openedUrls.empty(); }, 100ms));
    EXPECT_THAT(Bridge().openedUrls.front(), testing::StartsWith(Server().Url("dialog/oauth")));
    // Has to follow the opening of the browser page, since only a login already waiting can be
    // approved. The 1 says that exactly one was waiting.
    ASSERT_EQ(Server().ApproveExternalLogins(school::demo::PUPIL), 1);
    ASSERT_TRUE(RunUntil([&] { return GetAuth().IsLoggedIn(); }, 500ms));
    EXPECT_TRUE(RunUntil([&] { return Shows(school::demo::PUPIL); }));
    EXPECT_EQ(GetAuth().CurrentProvider(), qel3::OAuthProvider::Facebook);
}

TEST_F(ExampleScreensFromTheStartTest, ThePingGoesToTheChosenServer)
{
    LoadScene("ExamplePingScene");
    ASSERT_TRUE(RunUntil([&] { return IsShown(ServerName()); }));
    EXPECT_FALSE(TryFind("Ping"));
    Click(ServerName());
    ASSERT_TRUE(RunUntil([&] { return IsShown("Ping"); }));
    // Forgets the requests made while the server was being chosen, so whatever is recorded next
    // comes after the click on Ping.
    Server().ClearLogs();
    Click("Ping");
    EXPECT_TRUE(RunUntil([&] { return !Server().Requests().empty(); }));
}

TEST_F(ExampleScreensFromTheStartTest, AddingASchoolWaitsForTheChosenServer)
{
    LoadScene("ExampleAddSchoolScene");
    const auto& screen = Find<ExampleAddSchool>();
    // Pressed at once, while the screen still adds lines below the button.
    ASSERT_TRUE(RunUntil([&] { return IsShown(ServerName()); }));
    // Without a chosen server the sequence must stay at its first stage; the click below is what
    // lets it run to the end.
    EXPECT_EQ(screen.CurrentStage(), ExampleAddSchool::Stage::SelectServers);
    Click(ServerName());
    EXPECT_TRUE(RunUntil([&] { return Shows("Finished successfull"); }));
}

} // namespace
} // namespace orbisk::test
