/*
 * Drives the sign-in module on a scene against the test's school server, through login,
 * registration, the choice of a school, password reset, browser consent, maintenance and the
 * version check. The fixture's Open loads the scene, records the exit codes in codes and shows the
 * module; a test then clicks and types on objects found by their path and waits for screens or
 * words. The module reports its end through OnComplete, so an empty codes means that no end has
 * been reported yet. The closing test needs no scene and checks the composed maintenance text
 * alone.
 */
#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "connection/servers/server_selector.h"
#include "connection/session/session_data.h"
#include "core/log/debugger.h"
#include "core/log/service_notices.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "hub/accounts/sign_in/message_controller.h"
#include "platform/device/device_info.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "scene/widgets/input.h"
#include "scene/widgets/scroll_view.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using Code = AuthenticationExitCodes;
using testing::ElementsAre;

class SignInModuleTest : public WithScene<ProfileTest> {
protected:
    SignInModuleTest() { OpenAppServices(); }

    // The locale folder and the recorder are set before Show, so that the first screen finds its
    // texts and an early end is not missed. The version check is skipped unless a test asks for
    // it, and a session is passed when a restore is to be tried. The returned reference lasts no
    // longer than the module, which some tests destroy.
    AuthenticationController& Open(bool skipVersionCheck = true, const std::string& language = "en",
                                   std::shared_ptr<const qel3::SessionData> session = nullptr)
    {
        SceneDriver::Load(sceneText);
        auto& module = Find<AuthenticationController>();
        module.GetLocaleProvider().SetFolder(ORBISK_SIGN_IN_LOCALES);
        module.OnComplete.Add(this, [this](const AuthenticationCompleteArgs& args) { codes.push_back(args.ExitCode); });
        module.Show(language, "orbisk", skipVersionCheck, std::move(session));
        return module;
    }

    // Returns at the first exit code. A second one may still come later, so a test that cares
    // about a double end has to let more time pass before it looks at codes.
    [[nodiscard]] bool Ended()
    {
        return WaitUntil([this] { return !codes.empty(); });
    }

    // Does not wait for the screen, so the login must already be in sight. TypeInto replaces what
    // a box held, which lets a test call this again after a failed attempt.
    void SignInOnScreen(const std::string& login, const std::string& password)
    {
        TypeInto("SignInLogin/Username", login);
        TypeInto("SignInLogin/Password", password);
        Click("SignInLogin/Login");
    }

    /// Opens the module and fills the registration form for "new_pupil", both boxes ticked, ready to register.
    void OpenFilledRegistration()
    {
        Open();
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
        Click("SignInLogin/NewUser");
        ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
        TypeInto("SignInRegistration/Username", "new_pupil");
        TypeInto("SignInRegistration/Password", "Sunny-Meadow-42");
        TypeInto("SignInRegistration/Confirmation", "Sunny-Meadow-42");
        Click("SignInRegistration/UserAgreement");
        Click("SignInRegistration/Privacy");
    }

    // A list rather than a single value, so that a module that ends twice shows up as two entries.
    std::vector<Code> codes;
    // A test that needs more on the scene changes this before it calls Open, which loads it.
    std::string sceneText = "SignInModule {}";
};

TEST_F(SignInModuleTest, APupilSignsInAfterAWrongPasswordAndTheModuleEndsOnce)
{
    auto& module = Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    EXPECT_EQ(qel3::Debugger::Level(), qel3::Debugger::LevelType::Disabled);
    EXPECT_EQ(module.HostText(), Server().Host());
    Screenshot("sign_in_login");
    // Rotations come in pairs: the second brings the landscape layout back before the test goes on
    // clicking.
    Rotate();
    Screenshot("sign_in_login_portrait");
    Rotate();

    SignInOnScreen(school::demo::PUPIL, "not-the-password");
    ASSERT_TRUE(WaitForText("The name or the password is not right."));
    EXPECT_TRUE(codes.empty());

    // Only the password is typed again; the name must have stayed in its box after the refusal.
    TypeInto("SignInLogin/Password", school::demo::PASSWORD);
    Click("SignInLogin/Login");
    ASSERT_TRUE(Ended());
    // The extra second gives a second end time to arrive, which the exact match on one code would
    // then catch.
    RunFor(1s);
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
    EXPECT_TRUE(GetAuth().IsLoggedIn());
    EXPECT_FALSE(IsShown("SignInLogin/Login"));
}

TEST_F(SignInModuleTest, APupilSignsInWithTheKeysAlone)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // Nothing is clicked first, so this also needs the name box to have the focus when the screen
    // opens. Tab then leads to the password, and Return submits.
    Type(school::demo::PUPIL);
    PressKey(Qt::Key_Tab);
    Type(school::demo::PASSWORD);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
}

TEST_F(SignInModuleTest, TheHostMayDestroyTheModuleAsItEnds)
{
    auto& module = Open();
    // Joins the recorder that Open attached. The module's object is destroyed from inside the
    // module's own event, so the code that raises the event must cope with its owner going away.
    module.OnComplete.Add(this,
                          [this](const AuthenticationCompleteArgs&) { Find<SceneObject>("SignInModule").Destroy(); });
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    SignInOnScreen(school::demo::PUPIL, school::demo::PASSWORD);
    ASSERT_TRUE(Ended());
    // The profile goes on loading for the hub; nothing of the module is left to hear of it.
    Settle();
    RunFor(1s);
    EXPECT_EQ(AuthenticationController::Instance(), nullptr);
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
}

TEST_F(SignInModuleTest, InputMistakesAreWarnedOfBeforeAnyRequest)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    Click("SignInLogin/Login");
    EXPECT_TRUE(WaitForText("Type your user name."));
    // Messages are shown one after another, so the first warning gets time to leave before the
    // next mistake is made.
    RunFor(5s);
    SignInOnScreen("Pupil1", "whatever");
    EXPECT_TRUE(WaitForText("The name has signs that are not allowed."));

    TypeInto("SignInLogin/Username", "olena");
    PressKey(Qt::Key_Tab);
    Type("abc");
    // Only the ending is compared, since "whatever" from the attempt above may still stand in the
    // box.
    EXPECT_THAT(Find<Input>("SignInLogin/Password").Text(), testing::EndsWith("abc"));
    EXPECT_FALSE(GetAuth().IsLoggedIn());
    EXPECT_TRUE(codes.empty());
}

TEST_F(SignInModuleTest, ASignInWithoutAnAnswerIsLoggedWithoutItsPassword)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // The server stops after the login has appeared, so that the module opens normally and it is
    // the sign-in that gets no answer.
    Server().Stop();
    SignInOnScreen(school::demo::PUPIL, "Secret-Meadow-77");
    ASSERT_TRUE(WaitForText("Something went wrong."));
    EXPECT_TRUE(Log().Contains("auth/token/obtain/"));
    // The failed request must be traceable in the log by its path, while the password sent with it
    // stays out.
    EXPECT_FALSE(Log().Contains("Secret-Meadow-77"));
    Server().Resume();
}

TEST_F(SignInModuleTest, ARequestOfItsOwnThatGetsNoAnswerLeavesTheSignInOpen)
{
    // The fault has to be in place before Open, because the module sends this request by itself
    // rather than after a click.
    Server().AddFault({.kind = school::Fault::Kind::Drop, .match = AuthenticationController::ZupoConfigUUID});
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // Signing in waits until the failure has been logged; otherwise the login could succeed before
    // the lost answer had any effect.
    ASSERT_TRUE(WaitUntil([&] { return Log().Contains("identity platform got no answer"); }));
    SignInOnScreen(school::demo::PUPIL, school::demo::PASSWORD);
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
}

TEST_F(SignInModuleTest, BackOnTheLoginScreenCancels)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    Click("SignInHeader/Back");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::CancelledByUser));
    EXPECT_FALSE(Find<SceneObject>("SignInModule/Main").IsActive());
}

TEST_F(SignInModuleTest, ALaterChangeOfTheServerListSelectsNothing)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    auto& servers = qel3::ServerSelector::Instance();
    const std::string selected = servers.Current().Host;

    qel3::ServerInfo other;
    other.Host = "127.0.0.1:9";
    other.Name = "Another school";
    servers.AddServer(other);
    RunFor(1s);
    // Without this check the test would also pass if the second server had never been added.
    ASSERT_EQ(servers.Count(), 2);
    EXPECT_EQ(servers.Current().Host, selected);
}

TEST_F(SignInModuleTest, AMaintenanceInProgressStopsTheModule)
{
    // The window opened 60 seconds ago and lasts two hours, so it is still running when the module
    // asks.
    Server().SetMaintenance(std::chrono::seconds(-60), std::chrono::hours(2));
    Open();
    ASSERT_TRUE(WaitForText("The server is being repaired right now."));
    Screenshot("sign_in_maintenance");
    Click("SignInServer/Confirm");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::PreventedByMaintenance));
}

TEST_F(SignInModuleTest, AnAnnouncedMaintenanceLetsThePupilGoOnToTheVersionCheck)
{
    // Here the window starts in three hours. Confirming the notice leads on to the login, whereas
    // in a running maintenance the same button ends the module.
    Server().SetMaintenance(std::chrono::hours(3), std::chrono::hours(1));
    Open();
    ASSERT_TRUE(WaitForText("The server will soon take a short break"));
    Click("SignInServer/Confirm");
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    EXPECT_TRUE(codes.empty());
}

TEST_F(SignInModuleTest, ATakenNameIsKnownFromTheServicesComplaintNotFromItsLogLine)
{
    // The question whether the name is free stays unanswered, so that only what is raised meanwhile can end it.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "users/new_pupil"});
    ASSERT_NO_FATAL_FAILURE(OpenFilledRegistration());
    Click("SignInRegistration/Register");
    // The request must have reached the server first, so that the screen is truly waiting for its
    // answer when the log line and the complaint are raised.
    ASSERT_TRUE(WaitUntil([this] { return !Server().Requests("users/new_pupil").empty(); }));

    qel3::Debugger::AutoLog(qel3::Debugging::E_QEL_00024_REGISTRATION_USER_WITH_SAME_USERNAME_ALREADY_EXISTS);
    RunFor(0.5s);
    EXPECT_FALSE(Shows("Someone already has that name."));

    qel3::ServiceNotices::Complain({qel3::RegistrationField::Username, qel3::RegistrationProblem::Taken});
    ASSERT_TRUE(WaitForText("Someone already has that name."));
    EXPECT_TRUE(Log().Contains("Registration failed: UserAlreadyExist"));
}

TEST_F(SignInModuleTest, ANewPupilRegistersSkipsTheDetailsAndJoinsTheDefaultSchool)
{
    // The school screen still closes itself after the module has ended, while the host destroys it.
    Open().OnComplete.Add(this,
                          [this](const AuthenticationCompleteArgs&) { Find<SceneObject>("SignInModule").Destroy(); });
    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
    // The demo pupil already exists, so the first attempt is certain to be refused as taken.
    TypeInto("SignInRegistration/Username", school::demo::PUPIL);
    TypeInto("SignInRegistration/Password", "Sunny-Meadow-42");
    TypeInto("SignInRegistration/Confirmation", "Sunny-Meadow-42");
    // The filled boxes are not enough: the button appears after both agreements are ticked.
    EXPECT_FALSE(IsShown("SignInRegistration/Register"));
    Click("SignInRegistration/UserAgreement");
    Click("SignInRegistration/Privacy");
    Screenshot("sign_in_registration");
    Rotate();
    Screenshot("sign_in_registration_portrait");
    Rotate();
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForText("Someone already has that name."));
    EXPECT_TRUE(Log().Contains("Registration failed: UserAlreadyExist"));

    // Only the name is changed. The passwords and both ticks must have survived the refusal, or
    // the second attempt could not go through.
    TypeInto("SignInRegistration/Username", "new_pupil");
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInCredentials/Skip"));
    // The account is signed in as soon as it is made, before the optional details and while the
    // module is still open.
    EXPECT_TRUE(GetAuth().IsLoggedIn());
    Screenshot("sign_in_credentials");
    Rotate();
    Screenshot("sign_in_credentials_portrait");
    Rotate();
    Click("SignInCredentials/Skip");

    ASSERT_TRUE(WaitForShown("SignInSchool/Schools/00000"));
    auto& view = Find<SchoolSelectView>();
    ASSERT_GE(view.SchoolDatas().size(), 1U);
    // The test goes on to pick the row 00000, so the first school in the list has to be the
    // expected one.
    EXPECT_EQ(view.SchoolDatas().front()->SchoolUUID, "c7fbc6450a3e463a8506b132edfffcbe");
    Click("SignInSchool/Schools/00000");
    RunFor(4.5s);
    // The school's details show whole: the screen scrolls as one, with no small box of its own inside.
    const auto& details = Find<ScrollView>("SignInSchool/Details");
    for (int turn = 0; turn < 2; ++turn) {
        // One unit of slack allows for rounding. The loop turns the screen after each measurement,
        // so after two rounds it is back in landscape for the click on Confirm.
        EXPECT_LE(details.ContentLength(), details.ViewLength() + 1) << (turn == 0 ? "landscape" : "portrait");
        Screenshot(turn == 0 ? "sign_in_school" : "sign_in_school_portrait");
        Rotate();
        RunFor(0.5s);
    }
    Click("SignInSchool/Confirm");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::RegistrationSuccess));
    Settle();
    // The assignment is looked for after Settle, once the module has gone, and must have been sent
    // exactly once.
    EXPECT_EQ(Server().Events("0025_general_assign_duty_to_me").size(), 1U);
}

TEST_F(SignInModuleTest, ARegistrationHintTakesRoomOnlyWhileItShows)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
    // Positions are taken in scene coordinates, so that the boxes can be compared whatever items
    // they are nested in.
    const auto top = [this](const char* path) { return Find<QQuickItem>(path).mapToScene({0, 0}).y(); };
    const auto gaps = [&] {
        return std::pair{top("SignInRegistration/Password") - top("SignInRegistration/Username"),
                         top("SignInRegistration/Confirmation") - top("SignInRegistration/Password")};
    };
    // Lets the opening movement finish, so that the gaps measured here can serve as the resting
    // state.
    RunFor(500ms);
    const auto [nameToPassword, passwordToConfirmation] = gaps();
    // Equal gaps show that no empty room is kept below the name for its hidden rules.
    EXPECT_EQ(nameToPassword, passwordToConfirmation);

    // The name's rules open below it while it is being typed, and close again after.
    Click("SignInRegistration/Username");
    RunFor(500ms);
    EXPECT_GT(gaps().first, nameToPassword);
    Click("SignInRegistration/Confirmation");
    RunFor(500ms);
    // The comparison is exact: after the name loses the focus, the rules must give back all the
    // room they took.
    EXPECT_EQ(gaps(), std::pair(nameToPassword, passwordToConfirmation));
}

TEST_F(SignInModuleTest, ASchoolThatApprovesItsPupilsShowsANoticeFirst)
{
    ASSERT_NO_FATAL_FAILURE(OpenFilledRegistration());
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInCredentials/Skip"));
    Click("SignInCredentials/Skip");
    ASSERT_TRUE(WaitForShown("SignInSchool/Schools/00000"));
    // The demo school's three schools all fit in sight.
    ASSERT_TRUE(WaitUntil([this] { return Find<SchoolSelectView>().Cells().size() == 3; }));

    // The school that needs approval is found by its visible lock, not by a fixed row, so the
    // order of the other schools does not matter.
    const auto cells = Find<SchoolSelectView>().Cells();
    const auto locked = std::ranges::find_if(
        cells, [](SchoolSelectCellView* cell) { return cell->Object().findChild<QQuickItem*>("Lock")->isVisible(); });
    ASSERT_NE(locked, cells.end());
    const std::string name = (*locked)->Object().objectName().toStdString();
    // The row 00000 is the one that the test above joins without a notice, so a lock on it would
    // mean a different list.
    EXPECT_NE(name, "00000");
    Click("SignInSchool/Schools/" + name);
    // Once a school is chosen, skipping is no longer offered.
    EXPECT_FALSE(IsShown("SignInSchool/Skip"));
    Click("SignInSchool/Confirm");
    ASSERT_TRUE(WaitForText("The school has to confirm that you are its pupil."));
    Screenshot("sign_in_notice");
    // The notice comes before the end: the module reports its success after the pupil has
    // confirmed it.
    EXPECT_TRUE(codes.empty());
    Click("SignInModal/Confirm");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::RegistrationSuccess));
    Settle();
    EXPECT_EQ(Server().Events("0025_general_assign_duty_to_me").size(), 1U);
}

TEST_F(SignInModuleTest, SchoolsPastTheFirstPageArriveAsThePupilScrollsToThem)
{
    // 1003 schools: the first answer brings 1000, and the last three stand empty until they come into sight.
    const auto school = Server().Get(school::demo::OPEN_SCHOOL);
    // The demo's three schools and 1000 copies make 1003, three more than the first answer holds.
    // The uuid is cleared so that a copy does not stand for the school it was made from.
    for (int number = 0; number < 1000; ++number) {
        auto copy = school;
        copy.uuid.clear();
        copy.value.as_object()["name"] = "School " + std::to_string(number);
        Server().Put(std::move(copy));
    }
    ASSERT_NO_FATAL_FAILURE(OpenFilledRegistration());
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInCredentials/Skip"));
    Click("SignInCredentials/Skip");
    ASSERT_TRUE(WaitForShown("SignInSchool/Schools/00000"));
    auto& view = Find<SchoolSelectView>();
    // The list has its full length from the start, though its last entry is not loaded; entries
    // are filled in later in their places.
    ASSERT_EQ(view.SchoolDatas().size(), 1003U);
    EXPECT_EQ(view.SchoolDatas().front()->SchoolUUID, "c7fbc6450a3e463a8506b132edfffcbe");
    EXPECT_FALSE(view.SchoolDatas().back()->IsLoaded);
    // Cells exist for the rows near the view, not for all 1003 schools, and the bound must hold at
    // the far end of the list too.
    EXPECT_LE(view.Cells().size(), 4U);
    EXPECT_EQ(Server().Requests("paginated_find").size(), 1U);
    Click("SignInSchool/Schools/00000");

    auto& list = Find<ScrollView>("SignInSchool/Schools");
    // 1 is the far end of the list and 0 its beginning.
    list.SetDragAmount(1);
    ASSERT_TRUE(WaitUntil([&] { return view.SchoolDatas().back()->IsLoaded; }));
    const std::string last = view.SchoolDatas().back()->Name;
    EXPECT_THAT(last, testing::StartsWith("School "));
    ASSERT_TRUE(WaitForText(last));
    // Jumping to the end costs a single further request, which brings the three schools past the
    // first 1000.
    EXPECT_EQ(Server().Requests("paginated_find").size(), 2U);
    EXPECT_LE(view.Cells().size(), 4U);

    // The chosen school is still chosen when it comes back into sight.
    list.SetDragAmount(0);
    Settle();
    // Guards the calls to front() below, which must not be made on an empty list.
    ASSERT_FALSE(view.Cells().empty());
    EXPECT_EQ(view.Cells().front()->DataIndex(), 0);
    // The cell for the first school left the view in between, so the choice has to be kept with
    // the school's place in the list and not in the cell.
    EXPECT_TRUE(view.Cells().front()->IsSelected());
    EXPECT_FALSE(IsShown("SignInSchool/Skip"));
}

TEST_F(SignInModuleTest, APasswordResetIsAskedForTheAddressInTheField)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/RestorePassword"));
    Click("SignInLogin/RestorePassword");
    Click("SignInPassword/ByEmail");
    // A good address comes first and a bad one replaces it. If the screen remembered the good one,
    // Send would go through instead of warning.
    TypeInto("SignInPassword/Email", "olena@school.ua");
    TypeInto("SignInPassword/Email", "not an address");
    Click("SignInPassword/Send");
    EXPECT_TRUE(WaitForText("That e-mail address doesn't look right."));
    EXPECT_FALSE(IsShown("SignInPassword/ReturnToLogin"));

    TypeInto("SignInPassword/Email", "olena@school.ua");
    Click("SignInPassword/Send");
    RunFor(1.1s);
    ASSERT_TRUE(WaitForShown("SignInPassword/ReturnToLogin"));
    Screenshot("sign_in_password");
    Click("SignInPassword/ReturnToLogin");
    EXPECT_TRUE(WaitForShown("SignInLogin/Login"));
}

TEST_F(SignInModuleTest, MessagesWaitForEachOther)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // Lets the opening pass, so that the counts below speak of this test's own messages.
    RunFor(5s);
    auto& messages = *MessageController::Instance();
    messages.MakeWarningMessage("First");
    messages.MakeWarningMessage("Second");
    messages.MakeErrorMessage("Third");
    EXPECT_TRUE(messages.MessageIsShown());
    // The message on the screen is not counted: of three, "First" is shown and two wait.
    EXPECT_EQ(messages.WaitingCount(), 2U);
    // The dash and the icon take the message's accent.
    const auto accent = [this] {
        // Besides returning the colour, this checks that the icon has the same one as the dash, so
        // each use covers both.
        const QColor dash = Find("SignInMessage/Toast/Dash").property("color").value<QColor>();
        EXPECT_EQ(Find("SignInMessage/Toast").property("iconColor").value<QColor>(), dash);
        return dash;
    };
    // Counted from here, "First" shows at 2 s and has made way by 4.2 s, "Second" shows at 6.2 s,
    // "Third" at 10.4 s, and by 12.7 s the screen is empty. A change in how long a message stays
    // shifts these moments.
    RunFor(2s);
    EXPECT_TRUE(Shows("First"));
    EXPECT_EQ(accent(), QColor(255, 131, 58));
    RunFor(2.2s);
    EXPECT_EQ(messages.WaitingCount(), 1U);
    RunFor(2s);
    EXPECT_TRUE(Shows("Second"));
    RunFor(4.2s);
    EXPECT_TRUE(Shows("Third"));
    EXPECT_EQ(accent(), QColor(255, 111, 96));
    RunFor(2.3s);
    EXPECT_FALSE(messages.MessageIsShown());
    EXPECT_EQ(messages.WaitingCount(), 0U);

    MessageModel own(MessageModel::MessageTypes::Error, "Fourth");
    // A colour set on the message itself takes precedence over the one its type would give, which
    // was seen on "Third".
    own.AccentColor = QColor(20, 160, 90);
    messages.EnqueueMessage(own);
    RunFor(2s);
    EXPECT_TRUE(Shows("Fourth"));
    EXPECT_EQ(accent(), QColor(20, 160, 90));
}

TEST_F(SignInModuleTest, ConsentInTheBrowserSignsThePupilIn)
{
    Open();
    // Whether this way of signing in is offered becomes known some time after opening, so the
    // click has to wait for it.
    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::ZupoEnabled(); }));
    Click("SignInLogin/Zupo");
    ASSERT_TRUE(WaitUntil([this] { return !Bridge().openedUrls.empty(); }));
    RunFor(1.5s);
    // The browser has been opened but nobody has consented, so the module must still be waiting.
    EXPECT_TRUE(codes.empty());

    // The pupil signs in on the page that the browser opened.
    const auto consent = Make<HttpRequest>(Uri(Bridge().openedUrls.front()), HttpMethod::Post);
    consent->AddField("username", school::demo::PUPIL);
    consent->AddField("password", school::demo::PASSWORD);
    consent->Send();
    ASSERT_TRUE(WaitUntil([&] { return !consent->IsInFlight(); }));
    // The client asks the server at intervals, so time is moved on second by second, and Settle
    // lets the answers arrive. The loop stops early once the module has ended.
    for (int second = 0; second < 3 && codes.empty(); ++second) {
        RunFor(1s);
        Settle();
    }
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
    EXPECT_EQ(GetAuth().Username(), school::demo::PUPIL);
}

TEST_F(SignInModuleTest, AnOutdatedBuildOffersTheUpdateAndQuits)
{
    // The version is raised before Open, and the check is switched on there, as it would otherwise
    // be skipped.
    Server().SetCatalogueVersion(school::demo::APPLICATION, "99.0.0");
    Open(false);
    ASSERT_TRUE(WaitForText("There is a new version!"));
    EXPECT_TRUE(Shows("The new one: 99.0.0"));
    Screenshot("sign_in_version");
    Click("SignInVersion/Update");
    ASSERT_EQ(Bridge().openedUrls.size(), 1U);
    // The program quits three seconds after the click: at 2.9 s it is still running, and at 3.1 s
    // it has quit once. The module reports no exit code on this way out.
    RunFor(2.9s);
    EXPECT_EQ(Bridge().quitCount, 0);
    RunFor(0.2s);
    EXPECT_EQ(Bridge().quitCount, 1);
    EXPECT_TRUE(codes.empty());
}

TEST_F(SignInModuleTest, TheIdentityPlatformOpensInTheBrowserAndBackLeadsToTheLogin)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Zupo"));
    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::ZupoEnabled(); }));
    Click("SignInLogin/Zupo");
    ASSERT_TRUE(WaitUntil([this] { return !Bridge().openedUrls.empty(); }));
    EXPECT_THAT(Bridge().openedUrls.front(), testing::HasSubstr("/oidc/consent/?state="));
    // Nobody consents in the browser, so the client goes on asking, about once a second.
    for (int second = 0; second < 3; ++second) {
        RunFor(1s);
        Settle();
    }
    // The count is kept to compare with later: three seconds of waiting must have brought at least
    // three questions.
    const std::size_t polls = Server().Requests("oidc/code").size();
    EXPECT_GE(polls, 3U);
    Screenshot("sign_in_identity");
    Click("SignInHeader/Back");
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    for (int second = 0; second < 3; ++second) {
        RunFor(1s);
        Settle();
    }
    // Another three seconds would add about three questions if the asking went on. One is allowed,
    // for a question that was due just as Back was pressed.
    EXPECT_LE(Server().Requests("oidc/code").size(), polls + 1);
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(GetAuth().IsLoggedIn());
}

TEST_F(SignInModuleTest, ARegistrationThatTheServerCannotCheckEndsInAMessage)
{
    ASSERT_NO_FATAL_FAILURE(OpenFilledRegistration());

    // Neither taken (200) nor free (404): the screen must not wait for ever.
    Server().AddFault({.kind = school::Fault::Kind::Fail, .match = "users/new_pupil", .status = 500});
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForText("We couldn't make the account."));
    // After the failure the form is usable again, with its button and the header back in place.
    EXPECT_TRUE(IsShown("SignInRegistration/Register"));
    EXPECT_TRUE(Find<HeaderView>().IsShown());

    // Nor when it does not answer at all.
    Server().AddFault({.kind = school::Fault::Kind::Drop, .match = "users/new_pupil"});
    // Gives the first failure's message time to go before the second attempt.
    RunFor(5s);
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitUntil([this] { return IsShown("SignInRegistration/Register"); }));
    EXPECT_FALSE(GetAuth().IsLoggedIn());
    EXPECT_TRUE(codes.empty());
}

TEST_F(SignInModuleTest, TheDetailsSendTheAddressThatWasTypedLast)
{
    ASSERT_NO_FATAL_FAILURE(OpenFilledRegistration());
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInCredentials/Skip"));

    TypeInto("SignInCredentials/FirstName", "Оксана");
    // A first name alone is enough for Confirm to appear; the address may stay empty.
    ASSERT_TRUE(IsShown("SignInCredentials/Confirm"));
    TypeInto("SignInCredentials/Email", "oksana@school.ua");
    TypeInto("SignInCredentials/Email", "oksana at school");
    Click("SignInCredentials/Confirm");
    EXPECT_TRUE(WaitForText("That e-mail address doesn't look right."));
    Settle();
    // The bad address replaced a good one, so nothing may have been sent, neither the old address
    // nor the name alone.
    EXPECT_TRUE(Server().Events("0007_general_change_credentials").empty());

    TypeInto("SignInCredentials/Email", "o'neill@school.ua");
    Click("SignInCredentials/Confirm");
    ASSERT_TRUE(WaitForShown("SignInSchool/Skip"));
    Settle();
    const auto sent = Server().Events("0007_general_change_credentials");
    ASSERT_EQ(sent.size(), 1U);
    // Refers into sent, which therefore has to remain a named variable while the values are read.
    const Json& parameter = sent.front().parameter;
    EXPECT_EQ(parameter.at("private").at("email"), "o'neill@school.ua");
    EXPECT_EQ(parameter.at("public").at("first_name"), "Оксана");
    // The details are sent when they are confirmed, so skipping the school afterwards does not
    // lose them, and the registration still counts as a success.
    Click("SignInSchool/Skip");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::RegistrationSuccess));
}

TEST_F(SignInModuleTest, TheScreensSpeakUkrainian)
{
    Open(true, "uk");
    ASSERT_TRUE(WaitForText("Я тут уперше"));
    EXPECT_TRUE(WaitForText("ZUPO — це вхід, який тобі, можливо, вже дала твоя школа."))
        << "the choice says what it is";
    Screenshot("sign_in_login_uk");
    Rotate();
    Screenshot("sign_in_login_uk_portrait");
    Rotate();
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForText("Погоджуюся з правилами користування"));
    Screenshot("sign_in_registration_uk");
}

TEST_F(SignInModuleTest, AFailedSessionRestoreLeadsToTheLogin)
{
    // The session carries a token that the server does not accept, so the restore is bound to
    // fail.
    auto session = std::make_shared<qel3::SessionData>(qel3::SessionData::Create());
    session->SetProvider(qel3::OAuthProvider::None);
    session->SetToken("JWT expired");
    Open(true, "en", session);
    ASSERT_TRUE(WaitForText("We couldn't pick up where you left off."));
    Screenshot("sign_in_session");
    Click("SignInSession/Continue");
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // A failed restore is not an end: the module goes on to the login, and the one exit code comes
    // from Back.
    EXPECT_TRUE(codes.empty());
    Click("SignInHeader/Back");
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::CancelledByUser));
}

TEST_F(SignInModuleTest, UnderTouchAwayFromAndroidTheFieldsTypeThroughTheOnScreenKeyboard)
{
    // The keyboard panel has to be on the scene before the module is shown, so the text is set
    // ahead of Open.
    sceneText = "SignInModule {}\nOnScreenKeyboardPanel {}";
    GameOptions::CurrentOptionsData().SetTouch(true);
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Username"));
    Find<Input>("SignInLogin/Username").SetText("ole");
    Click("SignInLogin/Username");
    ASSERT_TRUE(WaitForShown("OnScreenKeyboard"));
    auto& field = Find<Input>("OnScreenKeyboard/KeyboardInput");
    // The keyboard has a box of its own, which starts with what the field already held; Return
    // then carries its text back to the field.
    EXPECT_EQ(field.Text(), "ole");
    field.SetText(school::demo::PUPIL);
    Click("OnScreenKeyboard/Return");
    EXPECT_TRUE(WaitForHidden("OnScreenKeyboard"));
    EXPECT_EQ(Find<Input>("SignInLogin/Username").Text(), school::demo::PUPIL);

    // The keyboard's submit counts as the end of the edit: the sign-in sees the name typed on it.
    TypeInto("SignInLogin/Password", school::demo::PASSWORD);
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Ended());
    EXPECT_THAT(codes, ElementsAre(Code::LoginSuccess));
}

TEST_F(SignInModuleTest, TheOnScreenKeyboardStaysAwayOnAndroidAndWithoutTouch)
{
    sceneText = "SignInModule {}\nOnScreenKeyboardPanel {}";
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Username"));
    // Each case takes away one condition: Android has touch but not the right platform, and Linux
    // has the platform but no touch. Either is enough to keep the keyboard away.
    for (const auto& [platform, touch] : {std::pair{PlatformKind::Android, true}, {PlatformKind::Linux, false}}) {
        SCOPED_TRACE(touch);
        DeviceInfo::Instance().platform = platform;
        GameOptions::CurrentOptionsData().SetTouch(touch);
        for (const char* field : {"SignInLogin/Username", "SignInLogin/Password"}) {
            Click(field);
            // A keyboard that opened with a delay would be missed without this wait.
            RunFor(500ms);
            EXPECT_FALSE(IsShown("OnScreenKeyboard"));
        }
    }
    // The device information is a shared instance, so it is left on Linux whatever the order of
    // the cases above.
    DeviceInfo::Instance().platform = PlatformKind::Linux;
}

TEST_F(SignInModuleTest, ReturnPressesLoginAtMostOnceInTwoSeconds)
{
    Open();
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    auto& messages = *MessageController::Instance();
    // Both boxes are empty, so a press that counts brings a warning. The presses fall at 0, 500
    // and 1000 ms; the first one counts and the other two are ignored, so nothing waits behind its
    // message.
    for (int press = 0; press < 3; ++press) {
        PressKey(Qt::Key_Return);
        GetClock().SetUtcNow(GetClock().UtcNow() + std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(messages.MessageIsShown());
    EXPECT_EQ(messages.WaitingCount(), 0U);
    // The loop left the clock at 1500 ms, and 700 more make 2200, past the two seconds. The fourth
    // press counts again, and its warning waits behind the one still shown.
    GetClock().SetUtcNow(GetClock().UtcNow() + std::chrono::milliseconds(700));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(messages.WaitingCount(), 1U);
}

TEST(ServerMessageTest, TheWindowReadsInLocalTime)
{
    MaintenanceLoadStatus args;
    args.IsSuccessfullyLoaded = true;
    args.MaintenanceStatus = ServerModel::Status::Scheduled;
    args.MaintenanceMessage = "Updating <img src=x>";
    args.StartDateTime = DateTime(2024, 3, 5, 23, 30);
    // Two hours from 23:30 cross midnight, so the end must show the next day, 06.03.2024 01:30,
    // and not just a later hour.
    args.Duration = TimeSpan::FromHours(2);
    // The lookup returns the key itself, so the result does not depend on a locale. The server's
    // message is escaped, while the line breaks between the parts remain markup.
    const std::string text = ServerController::ComposeMessage(args, [](const std::string& key) { return key; });
    EXPECT_EQ(text, "auth_server_maintenance_scheduled<br><br>05.03.2024 23:30<br><br>Updating &lt;img src=x&gt;"
                    "<br><br>auth_server_maintenance_expected_time<br><br>06.03.2024 01:30");
}

} // namespace
} // namespace orbisk::test
