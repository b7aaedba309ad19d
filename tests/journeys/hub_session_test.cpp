#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "connection/servers/server_selector.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "platform/crypto/bytes.h"
#include "platform/http/http_client.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <ctime>
#include <filesystem>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
namespace demo = school::demo;

/// The position of the first request whose target holds `part`, or -1.
int IndexOf(const std::vector<school::Request>& requests, std::string_view part)
{
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].target.find(part) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

/// "dd.MM.yyyy HH:mm" of a moment in the device's time zone, written by the C library.
std::string LocalMinute(std::int64_t unixSeconds)
{
    const std::time_t moment = unixSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
    return text;
}

/// Presses a school row of the server list that shows `school`.
void PressSchoolRow(BannerManager& hub, const qel3::ServerInfo& school)
{
    SchoolItemBase row;
    row.SetSchoolItemPreviewInfo(std::make_shared<SchoolItemPreview>(school));
    hub.DoOnSelectSchoolPressed(row);
}

/// A journey that begins with a pupil who signed in on the last run.
class SessionJourney : public Journey {
protected:
    void SignInAndQuit(const char* login)
    {
        Launch();
        // Nothing may go out before the server's maintenance schedule has come.
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsCurrentServerReachable(); }));
        ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        qel3::Auth::Instance().Login(login, demo::PASSWORD);
        ASSERT_TRUE(WaitUntil(IsSignedIn));
        BannerManager::Instance()->SaveCurrentSession();
        ASSERT_TRUE(fs::exists(SessionFile()));
        // The sign-in's loads are answered before the quit, so that none of them reaches the server after a journey
        // has started counting the restart's requests.
        const auto isIdle = [] { return HttpClient::Instance().PendingCount() == 0; };
        do {
            ASSERT_TRUE(WaitUntil(isIdle));
            Step();
        } while (!isIdle());
    }
};

TEST_F(SessionJourney, ARestartSignsThePupilInAgainBehindTheBlocker)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    EXPECT_EQ(fs::status(SessionFile()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // Counted once the first run has closed, so that none of its late requests counts as the restart's.
    std::size_t before = 0;
    Relaunch([&](FakePackageBridge&) { before = Server().Requests().size(); });
    EXPECT_TRUE(WaitForShown("BlockerLoginPanel"));
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
    EXPECT_TRUE(fs::exists(SessionFile()));

    // Behind the blocker: the schedule, the update check, the pupil's own data, and only then the new token.
    const auto requests = Server().Requests();
    const std::vector<school::Request> restart(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end());
    const int updateCheck = IndexOf(restart, "payload__value__tech_name=orbisk");
    const int ownData = IndexOf(restart, "olena");
    const int refresh = IndexOf(restart, "auth/token/refresh/");
    ASSERT_GE(updateCheck, 0);
    ASSERT_GE(ownData, 0);
    ASSERT_GE(refresh, 0);
    EXPECT_LT(updateCheck, ownData);
    EXPECT_LT(ownData, refresh);

    // Nothing times out afterwards.
    RunFor(11s);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
}

TEST_F(SessionJourney, SigningOutFromTheMenuAsksAndForgetsTheSession)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Profile"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    Click("BannerTopPanel/Profile");
    ASSERT_TRUE(WaitForShown("ProfilePanel/Logout"));
    Click("ProfilePanel/Logout");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_TRUE(IsSignedIn());

    Click("ProfilePanel/Logout");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    EXPECT_FALSE(fs::exists(SessionFile()));
}

TEST_F(SessionJourney, ASessionHandedOverByABookSignsThePupilInWithTheBooksOptions)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    qel3::SessionData session = qel3::SessionData::Create();
    qel3::GameToGameParameter parameter;
    parameter.SetGameOptions(R"({"Touch":true})");
    parameter.WriteToSession(session, demo::SIBLING);
    const std::string handedOver = ToBase64(session.ToJson());
    fs::remove(SessionFile());

    int optionsHeard = 0;
    Relaunch([&](FakePackageBridge& bridge) {
        bridge.startParameters["session"] = handedOver;
        HubEvents::Instance().OnRestoreGameOptionsFromSession.Add(this, [&] { ++optionsHeard; });
    });
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
    EXPECT_GE(optionsHeard, 1);
    EXPECT_EQ(BannerManager::Instance()->GetSessionOptions(), R"({"Touch":true})");
    EXPECT_TRUE(GameOptions::CurrentOptionsData().Touch()) << "the game takes the book's options";
    RunFor(11s);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
}

TEST_F(SessionJourney, AServerThatHangsIsGivenUpAfterTenSeconds)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Server().AddFault({.kind = school::Fault::Kind::Hang, .times = school::Fault::ALWAYS});
    Relaunch();
    RunFor(1.2s);
    ASSERT_TRUE(IsShown("BlockerLoginPanel"));
    ScreenshotBothWays("hub_restore_blocker");

    RunFor(7s);
    EXPECT_TRUE(IsShown("BlockerLoginPanel"));
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
    RunFor(1.5s);
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    EXPECT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    EXPECT_FALSE(IsSignedIn());
    ScreenshotBothWays("hub_restore_timeout");

    // For the rest of the run no session counts, even one written since.
    BannerManager::Instance()->SaveCurrentSession();
    EXPECT_FALSE(BannerManager::Instance()->CheckIfAnySessionExist());

    // A press anywhere closes the notice, and the hub is there to use.
    Click("TimeOutRestoreSessionPanel/Ok");
    ASSERT_TRUE(WaitForHidden("TimeOutRestoreSessionPanel"));
    Server().ClearFaults();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
}

TEST_F(SessionJourney, ASchoolThatAnswersWithAnErrorAtTheStartKeepsThePupilAndTriesAgain)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    const std::vector<school::Fault> faults = {
        {.match = "payload__value__tech_name=orbisk", .status = 503},
        {.match = "auth/token/refresh/", .status = 500},
        {.kind = school::Fault::Kind::Garble, .match = "auth/token/refresh/", .body = "<html>busy</html>"},
    };
    for (const school::Fault& fault : faults) {
        SCOPED_TRACE(fault.match + " " + std::to_string(fault.status));
        // Twice in a row: the restore is still there for the second attempt.
        Server().AddFault(fault);
        school::Fault again = fault;
        Server().AddFault(again);
        Relaunch();
        ASSERT_TRUE(WaitForShown("BlockerLoginPanel/Catcher/Trouble"));
        if (&fault == &faults.front())
            ScreenshotBothWays("hub_restore_retrying");
        EXPECT_TRUE(fs::exists(SessionFile()));
        EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));

        ASSERT_TRUE(WaitUntil(IsSignedIn));
        EXPECT_TRUE(WaitForHidden("BlockerLoginPanel"));
        EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
        EXPECT_TRUE(fs::exists(SessionFile()));
    }

    // A refusal of the token still ends the session.
    Server().RevokeTokens(demo::PUPIL);
    Relaunch();
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(SessionJourney, ATokenRefreshThatAnswersAfterTheTimeOutSignsNobodyIn)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Server().AddFault(
        {.kind = school::Fault::Kind::Hang, .match = "auth/token/refresh/", .times = school::Fault::ALWAYS});
    Relaunch();
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    ASSERT_GT(Server().HungCount(), 0);
    Server().ClearFaults();
    RunFor(3s);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_FALSE(BannerManager::Instance()->IsVistalLoggedIn());
    EXPECT_FALSE(fs::exists(SessionFile()));
    EXPECT_TRUE(IsShown("BannerTopPanel/Login"));
}

TEST_F(SessionJourney, ThePupilMayStopTheRestoreAtTheBlocker)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    // The pupil's own data is slow to come.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "olena", .times = school::Fault::ALWAYS});
    Relaunch();
    RunFor(1.2s);

    // No goes on waiting.
    Click("BlockerLoginPanel/Catcher");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    ScreenshotBothWays("hub_restore_abort_question");
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_TRUE(IsShown("BlockerLoginPanel"));
    EXPECT_TRUE(fs::exists(SessionFile()));

    Click("BlockerLoginPanel/Catcher");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    EXPECT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));

    // The data that arrives late signs nobody in.
    ASSERT_GT(Server().HungCount(), 0);
    Server().ClearFaults();
    RunFor(3s);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_TRUE(Server().Requests("auth/token/refresh/").empty());
}

TEST_F(SessionJourney, APupilMayStopTheRetriesOfASchoolThatAlwaysAnswersWithAnError)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Server().AddFault({.match = "auth/token/refresh/", .times = school::Fault::ALWAYS, .status = 500});
    Relaunch();
    ASSERT_TRUE(WaitForShown("BlockerLoginPanel/Catcher/Trouble"));

    for (const auto& [language, code] :
         {std::pair{SupportedLanguages::uk, "uk"}, std::pair{SupportedLanguages::en, "en"},
          std::pair{SupportedLanguages::ru, "ru"}}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        ScreenshotBothWays(fmt::format("hub_restore_retrying_{}", code));
    }
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::uk);

    // Far past the time-out of a hang, the restore still goes on, and says why.
    RunFor(25s);
    EXPECT_GE(Server().Requests("auth/token/refresh/").size(), 3u);
    EXPECT_TRUE(IsShown("BlockerLoginPanel/Catcher/Trouble"));
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
    EXPECT_TRUE(fs::exists(SessionFile()));

    // The blocker still lets the pupil stop waiting.
    Click("BlockerLoginPanel/Catcher");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    EXPECT_TRUE(WaitForHidden("BlockerLoginPanel"));
    const std::size_t attempts = Server().Requests("auth/token/refresh/").size();
    RunFor(12s);
    EXPECT_EQ(Server().Requests("auth/token/refresh/").size(), attempts)
        << "the retries went on after the pupil stopped";
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(SessionJourney, ADamagedSessionFileIsGivenUpWithoutHarm)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    WriteFileAtomically(SessionFile(), std::string(R"({"sv": 2, "token": 17, "selected_server": [)"));
    Relaunch();
    ASSERT_TRUE(WaitForShown("TimeOutRestoreSessionPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(SessionJourney, AnotherVersionInTheCatalogueOffersTheUpdateInsteadOfTheRestore)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Server().SetCatalogueVersion(demo::APPLICATION, "99.0");
    Relaunch();
    ASSERT_TRUE(WaitForShown("CheckUpdatePanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    RunFor(1s);
    // The school did answer: no notice of a time-out under the update's.
    EXPECT_FALSE(IsShown("TimeOutRestoreSessionPanel"));
    ScreenshotBothWays("hub_update");

    Click("CheckUpdatePanel/Update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    EXPECT_TRUE(WaitForHidden("CheckUpdatePanel"));
    EXPECT_TRUE(Bridge().openedUrls.empty());
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return !Bridge().openedUrls.empty(); }));
    EXPECT_THAT(Bridge().openedUrls.front(), testing::StartsWith("http"));
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(SessionJourney, APupilOfAnotherSchoolReadsTheServersTextAndStaysSignedOut)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::OUTSIDER));
    Relaunch();
    ASSERT_TRUE(WaitForShown("WrongSchoolMessagePanel"));
    EXPECT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(fs::exists(SessionFile()));
    RunFor(1s);
    ScreenshotBothWays("hub_wrong_school");
    Click("WrongSchoolMessagePanel/Ok");
    ASSERT_TRUE(WaitForHidden("WrongSchoolMessagePanel"));
    RunFor(2s);
    EXPECT_FALSE(IsSignedIn());
    // The time-out notice joins it, since the restore failed with a session still there.
    EXPECT_FALSE(IsShown("BlockerLoginPanel"));
}

TEST_F(SessionJourney, ScheduledMaintenanceIsAnnouncedInLocalTime)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Server().SetMaintenance(std::chrono::hours(3), std::chrono::minutes(90));
    const std::int64_t start = Server().Now() + 3 * 3600;
    Relaunch();
    ASSERT_TRUE(WaitForShown("MaintainceInfoPanel"));
    EXPECT_TRUE(Shows(LocalMinute(start)));
    EXPECT_TRUE(Shows(LocalMinute(start + 90 * 60)));
    RunFor(1s);
    ScreenshotBothWays("hub_maintenance_scheduled");
    Click("MaintainceInfoPanel/Ok");
    ASSERT_TRUE(WaitForHidden("MaintainceInfoPanel"));
    ASSERT_TRUE(WaitUntil(IsSignedIn));
}

// On a first start inside a maintenance window the gate holds the hub's requests back before their host is put in:
// the log must say so, not show the host placeholder as if a request had gone to it, and the school stays chosen.
TEST_F(SessionJourney, AFirstStartDuringMaintenanceKeepsTheSchoolAndLogsTheHeldBackRequestsPlainly)
{
    Server().SetMaintenance(std::chrono::seconds(0), std::chrono::minutes(10));
    Launch();
    ASSERT_TRUE(WaitUntil([this] { return Log().Contains("held back, not sent"); }));
    EXPECT_FALSE(Log().Contains(qel3::Constants::SERVER_ADDRESS_TEMPLATE));
    EXPECT_EQ(qel3::ServerSelector::Instance().Current().Name, "Demo school");
}

TEST_F(SessionJourney, MaintenanceThatTheOperatorSetsIsAnnouncedLiveAndSignsThePupilOut)
{
    ASSERT_NO_FATAL_FAILURE(SignInAndQuit(demo::PUPIL));
    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitForHidden("BlockerLoginPanel"));
    EXPECT_FALSE(BannerManager::Instance()->IsMaintenanceNow());

    Server().SetMaintenance(std::chrono::seconds(30), std::chrono::minutes(20));
    ASSERT_TRUE(WaitForShown("MaintainceInfoPanel"));
    Click("MaintainceInfoPanel/Ok");
    ASSERT_TRUE(WaitForHidden("MaintainceInfoPanel"));

    Server().AdvanceClock(std::chrono::seconds(31));
    RunFor(31s);
    ASSERT_TRUE(WaitForShown("MaintainceNowPanel"));
    EXPECT_TRUE(BannerManager::Instance()->IsMaintenanceNow());
    ASSERT_TRUE(WaitUntil([] { return !IsSignedIn(); }));
    // The open hub goes on as a guest sees it: the catalogue, and no balance.
    EXPECT_TRUE(WaitForHidden("BannerTopPanel/Money"));
    EXPECT_TRUE(WaitForShown("GamesViewPanel/Table/0001"));
    ScreenshotBothWays("hub_maintenance_now");

    // Once it is over, its notice goes by itself, and signing in is allowed again.
    Server().AdvanceClock(std::chrono::minutes(20));
    RunFor(std::chrono::minutes(20), 1s);
    ASSERT_TRUE(WaitUntil([] { return !BannerManager::Instance()->IsMaintenanceNow(); }));
    EXPECT_TRUE(WaitForHidden("MaintainceNowPanel"));
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        ScreenshotBothWays("hub_maintenance_over_" + std::string(EnumName(language)));
    }
    OpenLoginForm();
    SignInOnTheForm(demo::PUPIL);
    EXPECT_TRUE(WaitUntil(IsSignedIn));
}

TEST_F(Journey, ATooManyRequestsAnswerIsCountedDown)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    BannerManager& hub = *BannerManager::Instance();
    // The line alone, with no answer behind it, starts nothing.
    qel3::Debugger::AutoLog(fmt::format(qel3::Debugging::E_QEL_00004_UNEXPECTED_HTTP_RESPONSE_CODE__0_CODE__1_DETAILS,
                                        429, "Request was throttled. Expected available in 30.0 seconds."));
    RunFor(0.5s);
    EXPECT_EQ(hub.CurrentWaitErrorTime(), 0);

    Server().AddFault({.kind = school::Fault::Kind::Throttle, .match = "auth/token/obtain", .retryAfter = 3});
    qel3::Auth::Instance().Login(demo::PUPIL, demo::PASSWORD);
    ASSERT_TRUE(WaitUntil([&] { return hub.CurrentWaitErrorTime() > 0; }));
    EXPECT_EQ(hub.CurrentWaitErrorTime(), 3);
    EXPECT_TRUE(hub.CheckIfWaitingForTime());
    RunFor(4.5s);
    EXPECT_FALSE(hub.CheckIfWaitingForTime());
}

TEST_F(Journey, PickingAnotherSchoolWaitsForItsScheduleAndCanBeStopped)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager& hub = *BannerManager::Instance();
    auto& selector = qel3::ServerSelector::Instance();
    const qel3::ServerInfo first = selector.Current();
    // The same server under another name, as a second school in the list.
    qel3::ServerInfo second;
    second.Host = first.Host;
    second.Name = "Second school";
    second.APIVersion = first.APIVersion;
    second.Type = first.Type;
    selector.AddServer(second);

    // Nothing happens before a school has been picked in a list.
    hub.ReselectSchool();
    EXPECT_EQ(selector.Current().Name, first.Name);

    Server().AddFault({.kind = school::Fault::Kind::Hang, .times = school::Fault::ALWAYS});
    PressSchoolRow(hub, second);
    EXPECT_EQ(selector.Current().Name, second.Name);
    ASSERT_TRUE(WaitForShown("ServerConnectingProcessingPanel"));
    RunFor(0.5s);
    ScreenshotBothWays("hub_connecting_school");
    Click("ServerConnectingProcessingPanel/Catcher");
    ASSERT_TRUE(WaitForHidden("ServerConnectingProcessingPanel"));
    Server().ClearFaults();

    // Back to the first school, whose schedule comes this time.
    qel3::ServerInfo unlisted;
    unlisted.Host = "127.0.0.1:9";
    unlisted.Name = "Nowhere";
    unlisted.Type = qel3::ServerType::Tessek;
    PressSchoolRow(hub, unlisted);
    EXPECT_EQ(selector.Current().Name, second.Name);

    // A row's record of the first school is equal to the listed one only in name.
    qel3::ServerInfo row;
    row.Deserialize(first.Serialize());
    PressSchoolRow(hub, row);
    ASSERT_TRUE(
        WaitUntil([&] { return hub.IsCurrentServerReachable() && !IsShown("ServerConnectingProcessingPanel"); }));
    EXPECT_EQ(TryReadFile(AppPaths::Instance().Data() / "current_server.txt"), first.Name);
}

/// A hub that started while the school was away notices its return by itself, says so, and lets the pupil sign in.
TEST_F(Journey, TheSchoolsReturnIsAnnouncedAlsoWhenTheHubStartedWithoutIt)
{
    Server().Stop();
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitUntil([] { return !BannerManager::Instance()->IsCurrentServerReachable(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    OpenLoginForm();
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitForShown("NoServerConnectionPanel"));

    Server().Resume();
    ASSERT_TRUE(WaitForShown("ServerReConnectionPanel"));
    EXPECT_FALSE(IsShown("NoServerConnectionPanel"));
    RunFor(0.4s);
    // The notice goes by itself within seconds: every shot settles briefly.
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        ScreenshotBothWays("hub_connection_back_after_start_" + std::string(EnumName(language)), 0.2s);
    }
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsCurrentServerReachable(); }));
    if (!IsShown("LoginPanel/SignIn"))
        OpenLoginForm();
    SignInOnTheForm(demo::PUPIL);
    EXPECT_TRUE(WaitUntil(IsSignedIn));
}

TEST_F(Journey, AnOutageOpensTheNoConnectionPanelAndTheReturnIsAnnounced)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    for (int outage = 0; outage < 2; ++outage) {
        // The pupil tries to sign in.
        Server().Stop();
        qel3::Auth::Instance().Login(demo::PUPIL, demo::PASSWORD);
        ASSERT_TRUE(WaitForShown("NoServerConnectionPanel"));
        if (outage == 0)
            ScreenshotBothWays("hub_no_connection");

        // Closing it leaves the hub; the server's return is told all the same.
        Click("NoServerConnectionPanel/Close");
        ASSERT_TRUE(WaitForHidden("NoServerConnectionPanel"));
        ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
        Server().Resume();
        ASSERT_TRUE(WaitForShown("ServerReConnectionPanel"));
        if (outage == 0) {
            RunFor(0.4s);
            Screenshot("hub_connection_back");
        }
        ASSERT_TRUE(WaitForHidden("ServerReConnectionPanel"));

        BannerManager::Instance()->ShowMoreGames(true);
        ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }
}

} // namespace
} // namespace orbisk::test
