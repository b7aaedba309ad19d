/*
 * Exercises three sign-ins that rely on an outside token: a social login finished in the browser,
 * the marketplace login, and a token from the identity platform. Each test starts a login, lets
 * the test server approve, refuse or break a step, then reads the recorded events and the
 * Authorization headers that followed. The header's prefix tells which kind of login is in force.
 * ExpectACleanSlate signs another user in and out and then empties m_events, so a test must read
 * its own events before calling it.
 */
#include "connection/auth/auth_default.h"
#include "connection/auth_fixture.h"
#include "connection/servers/server_selector.h"
#include "platform/http/http_client.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

class ExternalLoginTest : public AuthFixture {
protected:
    void OpenSocialDialog()
    {
        // Addresses from an earlier round would satisfy the wait below at once, and at(0) in the
        // tests would pick the wrong dialog.
        Bridge().openedUrls.clear();
        GetAuth().Login(OAuthProvider::Facebook);
        ASSERT_TRUE(RunUntil([&] { return !Bridge().openedUrls.empty(); }, 1ms));
    }

    /// Nobody is signed in, and the next user's requests carry their own token alone.
    void ExpectACleanSlate()
    {
        EXPECT_FALSE(GetAuth().IsLoggedIn());
        EXPECT_EQ(GetAuth().Username(), "");
        EXPECT_EQ(GetAuth().CurrentProvider(), OAuthProvider::None);
        SignInQuietly(CLASSMATE);
        // Exactly one value is allowed, so a leftover bearer token fails the match whether it
        // replaces the new one or comes beside it.
        EXPECT_THAT(Authorizations(), ElementsAre(StartsWith("JWT ")));
        SignOut();
        m_events.clear();
    }
};

TEST_F(ExternalLoginTest, TheSocialLoginGoesThroughTheBrowserAndIsInvalidatedAtSignOut)
{
    OpenSocialDialog();
    EXPECT_THAT(Bridge().openedUrls.at(0),
                StartsWith(Server().Url("dialog/oauth?client_id=demo-application&redirect_uri=") +
                           Server().Url("uw32oafh/&state=")));
    // A password login attempted while the social one is pending must send nothing, hence no
    // "obtain" request.
    GetAuth().Login(PUPIL, PASSWORD);
    EXPECT_THAT(Server().Requests("obtain"), IsEmpty());

    // The server finds the sign-in by the state, so this also proves that the state was decrypted.
    ASSERT_TRUE(IsSuccess(HttpClient::Instance().Fetch({Uri(Bridge().openedUrls.at(0))})));
    ASSERT_EQ(Server().ApproveExternalLogins(PUPIL), 1);

    EXPECT_THAT(Events(1, 100ms), ElementsAre("in"));
    EXPECT_EQ(GetAuth().Username(), PUPIL);
    // Kept until after the sign-out, to show that the invalidation request still carried the token
    // being given up.
    const std::vector<std::string> credentials = Authorizations();
    EXPECT_THAT(credentials, ElementsAre(StartsWith("Bearer facebook ")));

    SignOut();
    EXPECT_EQ(Server().Requests("oauth/invalidate-sessions/").at(0).Headers("Authorization"), credentials);
    ExpectACleanSlate();
}

TEST_F(ExternalLoginTest, TheSocialLoginGivesUpAfterTwentyLooks)
{
    OpenSocialDialog();
    // Requests made while the dialog was opening are dropped from the log, so that they don't
    // count towards the twenty.
    Server().ClearLogs();

    EXPECT_THAT(Events(1, 3s), ElementsAre("failed"));

    EXPECT_THAT(Server().Requests("containers/"), SizeIs(20));
    ExpectACleanSlate();
}

TEST_F(ExternalLoginTest, NoBrokenStepLeavesTheSocialLoginHalfDone)
{
    const Fault faults[] = {
        {.match = "auth/account/"},
        {.match = "000b_registration_complete"},
        {.kind = Fault::Kind::Garble, .match = "000b_registration_complete", .body = "[{}, {}]"},
        {.kind = Fault::Kind::Garble, .match = "000b_registration_complete", .times = Fault::ALWAYS, .body = "[]"},
    };
    for (const Fault& fault : faults) {
        // Two faults share the same match, so the body is needed to tell the rounds apart.
        SCOPED_TRACE(fault.match + fault.body);
        OpenSocialDialog();
        // Added only after the dialog is open, so the fault strikes the steps that follow the
        // approval.
        Server().AddFault(fault);
        Server().ApproveExternalLogins(PUPIL);

        EXPECT_THAT(Events(1, 1s), ElementsAre("failed"));
        // The clean-slate check signs in for real, and a fault that repeats forever would
        // otherwise reach into it and the next round.
        Server().ClearFaults();
        ExpectACleanSlate();
    }

    OpenSocialDialog();
    // Earlier rounds may have left containers of the same prefix; ordering by newest first makes
    // at(0) the one from this dialog.
    const school::Container pending = Server().Find("name__startswith=facebook_oauth_&ordering=-created").at(0);
    Server().SetValue(pending.owner, pending.name, "bm90IGVuY3J5cHRlZA==");
    EXPECT_THAT(Events(1, 1s), ElementsAre("failed"));
}

TEST_F(ExternalLoginTest, AnUnsupportedProviderStartsNothing)
{
    GetAuth().Login(OAuthProvider::VK);

    // An unsupported provider is only logged: no "failed" event comes.
    EXPECT_THAT(Events(0), IsEmpty());
    EXPECT_TRUE(Log().Contains("OAuth provider not supported"));
}

TEST_F(ExternalLoginTest, TheMarketplaceSignsInWithItsOwnToken)
{
    GetAuth().LoginQuillen(PUPIL, "wrong");
    // Sent while the first attempt is still running, this one is ignored: one "failed" arrives and
    // no "in", although the password is right.
    GetAuth().LoginQuillen(PUPIL, PASSWORD);
    EXPECT_THAT(Events(1), ElementsAre("failed"));

    GetAuth().LoginQuillen(PUPIL, PASSWORD);

    EXPECT_THAT(Events(1), ElementsAre("in"));
    EXPECT_EQ(GetAuth().Username(), PUPIL);
    EXPECT_EQ(GetAuth().SentRequestsCount(), 2);
    EXPECT_THAT(Authorizations(), ElementsAre(StartsWith("Bearer quillen ")));
}

TEST_F(ExternalLoginTest, AnUnansweredStepFailsTheMarketplaceLogin)
{
    for (const char* step : {"oa2/token/", "auth/account/"}) {
        SCOPED_TRACE(step);
        Server().AddFault({.kind = Fault::Kind::Drop, .match = step, .times = Fault::ALWAYS});

        GetAuth().LoginQuillen(PUPIL, PASSWORD);

        // Connection events mix with the login's own, so their order is left open, but exactly
        // these three must come.
        EXPECT_THAT(Events(3, 100ms), UnorderedElementsAre("unreachable", "failed", "reachable"));
        Server().ClearFaults();
        ExpectACleanSlate();
    }
}

TEST_F(ExternalLoginTest, TheIdentityPlatformsTokenSignsInIfTheServiceAcceptsIt)
{
    AuthDefault& auth = ServerSelector::Instance().GetAuth();
    auth.GetUserWithZUPOToken("rejected");
    EXPECT_THAT(Events(1), ElementsAre("failed"));
    ExpectACleanSlate();

    HttpClient& browser = HttpClient::Instance();
    // The test plays the browser's part: it obtains a state, has the server approve it, and trades
    // the state for an access token.
    const Json started = ParseJson(browser.Fetch({Uri(Server().Url("oidc/authorization_url/"))})->Text());
    Server().ApproveExternalLogins(PUPIL);
    const HttpResponsePtr granted = browser.Fetch({.uri = Uri(Server().Url("oidc/code/")),
                                                   .method = HttpMethod::Post,
                                                   .fields = {{"state", Read<std::string>(started, "state")}}});
    const auto token = Read<std::string>(ParseJson(granted->Text()), "access_token");
    auth.GetUserWithZUPOToken(token);

    EXPECT_THAT(Events(1), ElementsAre("in"));
    EXPECT_EQ(auth.Username(), PUPIL);
    // The whole header is compared here, which shows that the token is passed on unchanged.
    EXPECT_THAT(Authorizations(), ElementsAre("Bearer ZUPO " + token));
}

} // namespace
} // namespace orbisk::test
