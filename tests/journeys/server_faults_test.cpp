#include "core/service/auth.h"
#include "data/player/profile_helper.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "hub/shell/banner_manager.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_rows.h"
#include "journeys/journey.h"
#include "platform/http/http_client.h"
#include "platform/http/http_response.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "scene/layout/coordinates.h"
#include "scene/widgets/label.h"
#include "school_server/demo/demo.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <set>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
namespace demo = school::demo;
using school::Fault;

/// The four things a pupil does that must survive a server that misbehaves, each with the request it hangs on.
enum class Action { SignIn, Restore, Purchase, Save };

struct FaultCase {
    Action action;
    Fault::Kind fault;
};

std::string_view RequestOf(Action action)
{
    switch (action) {
    case Action::SignIn:
        return "auth/token/obtain";
    case Action::Restore:
        return "auth/token/refresh/";
    case Action::Purchase:
        return "0016_general_buy";
    case Action::Save:
        return GameSaveManager::SaveEventKey;
    }
    return {};
}

std::string Name(const testing::TestParamInfo<FaultCase>& info)
{
    static constexpr const char* ACTIONS[] = {"SignIn", "Restore", "Purchase", "Save"};
    static constexpr const char* FAULTS[] = {"Fails", "Throttled", "Garbled", "Dropped",
                                             "Hangs", "Withheld",  "Flooded", "Forged"};
    return std::string(ACTIONS[static_cast<int>(info.param.action)]) + FAULTS[static_cast<int>(info.param.fault)];
}

/// The price of the countable good that the pupil buys: a second buy would show in the balance.
constexpr int HINT_PRICE = 10;

/// Trouble on the push channel, which anyone who reaches its port can cause: the request itself is handled as usual.
bool IsPushFault(Fault::Kind fault)
{
    return fault == Fault::Kind::Flood || fault == Fault::Kind::Forge;
}

std::string ForgedScriptMessage(const std::string& key, JsonObject value)
{
    value["sv"] = 0;
    return "SCRIPT_MSG:" + WriteJson(JsonObject{{"uuid", "forged"}, {"key", key}, {"value", std::move(value)}});
}

/// What a hostile sender pushes: verdicts that contradict the school for both hints and for a good never bought, an
/// acknowledgement of nothing, a report of a change to the pupil's money, and text of no known kind.
std::vector<std::string> ForgedPushes(const std::string& moneyUuid)
{
    std::vector<std::string> pushes;
    for (const char* good : {"hint_sch", "hint_dmd"})
        pushes.push_back(ForgedScriptMessage("0007_bought", {{"uuid", demo::GoodsUuid(good)}, {"success", false}}));
    pushes.push_back(ForgedScriptMessage("0007_bought", {{"uuid", demo::GoodsUuid("rocket_sch")}, {"success", true}}));
    pushes.push_back(ForgedScriptMessage("0000_event_handled", {{"uuid", "an event never sent"}}));
    pushes.push_back("CONTAINER_UPDATED:" + moneyUuid);
    pushes.push_back("SCRIPT_MSG:{not json");
    return pushes;
}

/// Tiny pushes, most of them reports of one change that listeners act on.
std::vector<std::string> FloodPushes(const std::string& moneyUuid)
{
    return {"CONTAINER_UPDATED:" + moneyUuid, "CONTAINER_EXPIRED:flood", "CONTAINER_UPDATED:" + moneyUuid,
            "CONTAINER_RECEIVED:flood"};
}

/// A pupil against a server that misbehaves: what the pupil does, and what a pupil sees.
class TroubleJourney : public Journey {
protected:
    /// Closes whatever the failure left to read, as a pupil would, once it has had the time to appear.
    void DismissNotices()
    {
        RunFor(5s);
        for (const char* button : {"NoServerConnectionPanel/Close", "InfoPanel/Ok", "TimeOutRestoreSessionPanel/Ok",
                                   "PurchaseFailedPanel/Ok", "PurchaseCompletedPanel/Ok"}) {
            if (IsShown(button)) {
                Click(button);
                RunFor(0.5s);
            }
        }
    }

    /// From the login form, until the hub has loaded the pupil.
    void SignIn()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        if (!IsShown("LoginPanel/SignIn"))
            ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
        SignInOnTheForm(demo::PUPIL);
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    void ExpectSignedOut()
    {
        EXPECT_FALSE(IsSignedIn());
        EXPECT_FALSE(BannerManager::Instance()->IsVistalLoggedIn());
    }

    // The shop.
    std::string currency;
    int ServerBalance() { return Server().Balance(demo::PUPIL, currency); }
    /// The shop sells the hint for either currency at one price, and may show either set of rows.
    int ServerMoney() { return Server().Balance(demo::PUPIL, "SCH") + Server().Balance(demo::PUPIL, "DMD"); }
    int ShownBalance() { return qel3::ProfileHelper::GetCurrencyAmountInAccount(qel3::CurrencyInfo(currency)); }
    int Bought()
    {
        int applied = 0;
        for (const school::ReceivedEvent& event : Server().Events("0016_general_buy"))
            applied += event.refusal.empty() ? 1 : 0;
        return applied;
    }

    void OpenHub()
    {
        if (IsShown("BannerTopPanel"))
            return;
        BannerManager::Instance()->ShowMoreGames(true);
        ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    void OpenShop()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        BannerManager::Instance()->ShowItemShop();
        ASSERT_TRUE(WaitForShown("ShopPanel"));
        ASSERT_TRUE(WaitUntil([&] { return Hint() != nullptr; }));
        // The rows of the pay system that the school uses follow those shown first.
        RunFor(2s);
        ASSERT_TRUE(WaitUntil([&] { return Hint() != nullptr; }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        ASSERT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
    }

    /// The row of the hint, which also tells the currency that the shop sells in.
    GoodClickable* Hint()
    {
        for (GoodClickable* row : ShopPanel::Instance()->Rows()) {
            for (const char* candidate : {"SCH", "DMD"}) {
                const char* key = candidate == std::string_view("SCH") ? "hint_sch" : "hint_dmd";
                if (row && row->Good->UUID() == demo::GoodsUuid(key)) {
                    currency = candidate;
                    return row;
                }
            }
        }
        return nullptr;
    }

    /// Presses the hint and Yes, and waits for the answer.
    void BuyAHint()
    {
        ASSERT_NO_FATAL_FAILURE(ConfirmAHint());
        ASSERT_TRUE(WaitUntil([] { return !ShopPanel::Instance()->IsPurchaseRunning(); }));
    }

    /// A press on a row that the shop is just laying out again does nothing, and is tried again, as a pupil would.
    void ConfirmAHint()
    {
        for (int press = 0; press < 3 && !IsShown("ConfirmPurchasePanel"); ++press) {
            // The outage that a lost answer suggests may be told late; closing the notice leaves the hub.
            if (IsShown("NoServerConnectionPanel")) {
                Click("NoServerConnectionPanel/Close");
                ASSERT_NO_FATAL_FAILURE(OpenShop());
            }
            ASSERT_TRUE(WaitUntil([&] { return Hint() != nullptr; }));
            Click(Hint()->Object());
            RunFor(1s);
        }
        ASSERT_TRUE(IsShown("ConfirmPurchasePanel"));
        Click("ConfirmPurchasePanel/Yes");
    }

    // The game's progress.
    /// The server's copy of the pupil's progress in one quiz on one continent; -1 while it has none.
    int ServerProgress(std::string_view mode, std::string_view continent)
    {
        try {
            const school::Container save = Server().Get(demo::PUPIL, "002b_orbisk_save");
            return static_cast<int>(save.value.at(mode).at(continent).to_number<std::int64_t>());
        } catch (const std::exception&) {
            return -1;
        }
    }

    int DeviceProgress(GameMode mode, ContinentType continent)
    {
        GameSave stored;
        stored.Deserialize(Preferences::Instance().GetString(GameSaveManager::DeviceSaveKey));
        return stored.GetProgress(mode, continent);
    }

    void SaveProgress(GameMode mode, ContinentType continent, int percent)
    {
        GameSaveManager::Save().SetProgress(mode, continent, percent);
        GameSaveManager::SaveGameProgress();
    }
};

/// Each action meets each fault once, and then, with the server well again, is done again.
class ServerFaultJourney : public TroubleJourney, public testing::WithParamInterface<FaultCase> {
protected:
    void AddTheFault()
    {
        const std::string money = Server().Get(demo::PUPIL, "8013_money_accounts").uuid;
        const Fault::Kind fault = GetParam().fault;
        Server().AddFault({.kind = fault,
                           .match = std::string(RequestOf(GetParam().action)),
                           .status = 500,
                           .retryAfter = 2,
                           .pushes = fault == Fault::Kind::Flood ? FloodPushes(money) : ForgedPushes(money)});
    }

    /// Pushes from anyone change nothing that the school did not do.
    void ExpectWhole()
    {
        if (!IsPushFault(GetParam().fault))
            return;
        EXPECT_TRUE(IsSignedIn());
        EXPECT_FALSE(IsShown("PurchaseCompletedPanel")) << "a purchase shown that the pupil never made";
        currency = qel3::ProfileHelper::FoundSchInCurrencies() ? "SCH" : "DMD";
        EXPECT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
    }

    std::size_t Sent() { return Server().Requests(RequestOf(GetParam().action)).size(); }
    /// The faulty request did go out, so that what follows is the answer to the fault.
    void ExpectTheFaultMet(std::size_t sentBefore = 0) { EXPECT_GT(Sent(), sentBefore); }

    /// A request that the server holds open is given up on the application's own clock: the pupil waits out a
    /// request's time-out, on the stepped clock, and is kept waiting no longer.
    void OutwaitAHang()
    {
        if (GetParam().fault != Fault::Kind::Hang)
            return;
        ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() > 0; }));
        RunFor(HttpMessage{}.timeout + 3s, 0.25s);
        // The given-up request's end still comes back by way of the network thread, which a busy machine may hold
        // up for a moment. The wait is bounded in real time well short of libcurl's own time-out, so only the
        // application's clock can end it.
        EXPECT_TRUE(RunUntil([&] { return !IsBusy(); }, 20ms)) << "still waiting once a request's time-out has passed";
    }

    /// Whether the server takes `token` as the pupil's, asked as any client asks.
    bool ServerTakes(const std::string& token)
    {
        HttpMessage message{.uri = Uri(Server().Url("auth/account/"))};
        message.headers.Add("Authorization", "JWT " + token);
        const HttpResponsePtr answer = HttpClient::Instance().Fetch(std::move(message));
        return IsSuccess(answer) && answer->Text().find(demo::PUPIL) != std::string::npos;
    }
};

TEST_P(ServerFaultJourney, NothingIsLostOrShownDoneThatIsNotAndItWorksOnceTheServerDoes)
{
    const Fault::Kind fault = GetParam().fault;
    switch (GetParam().action) {
    case Action::SignIn: {
        ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
        AddTheFault();
        SignInOnTheForm(demo::PUPIL);
        ASSERT_NO_FATAL_FAILURE(OutwaitAHang());
        ASSERT_TRUE(SettlesDown());
        ExpectTheFaultMet();
        // Only a throttled request is sent again; nothing else may pass for a sign-in.
        if (IsPushFault(fault))
            ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        else if (fault != Fault::Kind::Throttle)
            ExpectSignedOut();
        ExpectWhole();
        Screenshot("faults_sign_in_" + Name({GetParam(), 0}));

        Server().ClearFaults();
        DismissNotices();
        if (!IsSignedIn())
            ASSERT_NO_FATAL_FAILURE(SignIn());
        EXPECT_TRUE(IsSignedIn());
        EXPECT_TRUE(ServerTakes(qel3::Auth::Instance().Token()));
        EXPECT_TRUE(fs::exists(SessionFile()));
        break;
    }
    case Action::Restore: {
        ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
        ASSERT_NO_FATAL_FAILURE(SignIn());
        Relaunch([&](FakePackageBridge&) { AddTheFault(); });
        ASSERT_TRUE(WaitUntil([&] { return !Server().Requests(RequestOf(Action::Restore)).empty(); }));
        ASSERT_TRUE(SettlesDown());
        if (fault == Fault::Kind::Fail || fault == Fault::Kind::Throttle || fault == Fault::Kind::Garble) {
            // The school answered, though not with a token: the session stays, and the restore that goes again
            // gets one.
            EXPECT_TRUE(IsSignedIn());
            EXPECT_TRUE(fs::exists(SessionFile()));
            break;
        }
        // A refresh that brings no answer fails the restore: the client cannot tell whether the old token still
        // holds, so it keeps none, and no session to start from next time.
        ExpectSignedOut();
        EXPECT_EQ(qel3::Auth::Instance().Token(), "");
        EXPECT_FALSE(fs::exists(SessionFile()));
        Screenshot("faults_restore_" + Name({GetParam(), 0}));

        Server().ClearFaults();
        DismissNotices();
        ASSERT_NO_FATAL_FAILURE(SignIn());
        Relaunch();
        ASSERT_TRUE(WaitUntil(IsSignedIn));
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        EXPECT_TRUE(ServerTakes(qel3::Auth::Instance().Token()));
        EXPECT_TRUE(SettlesDown());
        break;
    }
    case Action::Purchase: {
        ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(OpenShop());
        const int before = ServerMoney();
        AddTheFault();
        ASSERT_NO_FATAL_FAILURE(ConfirmAHint());
        ASSERT_NO_FATAL_FAILURE(OutwaitAHang());
        ASSERT_TRUE(WaitUntil([] { return !ShopPanel::Instance()->IsPurchaseRunning(); }));
        ASSERT_TRUE(SettlesDown());
        ExpectTheFaultMet();
        const int bought = Bought();
        EXPECT_LE(bought, 1);
        EXPECT_EQ(ServerMoney(), before - bought * HINT_PRICE);
        EXPECT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
        if (IsShown("PurchaseCompletedPanel"))
            EXPECT_EQ(bought, 1) << "a purchase shown as done that the server never made";
        if (IsPushFault(fault)) {
            EXPECT_EQ(bought, 1);
            EXPECT_TRUE(IsShown("PurchaseCompletedPanel")) << "a purchase that the school made shown as failed";
        }
        Screenshot("faults_purchase_" + Name({GetParam(), 0}));

        Server().ClearFaults();
        // The buy that was held open is made now, as a slow server makes it: the balance shown follows it.
        if (fault == Fault::Kind::Hang)
            ASSERT_TRUE(WaitUntil([&] { return Bought() == 1; }));
        DismissNotices();
        const int made = Bought();
        EXPECT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
        ASSERT_NO_FATAL_FAILURE(OpenShop());
        ASSERT_NO_FATAL_FAILURE(BuyAHint());
        ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel"));
        EXPECT_EQ(Bought(), made + 1);
        EXPECT_EQ(ServerMoney(), before - (made + 1) * HINT_PRICE);
        EXPECT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
        EXPECT_TRUE(SettlesDown());
        break;
    }
    case Action::Save: {
        ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
        ASSERT_NO_FATAL_FAILURE(SignIn());
        SaveProgress(GameMode::Country, ContinentType::Asia, 30);
        ASSERT_TRUE(WaitUntil([&] { return ServerProgress("CountryMode", "Asia") == 30; }));

        const std::size_t sentBefore = Sent();
        AddTheFault();
        SaveProgress(GameMode::Country, ContinentType::Europe, 70);
        ASSERT_NO_FATAL_FAILURE(OutwaitAHang());
        ASSERT_TRUE(SettlesDown());
        ExpectTheFaultMet(sentBefore);
        EXPECT_EQ(DeviceProgress(GameMode::Country, ContinentType::Europe), 70);
        // The server has the old copy or the new one, never less.
        const int europe = ServerProgress("CountryMode", "Europe");
        EXPECT_TRUE(europe == 0 || europe == 70) << europe;
        if (IsPushFault(fault)) {
            EXPECT_TRUE(WaitUntil([&] { return ServerProgress("CountryMode", "Europe") == 70; }));
            ExpectWhole();
        }
        EXPECT_EQ(ServerProgress("CountryMode", "Asia"), 30);
        EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe), 70);

        Server().ClearFaults();
        DismissNotices();
        SaveProgress(GameMode::Flag, ContinentType::Africa, 50);
        ASSERT_TRUE(WaitUntil([&] { return ServerProgress("FlagMode", "Africa") == 50; }));
        EXPECT_EQ(ServerProgress("CountryMode", "Europe"), 70);
        EXPECT_EQ(ServerProgress("CountryMode", "Asia"), 30);
        EXPECT_TRUE(SettlesDown());
        break;
    }
    }
}

std::vector<FaultCase> AllCases()
{
    std::vector<FaultCase> cases;
    for (Action action : {Action::SignIn, Action::Restore, Action::Purchase, Action::Save}) {
        for (Fault::Kind fault : {Fault::Kind::Drop, Fault::Kind::Hang, Fault::Kind::Fail, Fault::Kind::Throttle,
                                  Fault::Kind::Garble, Fault::Kind::Withhold, Fault::Kind::Flood, Fault::Kind::Forge}) {
            // A restore has a time-out of its own, shorter than a request's; hub_session_test holds its hang. Pushes
            // reach a restored session as they reach a signed-in one.
            if (action != Action::Restore || (fault != Fault::Kind::Hang && !IsPushFault(fault)))
                cases.push_back({action, fault});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EachRequest, ServerFaultJourney, testing::ValuesIn(AllCases()), Name);

/// Frames short enough that a probe's time-out takes more than a second even where frames are quick.
constexpr auto PROBING_FRAME = 10ms;

/// A sign-in that the server never answers is given up, which the pupil is told as a lost connection; the school then
/// answers again as soon as that has shown. One message about the connection shows at a time, and the last one says it
/// is back.
TEST_F(TroubleJourney, ASignInGivenUpEndsWithTheConnectionBackAndNothingElseSaidOverIt)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "auth/token/obtain"});
    // The probes that look for the school again are turned down until the lost connection has shown: answered at once,
    // the first one could end the outage within the frame that tells of it, before any frame showed it.
    const auto told = std::make_shared<std::atomic<bool>>(false);
    Server().SetHook([told](const school::Request& request) -> std::optional<school::Response> {
        if (request.method == "GET" && request.path == "/" && !*told)
            return school::Response::Detail(503, "Not yet");
        return std::nullopt;
    });
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() > 0; }));

    static constexpr std::array MESSAGES{"NoServerConnectionPanel", "ServerLostConnectionPanel",
                                         "ServerReConnectionPanel"};
    std::set<std::string> seen;
    std::vector<std::string> together;
    const auto watch = [&] {
        std::vector<std::string> shown;
        for (const char* message : MESSAGES) {
            if (IsShown(message))
                shown.emplace_back(message);
        }
        if (!seen.contains("ServerReConnectionPanel") && IsShown("ServerReConnectionPanel"))
            Screenshot("faults_connection_back");
        seen.insert(shown.begin(), shown.end());
        if (seen.contains("NoServerConnectionPanel"))
            *told = true;
        if (shown.size() > 1 && together.empty()) {
            together = shown;
            Screenshot("faults_connection_messages_together");
        }
        return seen.contains("ServerReConnectionPanel") && !IsShown("ServerReConnectionPanel");
    };
    // The request's time-out passes on the stepped clock in long frames. The probe that follows is answered in real
    // time, so the clock then runs in short ones, or a slow machine would see the probe's own time-out first.
    ASSERT_TRUE(RunUntil([&] { return watch() || !seen.empty(); }, 0.25s)) << "the given-up sign-in was not told";
    ASSERT_TRUE(RunUntil([&] { return watch() || seen.contains("ServerReConnectionPanel"); }, PROBING_FRAME))
        << "the connection was never told to be back";
    ASSERT_TRUE(RunUntil(watch, 0.25s)) << "the notice that the connection is back stayed";
    EXPECT_TRUE(together.empty()) << fmt::format("shown together: {}", fmt::join(together, ", "));
    EXPECT_TRUE(seen.contains("NoServerConnectionPanel")) << "the given-up sign-in was not told";
    EXPECT_FALSE(IsShown("NoServerConnectionPanel")) << "still told that there is no connection";
    EXPECT_FALSE(IsBusy());
    EXPECT_TRUE(IsShown("LoginPanel/SignIn")) << "the pupil is no longer on the form to try again";
}

/// The notice that the connection is back comes while the sign-in form is still open; both stay readable, the one
/// beside the other, in landscape and in portrait.
TEST_F(TroubleJourney, TheConnectionBackNoticeLeavesTheSignInFormFree)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    Server().AddFault({.kind = Fault::Kind::Hang, .match = "auth/token/obtain"});
    SignInOnTheForm(demo::PUPIL);
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() > 0; }));
    // As above: the time-out on the stepped clock, then the probe in real time. On a slow machine the probe may be
    // answered within the frame that told of the lost connection, and the notice that it is back has taken its place.
    ASSERT_TRUE(RunUntil(
        [&] {
            return IsShown("NoServerConnectionPanel") || IsShown("ServerLostConnectionPanel") ||
                   IsShown("ServerReConnectionPanel");
        },
        0.25s));
    ASSERT_TRUE(RunUntil([&] { return IsShown("ServerReConnectionPanel"); }, PROBING_FRAME));
    ASSERT_TRUE(IsShown("LoginPanel/SignIn"));

    const auto onScreen = [](QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    const auto* dialog = Find<QQuickItem>("LoginPanel").property("dialog").value<QQuickItem*>();
    auto& form = *dialog->property("card").value<QQuickItem*>();
    for (const auto& [width, height, name] : {std::tuple(1280, 720, "faults_connection_back_over_the_form_landscape"),
                                              std::tuple(720, 1280, "faults_connection_back_over_the_form_portrait")}) {
        Resize(width, height);
        RunFor(0.3s);
        ASSERT_TRUE(IsShown("ServerReConnectionPanel")) << name;
        const QRectF notice = onScreen(Find<QQuickItem>("ServerReConnectionPanel/Notice"));
        const QRectF screen(0, 0, width, height);
        EXPECT_TRUE(screen.contains(notice)) << name;
        EXPECT_FALSE(notice.intersects(onScreen(form))) << name;
        Screenshot(name);
    }
}

/// The server stops in the middle of a round and comes back before the next: the result of the first is kept, and
/// both reach the server.
TEST_F(TroubleJourney, AServerThatStopsDuringARoundLosesNoProgress)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    GameSaveManager::Save().TutorialDone = true;
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));

    // From the main menu the first time, and from the continents after a round.
    const auto play = [&](const char* continent, int rightAnswers) {
        std::vector<std::string> buttons{std::string("GameContinentSelectPanel/") + continent};
        if (IsShown("MainMenuPanel"))
            buttons.insert(buttons.begin(), {"MainMenuPanel/Play", "GameModeSelectPanel/Country"});
        else
            ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));
        for (const std::string& button : buttons) {
            Click(button);
            RunFor(600ms);
        }
        GenericGameController& quiz = *GenericGameController::Instance();
        ASSERT_TRUE(RunUntil([&] { return quiz.IsRoundRunning(); }, 50ms));
        // The answers are the pupil's; the round ends as its last answer would end it.
        quiz.CorrectAnswersCount = rightAnswers;
        quiz.FinishGame();
        ASSERT_TRUE(WaitForShown("EndGamePanel"));
    };
    ASSERT_NO_FATAL_FAILURE(play("Europe", 0));
    Click("EndGamePanel/Done");
    ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));

    Server().Stop();
    ASSERT_NO_FATAL_FAILURE(play("Europe", 8));
    RunFor(2s);
    EXPECT_EQ(DeviceProgress(GameMode::Country, ContinentType::Europe), 80);
    EXPECT_TRUE(SettlesDown());
    Screenshot("faults_round_while_stopped");

    Server().Resume();
    ASSERT_TRUE(WaitUntil([] { return qel3::Auth::Instance().IsServerReachable(); }));
    RunFor(2s);
    DismissNotices();
    if (IsShown("EndGamePanel/Done")) {
        Click("EndGamePanel/Done");
        RunFor(1s);
    }
    ASSERT_NO_FATAL_FAILURE(play("Asia", 5));
    EXPECT_TRUE(WaitUntil([&] { return ServerProgress("CountryMode", "Asia") == 50; }));
    EXPECT_EQ(ServerProgress("CountryMode", "Europe"), 80);
    EXPECT_TRUE(IsSignedIn());
}

/// The server stops while the pupil is in the shop, and comes back: the buy tried meanwhile fails, and the shop sells
/// again, once.
TEST_F(TroubleJourney, AServerThatStopsWithTheHubOpenIsUsedAgainOnceBack)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const int before = ServerMoney();

    // A buy while it is away fails, and says so.
    Server().Stop();
    ASSERT_NO_FATAL_FAILURE(BuyAHint());
    ASSERT_TRUE(SettlesDown());
    EXPECT_FALSE(IsShown("PurchaseCompletedPanel"));
    Screenshot("faults_hub_while_stopped");

    Server().Resume();
    ASSERT_TRUE(WaitUntil([] { return qel3::Auth::Instance().IsServerReachable(); }));
    DismissNotices();
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_NO_FATAL_FAILURE(BuyAHint());
    ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel"));
    EXPECT_EQ(Bought(), 1);
    EXPECT_EQ(ServerMoney(), before - HINT_PRICE) << "the buy tried during the outage cost nothing";
    EXPECT_TRUE(WaitUntil([&] { return ShownBalance() == ServerBalance(); }));
    EXPECT_TRUE(IsSignedIn());
}

/// The shop opened while the server is away has nothing to show; once the server answers again, it fills without
/// the pupil opening it anew.
TEST_F(TroubleJourney, AShopOpenedWhileTheServerIsAwayFillsOnceItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Server().Stop();
    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitForShown("ShopPanel"));
    ASSERT_TRUE(WaitForShown("NoServerConnectionPanel"));
    EXPECT_EQ(Hint(), nullptr);

    Server().Resume();
    ASSERT_TRUE(WaitUntil([] { return qel3::Auth::Instance().IsServerReachable(); }));
    ASSERT_TRUE(WaitUntil([&] { return Hint() != nullptr; })) << "the shop stayed empty";
    EXPECT_TRUE(IsShown("ShopPanel"));
    EXPECT_FALSE(IsShown("NoServerConnectionPanel"));
    // The pupil has more than the hint costs, as the top bar says.
    ASSERT_GT(ServerBalance(), HINT_PRICE);
    EXPECT_TRUE(WaitUntil([&] { return Hint()->PriceLabel->Color() == Hint()->SufficientFundsColor; }))
        << "the hint's price says that the pupil cannot pay it";
    Screenshot("faults_shop_filled_when_back");
}

} // namespace
} // namespace orbisk::test
