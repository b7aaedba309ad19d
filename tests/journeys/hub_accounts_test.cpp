/*
 * Drives the hub's account screens as a pupil would and checks what the school server receives:
 * sign-in, registration, profile, password, start-up messages and sign-out. Every test starts the
 * application itself, most through LaunchToLoginForm; faults, edited records and messages must be
 * on the server before the step that loads them. Panels are reached by path, the hub's state
 * through BannerManager, and the server's side through its recorded requests and events. Loads and
 * page changes take time, so a test waits for a state before it acts on it, and runs on for a
 * fixed time where it expects nothing to come.
 */
#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "connection/servers/default_server.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "data/player/player_profile.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/accounts/welcome/login_complete_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/panel_slot.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/hub_events.h"
#include "journeys/journey.h"
#include "platform/device/application_identity.h"
#include "platform/http/http_client.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "ui/hub_panels/panel_manager.h"

#include <cmath>
#include <filesystem>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

// Base of the tests that follow one pupil's road through the hub. The look of the screens in each
// language has a fixture of its own further down.
class AccountsJourney : public Journey {
protected:
    /// Until the profile page shows the pupil's first name and address as the school holds them. The public and the
    /// private details come in loads of their own: before both have come, an edit is not kept and leaving the page
    /// saves nothing, since that would blank what the school holds.
    void WaitForTheWholeProfile()
    {
        // Reads a field of the pupil's container straight from the school server, so that the page
        // is measured against a value that has not passed through the hub.
        const auto stored = [&](const char* container, const char* field) {
            return std::string(Member(Server().Get(demo::PUPIL, container).value, field).as_string());
        };
        const std::string firstName = stored("0006_credentials", "first_name");
        const std::string address = stored("8014_credentials", "email");
        // An empty stored value would equal the empty field of a page that has not loaded yet, and
        // the wait below would end at once.
        ASSERT_FALSE(firstName.empty() || address.empty());
        // Both fields are compared in one check, because the name and the address come from
        // different containers and either may arrive first.
        ASSERT_TRUE(WaitUntil([&] {
            return Find<Input>("ChangeProfilePanel/FirstName").Text() == firstName &&
                   Find<Input>("ChangeProfilePanel/Email").Text() == address;
        }));
    }
};

TEST_F(AccountsJourney, APupilSignsInOnTheHubsFormAndIsWelcomed)
{
    LaunchToLoginForm();
    Screenshot("accounts_login_landscape");
    TypeInto("LoginPanel/Name", "Olena");
    Click("LoginPanel/SignIn");
    EXPECT_TRUE(WaitForText("Почни з латинської літери"));
    Screenshot("accounts_login_error");
    // An error follows a change of language.
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
    EXPECT_TRUE(WaitForText("Start with a Latin letter"));
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);

    // From the keyboard: Return in the name goes on to the password, Return there signs in.
    TypeInto("LoginPanel/Name", demo::PUPIL);
    PressKey(Qt::Key_Return);
    // Type names no field: the text goes wherever the focus is, so the move to the password has to
    // be over before it starts.
    RunFor(0.1s);
    Type(demo::PASSWORD);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitForText("Ти в профілі olena"));
    Screenshot("accounts_welcome");
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // The session is kept on disk from the sign-in on; the tests of signing out look for this same
    // file to be gone.
    EXPECT_TRUE(std::filesystem::exists(SessionFile()));
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    // Nothing is clicked here: the greeting has to go by itself.
    EXPECT_TRUE(WaitForHidden("LoginCompletePanel"));
}

TEST_F(AccountsJourney, InsideAGameTheFormShowsTheApplicationsVersion)
{
    ASSERT_NO_FATAL_FAILURE(LaunchUntilSignInIsOpen());
    // Set before the form opens, so that the form comes up already knowing that it stands inside a
    // game.
    BannerManager::Instance()->SetIsTervan(true);
    ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
    ASSERT_TRUE(WaitForShown("LoginPanel/Version"));
    EXPECT_EQ(Find<Label>("LoginPanel/Version").Text(), "v" + OwnVersion());
    ScreenshotBothWays("accounts_login_in_a_game");
}

TEST_F(AccountsJourney, TheWelcomeLeavesThePagesFiltersFree)
{
    LaunchToLoginForm();
    // In portrait the greeting and the page's filters have the least width to share, so this is
    // where they would meet.
    Resize(720, 1280);
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    // The greeting comes a moment after the sign-in, when the pupil may already be on a page with filters.
    OpenFromTheMenu("Tasks");
    ASSERT_TRUE(WaitForShown("TaskViewPanel/TaskStatus"));
    ASSERT_TRUE(WaitForShown("LoginCompletePanel/Welcome"));
    RunFor(0.5s);
    // The two items hang under different panels, so their own coordinates cannot be compared; both
    // rectangles are mapped to the scene first.
    const auto onScreen = [this](std::string_view path) {
        auto& item = Find<QQuickItem>(path);
        return item.mapRectToScene(item.boundingRect());
    };
    EXPECT_FALSE(onScreen("LoginCompletePanel/Welcome").intersects(onScreen("TaskViewPanel/TaskStatus")));
    Screenshot("accounts_welcome_portrait");
}

/// However a sign-in on the hub's own form fails while the server answers, the busy panel goes and the form is left as
/// the pupil filled it, with no line of its own; an unknown name asks for no token.
TEST_F(AccountsJourney, AFailedSignInOnTheFormLeavesItAsItWas)
{
    using Kind = school::Fault::Kind;
    // One way for a sign-in to fail. `fault` stays empty where the name or the password is itself
    // the cause, and the server then answers as usual.
    struct Case {
        const char* what;
        const char* name;
        const char* password;
        std::optional<Kind> fault;
    };
    // The texts in `what` are more than labels: the loop picks the request to spoil by the ending
    // "data" and knows the unknown name by its full text. Reword one and the matching test in the
    // loop must change with it.
    const Case cases[] = {
        {"a wrong password", demo::PUPIL, "not-the-password", {}},
        {"an unknown name", "nobody_here", demo::PASSWORD, {}},
        {"a server error", demo::PUPIL, demo::PASSWORD, Kind::Fail},
        {"a garbled reply", demo::PUPIL, demo::PASSWORD, Kind::Garble},
        {"a failed load of the pupil's data", demo::PUPIL, demo::PASSWORD, Kind::Fail},
    };
    LaunchToLoginForm();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string_view what = each.what;
        // The same Kind::Fail serves two cases. For "a server error" it hits the token request, so
        // no token is given; for "a failed load of the pupil's data" it hits the list of duties,
        // which is asked for earlier.
        if (each.fault)
            // The pupil's data that comes before the token is the list of their duties.
            Server().AddFault(
                {.kind = *each.fault, .match = what.ends_with("data") ? "payload__type=29" : "auth/token/obtain"});
        // The server's record of requests runs on through all the cases, so each case compares
        // with the count at its own start and not with zero.
        const std::size_t tokensAsked = Server().Requests("auth/token/obtain").size();
        const std::string nameCheck = "users/" + std::string(each.name) + "/";
        const std::size_t namesAsked = Server().Requests(nameCheck).size();
        TypeInto("LoginPanel/Name", each.name);
        TypeInto("LoginPanel/Password", each.password);
        // Taken after the typing and before the click, so it holds the form just as the pupil left
        // it. Any error line that the failure added would make the later comparison fail.
        const std::vector<std::string> before = VisibleTexts();
        Click("LoginPanel/SignIn");
        // The road starts with the question whether the name exists; the busy panel may come and go within a frame.
        ASSERT_TRUE(WaitUntil([&] { return Server().Requests(nameCheck).size() > namesAsked; }));
        // The form looks the same before the attempt and after it has failed. Only when the
        // request has been seen and things have settled do the checks below speak of the finished
        // attempt.
        ASSERT_TRUE(SettlesDown());
        EXPECT_FALSE(IsSignedIn());
        EXPECT_TRUE(IsShown("LoginPanel/SignIn"));
        EXPECT_EQ(VisibleTexts(), before);
        if (what == "an unknown name")
            EXPECT_EQ(Server().Requests("auth/token/obtain").size(), tokensAsked);
        // A fault that was not used up would otherwise spoil the next case, which may be meant to
        // fail for another reason.
        Server().ClearFaults();
    }
    // After five failures in a row the same form must still sign a pupil in, which shows that none
    // of them left the hub stuck.
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
}

TEST_F(AccountsJourney, APupilOfAnotherSchoolIsRefusedBeforeAnyTokenRequest)
{
    LaunchToLoginForm();
    SignInOnTheForm(demo::OUTSIDER);
    // The busy panel's going marks the end of the attempt; the count of token requests means
    // something only after that.
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(IsShown("LoginPanel"));
    // Zero can be compared directly, as this is the first and only sign-in of the test.
    EXPECT_EQ(Server().Requests("auth/token/obtain").size(), 0U);
}

TEST_F(AccountsJourney, TheFormsLookRightInPortrait)
{
    // Resized before the launch, so the login form is laid out in portrait from the start. The
    // registration form is then turned while open, which tries the other road to a layout.
    Resize(720, 1280);
    LaunchToLoginForm();
    Screenshot("accounts_login_portrait");
    Click("LoginPanel/Register");
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
    RunFor(0.5s);
    Screenshot("accounts_registration_portrait");
    Resize(1280, 720);
    RunFor(0.5s);
    Screenshot("accounts_registration_landscape");
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, AStartUpMessageMeantToBeReadOnceComesOnceAndASignOutForgetsTheSession)
{
    LaunchToLoginForm();
    // This pupil has a start-up message waiting on the server, which the test relies on without
    // sending one itself.
    SignInOnTheForm(demo::CLASSMATE);
    ASSERT_TRUE(WaitForShown("UserMessagePanel/Ok"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("LoginCompletePanel/Welcome"));
    RunFor(0.5s);
    ScreenshotBothWays("accounts_start_up_message");
    // The greeting over it is a notice that goes by itself: it takes no tap meant for the message.
    Click("UserMessagePanel/Ok");
    ASSERT_TRUE(WaitForHidden("UserMessagePanel"));
    EXPECT_TRUE(IsShown("LoginCompletePanel/Welcome"));
    // A PATCH to a container has to reach the server before the test signs out. Without this wait
    // the sign-out could overtake it, and the second sign-in would not show whether the message
    // counts as read.
    ASSERT_TRUE(WaitUntil([&] {
        const auto requests = Server().Requests("containers/");
        return std::ranges::any_of(requests, [](const auto& request) { return request.method == "PATCH"; });
    }));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));

    BannerManager::Instance()->ShowTopPanelWithProfile();
    ASSERT_TRUE(WaitForShown("ProfilePanel/Logout"));
    RunFor(0.5s);
    Click("ProfilePanel/Logout");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    Click("YesNoPanel/Yes");
    // The sign-out is waited for in two steps, the session first and then the busy panel, because
    // the check of the file below does not wait.
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));

    BannerManager::Instance()->ShowLogin();
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    SignInOnTheForm(demo::CLASSMATE);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // A message that must not come cannot be waited for, so the hub gets three seconds in which it
    // could have come.
    RunFor(3s);
    EXPECT_FALSE(IsShown("UserMessagePanel"));
}

TEST_F(AccountsJourney, TheRegistrationFormNamesWhatIsWrongAndThenSignsTheNewPupilIn)
{
    LaunchToLoginForm();
    Click("LoginPanel/Register");
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
    TypeInto("RegistrationPanel/Name", "Bohdan");
    // The name field turns capitals into small letters as they are typed: "Bohdan" stands there as
    // "bohdan".
    EXPECT_TRUE(Shows("bohdan"));
    // One digit more than the name, which is still too close to it to be accepted.
    TypeInto("RegistrationPanel/Password", "bohdan1");
    // The two consents are given once and hold for all four presses of Register in this test;
    // clicking them again before a later attempt could take them back.
    Click("RegistrationPanel/Agreement");
    Click("RegistrationPanel/Privacy");
    Click("RegistrationPanel/Register");
    EXPECT_TRUE(WaitForText("Пароль надто схожий на ім'я"));

    TypeInto("RegistrationPanel/Name", demo::PUPIL);
    TypeInto("RegistrationPanel/Password", "sunflower7");
    // The repeated password is still empty at this point, and yet the line that comes is the one
    // about the name. The name's error therefore has to win over the missing repetition.
    Click("RegistrationPanel/Register");
    EXPECT_TRUE(WaitForText("Таке ім'я вже хтось узяв"));
    Screenshot("accounts_registration_taken");

    TypeInto("RegistrationPanel/Name", "bohdan");
    // Just the last digit differs, 8 against 7, so the name and the password itself are in order
    // and the repetition is the one thing left to refuse.
    TypeInto("RegistrationPanel/RePassword", "sunflower8");
    Click("RegistrationPanel/Register");
    EXPECT_TRUE(WaitForText("Паролі не збігаються"));
    // Three refused attempts have gone by, and none of them may have asked the server to register
    // anyone.
    EXPECT_EQ(Server().Requests("auth/registration").size(), 0U);

    TypeInto("RegistrationPanel/RePassword", "sunflower7");
    Click("RegistrationPanel/Register");
    // The new pupil does not go back to the login form: a successful registration signs them in
    // and greets them by the new name.
    ASSERT_TRUE(WaitForText("Ти в профілі bohdan"));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    EXPECT_EQ(qel3::Auth::Instance().Username(), "bohdan");
    // The server's target school is the default one, which needs no request.
    EXPECT_TRUE(Server().Events("0025_general_assign_duty_to_me").empty());

    // After a sign-out the next pupil starts on the games and every shop category; other filters keep their values.
    FilterForOmniSelectorManager& filters = *FilterForOmniSelectorManager::Instance();
    // A filter takes its first value when it is first read.
    filters.content_type_filter.GetCurrentValue();
    // All three filters are read before they are set. A first read after SetValue would put the
    // first value in place of the one chosen here, and the sign-out would seem to have reset it.
    filters.item_shop_category_1_filter.GetCurrentValue();
    filters.period_type_filter.GetCurrentValue();
    filters.content_type_filter.SetValue(1);
    filters.item_shop_category_1_filter.SetValue("hats");
    filters.period_type_filter.SetValue(1);
    // Of the three values set above, two go back and one stays: content type from 1 to 0, shop
    // category from "hats" to "all", while the period keeps its 1.
    BannerManager::Instance()->ManualLogout();
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    EXPECT_EQ(filters.content_type_filter.GetCurrentValue(), 0);
    EXPECT_EQ(filters.item_shop_category_1_filter.GetCurrentValue(), "all");
    EXPECT_EQ(filters.period_type_filter.GetCurrentValue(), 1);

    // A sign-in that does not come from the hub's form, as the sign-in module's, loads that pupil and not the one
    // who registered.
    qel3::Auth::Instance().Login(demo::PUPIL, demo::PASSWORD);
    // The earlier sign-out was waited for, so a true here can only come from this second sign-in.
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // The profile is checked apart from the session: a hub that kept the registered name for its
    // load would have the right session and the wrong pupil's data.
    EXPECT_EQ(qel3::PlayerProfile::Instance().Username(), std::optional<std::string>(demo::PUPIL));
}

TEST_F(AccountsJourney, TheHubHearsEveryEventOfTheRegistrationForm)
{
    LaunchToLoginForm();
    Click("LoginPanel/Register");
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
    // The form is looked up after it has been shown; the checks below read its subscriptions and
    // raise no event.
    const auto& form = Find<RegistrationPanelUI>("RegistrationPanel");
    // A subscription is found by its object and its method together, so the hub must subscribe
    // this very AccountsFlow with the methods named here. A lambda that calls the same method
    // would not be found.
    AccountsFlow* accounts = &BannerManager::Instance()->Accounts();
    // The show-complete and the name need nothing of the hub, but are its to hear all the same.
    EXPECT_TRUE(form.OnShowComplete.Contains({accounts, &AccountsFlow::OnRegistrationShowCompleteHemlor}));
    EXPECT_TRUE(form.OnButtonRegisterPressed.Contains({accounts, &AccountsFlow::OnRegistrationPressedHemlor}));
    EXPECT_TRUE(form.OnButtonClosePressed.Contains({accounts, &AccountsFlow::OnRegistrationCloseHemlor}));
    EXPECT_TRUE(form.OnLoginChanged.Contains({accounts, &AccountsFlow::OnRegistrationLoginChanged}));
    EXPECT_TRUE(form.OnPasswordChanged.Contains({accounts, &AccountsFlow::OnRegistrationPasswordChanged}));
    EXPECT_TRUE(form.OnRePasswordChanged.Contains({accounts, &AccountsFlow::OnRegistrationRePasswordChanged}));
}

TEST_F(AccountsJourney, SwitchingTheUserAsksFirstAndAfterAYesSignsOutBeforeTheLoginForm)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    BannerManager& hub = *BannerManager::Instance();
    int declined = 0;
    // Counts the answers of No to the question about signing out; the later checks use it to show
    // which closings count as an answer and which do not.
    HubEvents::Instance().OnLogoutNoPressed.Add(this, [&] { ++declined; });
    // An ASSERT inside a lambda leaves just the lambda. Each call is therefore wrapped in
    // ASSERT_NO_FATAL_FAILURE, or the test would go on without a question on the screen.
    const auto ask = [&] {
        hub.SwitchUser();
        ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
        // Compared through Localize and not with a written text, since quitting uses the same
        // panel: the words are what tells the two questions apart.
        EXPECT_EQ(hub.GetYesNoPanel()->MessageText(), Localize("attantion_window_msg_logout"));
        RunFor(0.5s);
    };

    ASSERT_NO_FATAL_FAILURE(ask());
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_EQ(declined, 1);

    // Its completion closes its own question, unanswered, and no other.
    ASSERT_NO_FATAL_FAILURE(ask());
    hub.YesNoSwitchUserComplete();
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    // A Yes that reaches the panel after its question was closed must do nothing. The checks of
    // the session further down would fail if the old answer were still attached.
    hub.GetYesNoPanel()->DoButtonYesPressed();
    // A different question in the same panel. The completion of the user switch must leave it
    // standing, though it closed its own a moment ago.
    hub.Quit();
    ASSERT_TRUE(WaitForShown("YesNoPanel/No"));
    hub.YesNoSwitchUserComplete();
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("YesNoPanel"));
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    // Still one: neither the question closed without an answer nor the No to quitting counts as
    // declining the sign-out.
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(std::filesystem::exists(SessionFile()));
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(IsShown("LoginPanel"));

    ASSERT_NO_FATAL_FAILURE(ask());
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    // Read without a wait as soon as the form is there. A file still on disk would mean that the
    // login form came before the sign-out.
    EXPECT_FALSE(std::filesystem::exists(SessionFile()));
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    EXPECT_TRUE(hub.IsVistalOpenFromLogin());
    EXPECT_TRUE(IsShown("LoginPanel/SignIn"));
    EXPECT_EQ(declined, 1);
    // The one question about quitting was answered with No, and the Yes given here belongs to the
    // user switch, so nothing may have asked the platform to quit.
    EXPECT_EQ(Bridge().quitCount, 0);
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, APupilEditsTheProfileAndWithdrawsAnOpenSchoolRequest)
{
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager::Instance()->ShowTopPanelWithProfile();
    ASSERT_TRUE(WaitForShown("ProfilePanel/ChangeProfile"));
    RunFor(0.5s);
    Click("ProfilePanel/ChangeProfile");
    ASSERT_TRUE(WaitForShown("ChangeProfilePanel/FirstName"));
    // Must come before any typing: what is typed before both loads have arrived is not kept, and
    // the save at the end would have nothing to show.
    ASSERT_NO_FATAL_FAILURE(WaitForTheWholeProfile());
    // The page shows the pupil's own picture, as the menu does, not the generic emblem.
    EXPECT_TRUE(WaitUntil([&] { return Find<Texture>("ChangeProfilePanel/Avatar").HasImage(); }));
    // Ukrainian comes last, and landscape last within each language, so the test goes on in the
    // language it began with and at 1280 by 720.
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        for (const auto& [width, height, orientation] : {std::tuple(720, 1280, "portrait"), {1280, 720, "landscape"}}) {
            Resize(width, height);
            RunFor(0.5s);
            Screenshot(fmt::format("accounts_profile_{}_{}", EnumName(language), orientation));
        }
    }
    RunFor(1s);
    Screenshot("accounts_profile_landscape");

    // The space is dropped as it is typed, so the address reads as one word before the @; the
    // saved event at the end must hold it in that form.
    TypeInto("ChangeProfilePanel/Email", "olena school@example.org");
    EXPECT_TRUE(Shows("olenaschool@example.org"));
    TypeInto("ChangeProfilePanel/FirstName", "Олена");

    Click("ChangeProfilePanel/Schools");
    // The page slides in over time, and the screenshot shows it at rest.
    RunFor(1s);
    Screenshot("accounts_school_page");
    ASSERT_TRUE(WaitForShown("ChangeSchoolInfoPanel/Cancel"));
    // Each row is as high as what it holds, rounded to the nearest whole unit with a half going to the even one, and
    // 30 more.
    for (const char* row : {"ChangeSchoolInfoPanel/0_0_school_item", "ChangeSchoolInfoPanel/1_0_request_item"}) {
        // std::nearbyint follows the current rounding mode, by default half to even: content of
        // 50.5 gives 50 + 30 = 80, and 51.5 gives 52 + 30 = 82. std::round would make 81 of the
        // first.
        const QQuickItem& item = Find<QQuickItem>(row);
        const double content = item.property("contentHeight").toDouble();
        EXPECT_EQ(item.height(), std::nearbyint(content) + 30) << row << " holds " << content;
    }
    Click("ChangeSchoolInfoPanel/Cancel");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    Click("YesNoPanel/Yes");
    // The request has to be withdrawn on the server as well; the page's own line about having no
    // requests is checked separately below.
    ASSERT_TRUE(WaitUntil([&] { return !Server().Events("0026_general_resolve_duty_request").empty(); }));
    EXPECT_TRUE(WaitForShown("ChangeSchoolInfoPanel/NoRequests"));
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));

    Click("BannerTopPanel/Back");
    ASSERT_TRUE(WaitForHidden("ChangeSchoolInfoPanel"));
    // Back leads to the profile and not out of it. The edits typed before the visit to the school
    // page are still unsaved, and the save below has to contain them.
    EXPECT_TRUE(IsShown("ChangeProfilePanel/FirstName"));
    Resize(720, 1280);
    RunFor(0.5s);
    Screenshot("accounts_profile_portrait");

    // Leaving the page saves what was edited.
    BannerManager::Instance()->VistalClose();
    ASSERT_TRUE(WaitUntil([&] { return !Server().Events("0007_general_change_credentials").empty(); }));
    // The event carries the two groups apart, "public" with the first name and "private" with the
    // address. The last event is read, as the one that left the page.
    const Json saved = Server().Events("0007_general_change_credentials").back().parameter;
    EXPECT_EQ(Member(Member(saved, "public"), "first_name").as_string(), "Олена");
    EXPECT_EQ(Member(Member(saved, "private"), "email").as_string(), "olenaschool@example.org");
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, TheLoginFormOffersTheSchoolServersAndTheirReachability)
{
    LaunchToLoginForm();
    Click("LoginPanel/ChooseSchool");
    ASSERT_TRUE(WaitForShown("SchoolSelectorPanel/school_item_100"));
    const auto* selector = PanelManager::Instance()->GetPanelByName<SchoolSelectorPanelUI>("SchoolSelectorPanel");
    // One server is known here, the default one, so the list has a single row with the number 100.
    // The number grows by one for each further server.
    ASSERT_EQ(selector->Previews().size(), 1U);
    SchoolItemBase* row = selector->RowOf(selector->Previews().front());
    // Whether a server can be reached is found out after the list is already on the screen, so the
    // state is waited for and not read once.
    ASSERT_TRUE(WaitUntil([&] { return row->State() == SchoolItemBase::ServerSelectorState::On_World; }));
    EXPECT_TRUE(row->IsSelected());
    RunFor(0.5s);
    Screenshot("accounts_school_selector");

    // Picking the server that is already selected must still close the list and bring back the
    // form.
    Click("SchoolSelectorPanel/school_item_100");
    ASSERT_TRUE(WaitForHidden("SchoolSelectorPanel"));
    EXPECT_TRUE(IsShown("LoginPanel/SignIn"));
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, APasswordChangesOnlyAfterTheOldOneIsProved)
{
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    // The hub must have finished its sign-in first, since the next step hands it the same result a
    // second time.
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    // A late hand-back from the sign-in module must not cover the finished hub with the busy panel.
    BannerManager::Instance()->OnAuthenticationComplete({AuthenticationExitCodes::LoginSuccess});
    EXPECT_FALSE(IsShown("ProcessingPanel"));

    BannerManager::Instance()->DoShowChangeProfile();
    ASSERT_TRUE(WaitForShown("ChangeProfilePanel/Password"));
    RunFor(0.5s);
    Click("ChangeProfilePanel/Password");
    ASSERT_TRUE(WaitForShown("ChangePasswordPanel/Change"));
    RunFor(0.5s);
    TypeInto("ChangePasswordPanel/Old", "not-my-password");
    TypeInto("ChangePasswordPanel/New", "short");
    // With "short" as the new password and nothing repeated yet, the button takes no press, so the
    // pupil gets no error line at this stage.
    EXPECT_FALSE(Find<Button>("ChangePasswordPanel/Change").IsInteractive());
    TypeInto("ChangePasswordPanel/New", "meadow42");
    // The repetition differs in one capital letter. The comparison has to tell them apart, since
    // the server would take them for two passwords.
    TypeInto("ChangePasswordPanel/Repeat", "Meadow42");
    Click("ChangePasswordPanel/Change");
    EXPECT_TRUE(WaitForText("Паролі не збігаються"));
    // Counted after the sign-in and after the refused repetition, so the difference below belongs
    // to the next press alone.
    const std::size_t tokenRequests = Server().Requests("auth/token/obtain").size();

    TypeInto("ChangePasswordPanel/Repeat", "meadow42");
    Click("ChangePasswordPanel/Change");
    EXPECT_TRUE(WaitForText("Старий пароль не підходить"));
    // The old password is proved by asking the server for a token with it: one press, one more
    // token request. As the proof fails, no request to change the password may follow.
    EXPECT_EQ(Server().Requests("auth/token/obtain").size(), tokenRequests + 1);
    EXPECT_TRUE(Server().Requests("auth/password/change").empty());
    Screenshot("accounts_password_wrong");

    TypeInto("ChangePasswordPanel/Old", demo::PASSWORD);
    Click("ChangePasswordPanel/Change");
    ASSERT_TRUE(WaitForShown("ChangePasswordCompleteSeccesfulPanel/Ok"));
    // One in all, counting from the start of the test: the presses with a wrong repetition and a
    // wrong old password have added none.
    EXPECT_EQ(Server().Requests("auth/password/change").size(), 1U);
}

TEST_F(AccountsJourney, AForgottenPasswordIsAlwaysConfirmed)
{
    LaunchToLoginForm();
    Click("LoginPanel/Forgot");
    ASSERT_TRUE(WaitForShown("RemindPasswordSendFormPanel/Send"));
    RunFor(0.5s);
    Screenshot("accounts_remind_password");
    // Whatever address is given, the pupil sees the same confirmation, so the page tells nobody
    // which addresses the school holds.
    TypeInto("RemindPasswordSendFormPanel/Email", "nobody@example.org");
    Click("RemindPasswordSendFormPanel/Send");
    ASSERT_TRUE(WaitForShown("RemindPasswordCompleteSuccesfulPanel/Ok"));
    // The confirmation may come up before the server has the request, so the request is waited for
    // in its own right.
    ASSERT_TRUE(WaitUntil([&] { return !Server().Requests("auth/password/reset").empty(); }));
    RunFor(0.5s);
    Screenshot("accounts_remind_password_sent");
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, AFailedFirstLoadAfterTheSignInSignsThePupilOutRatherThanLeavingTheWaitUp)
{
    LaunchToLoginForm();
    // With ALWAYS the fault outlasts any repeated attempt, so the first load cannot succeed in the
    // end.
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = "index_container", .times = school::Fault::ALWAYS});
    SignInOnTheForm(demo::PUPIL);
    // The pupil has to be seen signed in first. Nobody is signed in at the start either, so the
    // next wait alone would be met before anything had happened.
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    // The hidden panel is not enough: the hub's own state must be free too, neither busy nor taken
    // for signed in.
    EXPECT_FALSE(BannerManager::Instance()->IsVistalBusy());
    EXPECT_FALSE(BannerManager::Instance()->IsVistalLoggedIn());
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, TheSignInModuleOpensFromTheTopBarAndGoesWhenItEnds)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel/SignIn"));
    // The start has its own busy panel. It must be gone before the click, and before the last
    // check can blame the module for one.
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("BannerTopPanel/SignIn");
    ASSERT_TRUE(WaitForShown("SignInModule"));
    ASSERT_NE(AuthenticationController::Instance(), nullptr);

    // Raises the controller's own completion, as if the pupil had cancelled inside the module; no
    // form of the module is touched.
    AuthenticationController::Instance()->OnComplete.Raise({AuthenticationExitCodes::CancelledByUser});
    // The instance goes with the module. Any code that asks for it after the end must expect null.
    EXPECT_TRUE(WaitUntil([] { return AuthenticationController::Instance() == nullptr; }));
    EXPECT_FALSE(IsShown("ProcessingPanel"));
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, OpeningAndLeavingTheProfileSavesTheStoredAddressUnchanged)
{
    // Legal in an address, and one of the characters that typing filters out.
    const std::string address = "o'lena@school.example";
    // The record is changed before the application starts, so the first load already brings this
    // address.
    Server().Edit(Server().Get(demo::PUPIL, "8014_credentials").uuid,
                  [&](school::Container& container) { container.value.as_object()["email"] = address; });
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    BannerManager::Instance()->DoShowChangeProfile();
    ASSERT_TRUE(WaitForText(address));
    ASSERT_NO_FATAL_FAILURE(WaitForTheWholeProfile());

    // Nothing was edited, and leaving still sends the details. That is why the loaded value has to
    // come back exactly as it was stored.
    BannerManager::Instance()->VistalClose();
    ASSERT_TRUE(WaitUntil([&] { return !Server().Events("0007_general_change_credentials").empty(); }));
    const Json saved = Server().Events("0007_general_change_credentials").back().parameter;
    EXPECT_EQ(Member(Member(saved, "private"), "email").as_string(), address);
}

// The page may open while the sign-in still loads the pupil's private details: it fills in when they come, and leaving
// it then saves them as they were.
TEST_F(AccountsJourney, TheProfileOpenedWhileThePupilsDetailsLoadFillsInWhenTheyCome)
{
    const std::string address = "oksana@school.example";
    Server().Edit(Server().Get(demo::PUPIL, "8014_credentials").uuid,
                  [&](school::Container& container) { container.value.as_object()["email"] = address; });
    LaunchToLoginForm();
    // The reply is held back and not refused, so the load stays open until ReleaseHung. This
    // differs from Kind::Fail, which ends the load with an error.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "name=8014_credentials"});
    SignInOnTheForm(demo::PUPIL);
    // Both conditions are needed: the hub lets the pupil in, and the request for the private
    // details is already waiting. The page then opens in the middle of the load.
    ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->IsVistalLoggedIn() && Server().HungCount() > 0; }));
    BannerManager::Instance()->DoShowChangeProfile();
    ASSERT_TRUE(WaitForShown("ChangeProfilePanel/Email"));
    // Shows that the address had truly not arrived, so the later text must have come into a page
    // that was already open.
    EXPECT_EQ(Find<Input>("ChangeProfilePanel/Email").Text(), "");

    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return Find<Input>("ChangeProfilePanel/Email").Text() == address; }));
    // The page is left only after the address has come. Left earlier, it would save nothing, and
    // the wait for the event would run out.
    BannerManager::Instance()->VistalClose();
    ASSERT_TRUE(WaitUntil([&] { return !Server().Events("0007_general_change_credentials").empty(); }));
    const Json saved = Server().Events("0007_general_change_credentials").back().parameter;
    EXPECT_EQ(Member(Member(saved, "private"), "email").as_string(), address);
}

TEST_F(AccountsJourney, TheServerListShowsEveryServerBeyondItsFirstTwenty)
{
    LaunchToLoginForm();
    // The loop adds 24 servers, numbered 1 to 24; with the default one there are 25, five more
    // than the first twenty.
    for (int i = 1; i < 25; ++i) {
        qel3::ServerInfo local;
        local.Name = fmt::format("Local school {}", i);
        // Names under .invalid are reserved and do not resolve, so these servers stay out of reach
        // and the test touches no real host.
        local.Host = fmt::format("school-{}.invalid", i);
        local.Type = qel3::ServerType::Tessek;
        qel3::ServerSelector::Instance().AddServer(local);
    }
    Click("LoginPanel/ChooseSchool");
    // Rows are numbered from 100, so the 25th is 100 + 24 = 124. Waiting for the last one means
    // that the list has been built to its end.
    ASSERT_TRUE(WaitForShown("SchoolSelectorPanel/school_item_124"));
    const auto* selector = PanelManager::Instance()->GetPanelByName<SchoolSelectorPanelUI>("SchoolSelectorPanel");
    ASSERT_EQ(selector->Previews().size(), 25U);
    // A server may be known to the list and still have no row, so the count above is not enough
    // and each one is looked up.
    for (const auto& preview : selector->Previews())
        EXPECT_NE(selector->RowOf(preview), nullptr) << preview->SchoolName();
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

/// Every screen of the accounts in each language, in both orientations: a missing text fails the journey.
class AccountScreensJourney : public Journey {
protected:
    // Runs the visit once for each language without going back to the start in between. A visit
    // must therefore end where it began, and the language stays Russian afterwards. An ASSERT
    // inside the visit leaves that visit alone; the next language still gets its turn.
    void InEachLanguage(const std::function<void()>& visit)
    {
        for (const SupportedLanguages language :
             {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
            UseLanguage(language);
            visit();
        }
    }

    // The one place that changes the language in this fixture. Setting it in the options directly
    // would leave m_language behind, and the screenshots would carry the wrong language in their
    // names.
    void UseLanguage(SupportedLanguages language)
    {
        m_language = EnumName(language);
        GameOptions::CurrentOptionsData().SetLanguage(language);
        RunFor(0.2s);
    }

    // The language is part of the name, so the passes do not write over each other: "login" in
    // English becomes "accounts_login_en".
    void Shots(std::string_view screen) { ScreenshotBothWays(fmt::format("accounts_{}_{}", screen, m_language), 0.4s); }

    /// Shows a panel that nothing on these screens opens, and closes it with `button`.
    void ShotOfPanel(const std::string& name, std::string_view screen, const std::string& button = "Ok")
    {
        // The name is looked up at run time, and a panel that is missing or of another type may
        // give null, so it is checked before use.
        auto* panel = PanelManager::Instance()->GetPanelByName<HUDAnimationPanel>(name);
        ASSERT_NE(panel, nullptr) << name;
        panel->Show();
        ASSERT_TRUE(WaitForShown(name + "/" + button));
        Shots(screen);
        Click(name + "/" + button);
        ASSERT_TRUE(WaitForHidden(name));
    }

private:
    // Matches the language in which the application starts, for shots taken before the first
    // UseLanguage.
    std::string m_language = "uk";
};

TEST_F(AccountScreensJourney, TheFormsBeforeASignInHaveTheirTexts)
{
    LaunchToLoginForm();
    InEachLanguage([&] {
        Shots("login");
        TypeInto("LoginPanel/Name", "Olena");
        Click("LoginPanel/SignIn");
        Shots("login_error");

        Click("LoginPanel/Register");
        ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
        TypeInto("RegistrationPanel/Name", "bohdan");
        // Too weak on purpose: the form is to be shown with an error line, its tallest state.
        TypeInto("RegistrationPanel/Password", "abc");
        Click("RegistrationPanel/Agreement");
        Click("RegistrationPanel/Privacy");
        Click("RegistrationPanel/Register");
        Shots("registration");
        {
            // With an error line the whole form still shows at once, both ways round.
            const ScrollView& form = *Find("RegistrationPanel").FindInChildren<ScrollView>();
            for (const QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
                Resize(size.width(), size.height());
                RunFor(0.3s);
                // The content has padding at both ends. With a padding of 20 and content of 600
                // the form needs 640, so a view of 640 passes and one of 639 fails.
                EXPECT_LE(form.ContentLength() + 2 * form.property("padding").toReal(), form.ViewLength())
                    << EnumName(GameOptions::CurrentOptionsData().Language()) << " at " << size.width() << "x"
                    << size.height();
            }
            // Back to landscape, the size the test began with, before the next screens are
            // visited.
            Resize(1280, 720);
            RunFor(0.3s);
        }
        Click("RegistrationPanel/AgreementLink");
        ASSERT_TRUE(WaitForShown("YesNoPanel/No"));
        Shots("agreement_question");
        // No keeps the agreement from being opened in a browser; just the question's own text is
        // wanted here.
        Click("YesNoPanel/No");
        ASSERT_TRUE(WaitForHidden("YesNoPanel"));
        Click("RegistrationPanel/Close");
        ASSERT_TRUE(WaitForHidden("RegistrationPanel"));

        ASSERT_TRUE(WaitForShown("LoginPanel/Forgot"));
        Click("LoginPanel/Forgot");
        ASSERT_TRUE(WaitForShown("RemindPasswordSendFormPanel/Send"));
        Shots("remind_password");
        Click("RemindPasswordSendFormPanel/Close");
        ASSERT_TRUE(WaitForHidden("RemindPasswordSendFormPanel"));
        // Shown directly, so no reset request has to be sent for each language.
        ShotOfPanel("RemindPasswordCompleteSuccesfulPanel", "remind_password_sent");

        Click("LoginPanel/ChooseSchool");
        ASSERT_TRUE(WaitForShown("SchoolSelectorPanel/school_item_100"));
        Shots("servers");
        // Closed without a choice, which leaves the login form on the screen for the next language
        // to start from.
        Click("SchoolSelectorPanel/Close");
        ASSERT_TRUE(WaitForHidden("SchoolSelectorPanel"));
    });
}

TEST_F(AccountScreensJourney, TheWelcomeAndAStartUpMessageHaveTheirTexts)
{
    // Russian, whose texts run longest; the pupil's rewards come over the message soon after.
    LaunchToLoginForm();
    // Chosen before the sign-in, so the greeting and the message come up in Russian and need no
    // change of language while shown.
    UseLanguage(SupportedLanguages::ru);
    SignInOnTheForm(demo::CLASSMATE);
    ASSERT_TRUE(WaitForShown("UserMessagePanel/Ok"));
    // The greeting goes by itself, so the shots have to follow at once if both are to be in the
    // picture.
    ASSERT_TRUE(WaitForShown("LoginCompletePanel/Welcome"));
    Shots("welcome_and_message");
}

TEST_F(AccountScreensJourney, ThePagesOfASignedInPupilHaveTheirTexts)
{
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    InEachLanguage([&] {
        BannerManager::Instance()->DoShowChangeProfile();
        ASSERT_TRUE(WaitForShown("ChangeProfilePanel/Password"));
        Shots("profile");

        Click("ChangeProfilePanel/Password");
        ASSERT_TRUE(WaitForShown("ChangePasswordPanel/Change"));
        // The old password is left out: the two new ones differ, and that mismatch gives the error
        // line for the screenshot without changing the pupil's password.
        TypeInto("ChangePasswordPanel/New", "meadow42");
        TypeInto("ChangePasswordPanel/Repeat", "Meadow42");
        Click("ChangePasswordPanel/Change");
        Shots("password");
        Click("ChangePasswordPanel/Close");
        ASSERT_TRUE(WaitForHidden("ChangePasswordPanel"));
        ShotOfPanel("ChangePasswordCompleteSeccesfulPanel", "password_changed");
        // The panel for a failed change is closed with a button called Close, unlike the others
        // shown this way, which have Ok.
        ShotOfPanel("ChangePasswordCompleteFailedPanel", "password_not_changed", "Close");

        Click("ChangeProfilePanel/Schools");
        ASSERT_TRUE(WaitForShown("ChangeSchoolInfoPanel/School"));
        Shots("school_page");
        Click("BannerTopPanel/Back");
        ASSERT_TRUE(WaitForHidden("ChangeSchoolInfoPanel"));

        // Fetched by its own type and not through ShotOfPanel, because it needs the user's name
        // before it is shown.
        auto* logout = PanelManager::Instance()->GetPanelByName<LogoutPanelUI>("LogoutPanel");
        ASSERT_NE(logout, nullptr);
        logout->SetUserName(demo::PUPIL);
        logout->Show();
        ASSERT_TRUE(WaitForShown("LogoutPanel/Logout"));
        Shots("logout_prompt");
        // Closed and not confirmed: the pupil must stay signed in, as the next language opens the
        // profile again.
        Click("LogoutPanel/Close");
        ASSERT_TRUE(WaitForHidden("LogoutPanel"));
    });
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, ASocialSignInGoesThroughTheBrowserWhileTheHubWaits)
{
    LaunchToLoginForm();
    // The form has a keyboard switch, which stays hidden on a desktop.
    EXPECT_FALSE(IsShown("LoginPanel/KeyboardSwitch"));
    // Addresses opened during the start are dropped, so the first entry after the click is the one
    // for the social sign-in.
    Bridge().openedUrls.clear();
    Click("LoginPanel/Social");
    ASSERT_TRUE(WaitUntil([&] { return !Bridge().openedUrls.empty(); }));
    EXPECT_TRUE(WaitForHidden("LoginPanel"));
    EXPECT_TRUE(IsShown("ProcessingPanel"));

    // The test plays the browser: it fetches the address that the hub opened, so that the server
    // learns of the attempt. Approved before this, there would be no attempt to approve.
    ASSERT_TRUE(IsSuccess(HttpClient::Instance().Fetch({Uri(Bridge().openedUrls.at(0))})));
    // Exactly one attempt may be waiting; more would mean that a single click had started several.
    ASSERT_EQ(Server().ApproveExternalLogins(demo::PUPIL), 1);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // The hub never saw a name or a password in this test, so the name it now holds must have come
    // from the server's approval.
    EXPECT_EQ(qel3::Auth::Instance().Username(), demo::PUPIL);
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, ASignOutPutsAwayThePreviousPupilsStartUpMessages)
{
    // Two messages, sent before the launch. One is on the screen at the sign-out and the other has
    // not had its turn, and neither may be left over for the next pupil.
    Server().SendStartupMessage(demo::PUPIL, "For Olena", "One", false);
    Server().SendStartupMessage(demo::PUPIL, "For Olena", "Two", false);
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitForShown("UserMessagePanel/Ok"));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // The message is still open here, unanswered; the sign-out has to close it.
    BannerManager::Instance()->ManualLogout();
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_FALSE(IsShown("UserMessagePanel"));

    // The next pupil has no messages of their own.
    BannerManager::Instance()->ShowLogin();
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    SignInOnTheForm(demo::NEW_PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    // Time for a message left from before to come up; one that stayed in the queue would show only
    // now.
    RunFor(3s);
    EXPECT_FALSE(IsShown("UserMessagePanel"));
}

TEST_F(AccountsJourney, LeavingTheProfileBeforeTheAddressHasLoadedSendsNothing)
{
    // The private details fail at every attempt while the rest loads, so the sign-in succeeds and
    // the page opens without an address.
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = "8014_credentials", .times = school::Fault::ALWAYS});
    LaunchToLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    BannerManager::Instance()->DoShowChangeProfile();
    ASSERT_TRUE(WaitForShown("ChangeProfilePanel/Email"));
    // Leaves time for the failed load to come to its end, so that the page is left with no answer
    // still on its way.
    RunFor(1s);
    BannerManager::Instance()->VistalClose();
    // The event would be sent shortly after leaving, so its absence is checked only when that time
    // has gone by.
    RunFor(1s);
    EXPECT_TRUE(Server().Events("0007_general_change_credentials").empty());
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, AnAgreementLinkOpensOnlyAWebPage)
{
    JsonObject record = Server().ServerRecord();
    record["userdata"].as_object()["user_agreement_url_82a504b70799463fbb01c2dae973b8ab"] = "file:///etc/passwd";
    // Written before the launch, so the hub finds the changed description on disk when it starts.
    // The privacy address in it is left as it was.
    WriteFileAtomically(qel3::ServerDescriptionFile(), WriteJson(record));
    LaunchToLoginForm();
    Click("LoginPanel/Register");
    ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));

    Click("RegistrationPanel/AgreementLink");
    // No question is expected, so there is nothing to wait for; half a second gives a wrong one
    // time to appear.
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("YesNoPanel"));
    Click("RegistrationPanel/PrivacyLink");
    // The second link shows that the question does come for a web page, so its absence above is
    // due to the address and not to a form that ignores its links.
    EXPECT_TRUE(WaitForShown("YesNoPanel/No"));
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

TEST_F(AccountsJourney, TheLoginFormClosesOrLetsAGuestLookAround)
{
    LaunchToLoginForm();
    int cancels = 0;
    // Counts how often the hub reports a cancelled login; a single Close must give a single
    // report.
    HubEvents::Instance().OnLoginCancel.Add(this, [&] { ++cancels; });
    Click("LoginPanel/Close");
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    EXPECT_EQ(cancels, 1);
    // The games behind it stay, with their bar.
    EXPECT_TRUE(IsShown("GamesViewPanel"));
    EXPECT_TRUE(IsShown("BannerTopPanel/SignIn"));

    OpenLoginForm();
    // The other way out of the form: it closes as well, but the guest lands among the games with
    // nobody signed in, and the bar still offers to sign in.
    Click("LoginPanel/Guest");
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    EXPECT_TRUE(WaitForShown("GamesViewPanel"));
    EXPECT_TRUE(IsShown("BannerTopPanel/SignIn"));
    EXPECT_FALSE(IsSignedIn());
}

} // namespace
} // namespace orbisk::test
