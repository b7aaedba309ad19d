// A pupil's day at the most verbose log level leaves no password or token where others could read it: not in the
// log, and not in any file of the application that is open to other users of the computer.

#include "connection/auth/auth_default.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "hub/shell/banner_manager.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_rows.h"
#include "journeys/journey.h"
#include "platform/crypto/bytes.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/http/http_client.h"
#include "platform/http/http_response.h"
#include "platform/json/json_convert.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "school_server/demo/demo.h"

#include <filesystem>

namespace orbisk::test {
namespace {

namespace fs = std::filesystem;
namespace demo = school::demo;

constexpr char NEW_PUPIL[] = "bohdan";
constexpr char NEW_PASSWORD[] = "sunflower7";

bool OthersMayRead(const fs::path& file)
{
    const fs::perms perms = fs::status(file).permissions();
    return (perms & (fs::perms::group_read | fs::perms::others_read)) != fs::perms::none;
}

class SecretsJourney : public Journey {
protected:
    /// What must not leak, by what it is.
    std::map<std::string, std::string> secrets;

    void Note(const std::string& what, const std::string& secret)
    {
        ASSERT_FALSE(secret.empty()) << what;
        secrets.emplace(what, secret);
    }

    std::string Token() { return qel3::Auth::Instance().Token(); }

    /// Every start logs at the most verbose level.
    void RelaunchVerbose(const std::function<void(FakePackageBridge&)>& prepare = {})
    {
        Relaunch([&](FakePackageBridge& bridge) {
            qel3::Debugger::SetLevel(qel3::Debugger::LevelType::DeepLog);
            if (prepare)
                prepare(bridge);
        });
    }

    /// Until the pupil's hub has loaded.
    void WaitForThePupil(std::string_view name)
    {
        ASSERT_TRUE(WaitUntil([&] { return IsSignedIn() && qel3::Auth::Instance().Username() == name; }));
        ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
        ASSERT_TRUE(WaitForHidden("BlockerLoginPanel"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    /// From the game's main menu, where a start and a sign-out leave the pupil, if the hub is not open.
    void OpenTheHub()
    {
        if (IsShown("BannerTopPanel"))
            return;
        ASSERT_TRUE(WaitForShown("MainMenuPanel/MoreGames"));
        Click("MainMenuPanel/MoreGames");
        ASSERT_TRUE(WaitForShown("BannerTopPanel"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    void SignOut()
    {
        ASSERT_NO_FATAL_FAILURE(SignOutFromTheMenu());
        RunFor(1s);
    }

    /// The pupil's access token of the tutoring marketplace, asked for as the tutoring application does.
    std::string MarketplaceToken()
    {
        const HttpResponsePtr answer = HttpClient::Instance().Fetch(
            {.uri = Uri(Server().Url("oa2/token/")),
             .method = HttpMethod::Post,
             .fields = {{"grant_type", "password"}, {"username", demo::PUPIL}, {"password", demo::PASSWORD}},
             .credentials = HttpCredentials{.username = demo::MARKETPLACE_CLIENT_ID,
                                            .password = demo::MARKETPLACE_CLIENT_SECRET}});
        return IsSuccess(answer) ? Read<std::string>(ParseJson(answer->Text()), "access_token") : "";
    }

    /// The first good on the list, bought through to the end.
    void BuySomething()
    {
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Shop"));
        const auto forSale = [] {
            for (GoodClickable* row : ShopPanel::Instance()->Rows()) {
                if (row && row->IsActive)
                    return row;
            }
            return static_cast<GoodClickable*>(nullptr);
        };
        ASSERT_TRUE(WaitUntil([&] { return forSale() != nullptr; }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        RunFor(1s);
        Click(forSale()->Object());
        ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel/Yes"));
        Click("ConfirmPurchasePanel/Yes");
        ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel/Ok"));
        Click("PurchaseCompletedPanel/Ok");
        ASSERT_TRUE(WaitForHidden("PurchaseCompletedPanel"));
    }

    /// Through the system's own bridge, to a stand-in for the browser's opener that writes down its command line,
    /// which every user of the computer can read while the browser starts. Then does what the browser would with what
    /// it was given.
    void OpenTheWebProfile()
    {
        const fs::path opener = TempPath() / "opener";
        const fs::path commandLine = opener.string() + ".args";
        WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.args\"\n");
        fs::permissions(opener, fs::perms::owner_all);
        Settings::Instance().Set("desktop.opener", opener.string());
        PackageBridge::Install(std::make_shared<LinuxPackageBridge>());

        Click("BannerTopPanel/Profile");
        ASSERT_TRUE(WaitForShown("ProfilePanel/WebProfile"));
        RunFor(0.3s);
        Click("ProfilePanel/WebProfile");
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(commandLine); }));
        const std::string arguments = ReadFile(commandLine);
        for (const auto& [what, secret] : secrets)
            EXPECT_THAT(arguments, testing::Not(testing::HasSubstr(secret))) << what << " is on the command line";

        const fs::path page = Trim(arguments);
        ASSERT_TRUE(fs::is_regular_file(page)) << arguments;
        EXPECT_FALSE(OthersMayRead(page));
        const std::string html = ReadFile(page);
        const auto link = Pattern(R"re(<a id="next" href="([^"]+)")re").Find(html);
        ASSERT_TRUE(link) << html;
        const Uri target((*link)[1]);
        const std::string prefix = "/auth/";
        EXPECT_EQ(target.Path(), "/schooladmin/");
        ASSERT_TRUE(target.Fragment().starts_with(prefix)) << target.ToString();
        const std::string token = target.Fragment().substr(prefix.size());
        EXPECT_EQ(token, qel3::Auth::Instance().Token());

        // As the site's page does with the fragment, which its server never sees.
        const Uri entry(target.Origin() + target.PathAndQuery());
        ASSERT_TRUE(IsSuccess(HttpClient::Instance().Fetch({.uri = entry})));
        const HttpResponsePtr profile =
            HttpClient::Instance().Fetch({.uri = entry, .method = HttpMethod::Post, .fields = {{"token", token}}});
        ASSERT_TRUE(IsSuccess(profile)) << (profile ? profile->Text() : "no answer");
        EXPECT_THAT(profile->Text(), testing::HasSubstr(std::string("User name: ") + demo::PUPIL));
    }

    void Register(const char* name, const char* password)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheHub());
        ASSERT_NO_FATAL_FAILURE(OpenLoginForm());
        Click("LoginPanel/Register");
        ASSERT_TRUE(WaitForShown("RegistrationPanel/Register"));
        TypeInto("RegistrationPanel/Name", name);
        TypeInto("RegistrationPanel/Password", password);
        TypeInto("RegistrationPanel/RePassword", password);
        Click("RegistrationPanel/Agreement");
        Click("RegistrationPanel/Privacy");
        Click("RegistrationPanel/Register");
        ASSERT_NO_FATAL_FAILURE(WaitForThePupil(name));
    }
};

TEST_F(SecretsJourney, NoPasswordOrTokenOfAPupilsDayReachesTheLogOrAFileThatOthersMayRead)
{
    qel3::Debugger::SetLevel(qel3::Debugger::LevelType::DeepLog);
    ASSERT_NO_FATAL_FAILURE(LaunchToLoginForm());
    SignInOnTheForm(demo::PUPIL);
    ASSERT_NO_FATAL_FAILURE(WaitForThePupil(demo::PUPIL));
    Note("the password", demo::PASSWORD);
    Note("the sign-in's token", Token());
    for (const char* entry : {"ReportCard", "Tasks", "Shop", "Tutor", "Games"}) {
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(entry));
        RunFor(1s);
    }
    ASSERT_NO_FATAL_FAILURE(OpenTheWebProfile());
    RunFor(1s);
    ASSERT_TRUE(fs::exists(SessionFile()));

    // The next start restores the session, and its refresh brings a new token.
    const std::string signedIn = Token();
    ASSERT_NO_FATAL_FAILURE(RelaunchVerbose());
    ASSERT_NO_FATAL_FAILURE(WaitForThePupil(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenTheHub());
    ASSERT_NE(Token(), signedIn);
    Note("the restore's token", Token());

    // The tutoring application hands its session over, with the pupil's marketplace token among its data.
    const std::string marketplace = MarketplaceToken();
    Note("the marketplace token", marketplace);
    qel3::SessionData session = qel3::SessionData::Create();
    session.Userdata().Set(qel3::AuthDefault::SESSION_RESTORE_DATA_QUILLEN_TOKEN_KEY, marketplace);
    qel3::GameToGameParameter().WriteToSession(session, demo::SIBLING);
    const std::string handedOver = ToBase64(session.ToJson());
    Note("the session handed over", handedOver);
    ASSERT_NO_FATAL_FAILURE(
        RelaunchVerbose([&](FakePackageBridge& bridge) { bridge.startParameters["session"] = handedOver; }));
    ASSERT_NO_FATAL_FAILURE(WaitForThePupil(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenTheHub());
    Note("the hand-over's token", Token());
    ASSERT_EQ(qel3::SessionData::Create().MarketplaceToken(), marketplace) << "the marketplace token was not kept";
    ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu("Tutor"));
    RunFor(1s);
    ASSERT_NO_FATAL_FAILURE(BuySomething());
    ASSERT_NO_FATAL_FAILURE(SignOut());

    ASSERT_NO_FATAL_FAILURE(Register(NEW_PUPIL, NEW_PASSWORD));
    Note("the new pupil's password", NEW_PASSWORD);
    Note("the new pupil's token", Token());
    ASSERT_NO_FATAL_FAILURE(SignOut());

    const std::string log = Log().Text();
    ASSERT_THAT(log, testing::HasSubstr(demo::PUPIL)) << "the log was not recorded";
    // Only the most verbose level writes the loads' beginnings.
    ASSERT_THAT(log, testing::HasSubstr("d_QEL_00004: loading started")) << "the log was not at its most verbose";
    EXPECT_EQ(qel3::Debugger::Level(), qel3::Debugger::LevelType::DeepLog);
    for (const auto& [what, secret] : secrets)
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret))) << what << " is in the log";

    int readable = 0;
    for (const fs::path& folder : {AppPaths::Instance().Data(), AppPaths::Instance().Cache(),
                                   AppPaths::Instance().Config(), AppPaths::Instance().Runtime()}) {
        if (!fs::exists(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !OthersMayRead(entry.path()))
                continue;
            ++readable;
            const std::string content = ReadFile(entry.path());
            for (const auto& [what, secret] : secrets)
                EXPECT_THAT(content, testing::Not(testing::HasSubstr(secret))) << what << " is in " << entry.path();
        }
    }
    EXPECT_GT(readable, 0) << "no file was looked at";
}

} // namespace
} // namespace orbisk::test
