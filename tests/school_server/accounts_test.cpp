/*
 * Sends requests to a SchoolServer through Device objects to check how accounts are registered,
 * how the different tokens are issued, and whom the server takes a token's bearer for. The
 * fixture's guest device makes the requests, while WhoIs tries each token on a device of its own,
 * so guest carries no credentials unless a test authorizes it. Tokens are judged by using them in
 * a further request, not by their text. The last test stands apart from the fixture and opens
 * several servers over one folder to see what outlives a restart.
 */
#include "school_server/test_device.h"

#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace orbisk::school {
namespace {

using namespace testing;
using test::Device;

using namespace std::chrono_literals;

struct SchoolAccountsTest : Test {
    // The new device keeps the tried header away from guest and from later calls. A refused token
    // shows as "nobody", because ReadOr falls back to it when the reply has no username.
    std::string WhoIs(const std::string& authorization)
    {
        Device device(server);
        device.Authorize(authorization);
        return ReadOr<std::string>(device.Get("auth/account/").Parsed(), "username", "nobody");
    }

    int Register(const std::string& login, const std::string& first, const std::string& second)
    {
        return guest.Post("auth/registration/", {{"username", login}, {"password1", first}, {"password2", second}})
            .status;
    }

    // Must stay above guest, which is built from it: members are constructed in the order of
    // declaration.
    SchoolServer server{{.seed = Seed::Minimal}};
    Device guest{server};
    const Fields credentials = {{"username", demo::PUPIL}, {"password", demo::PASSWORD}};
};

TEST_F(SchoolAccountsTest, TokensNeedThePasswordAndLastADay)
{
    EXPECT_EQ(guest.Post("auth/token/obtain/", {{"username", "olena"}, {"password", "wrong"}}).status, 400);
    // The password that works for demo::PUPIL is refused under another name.
    EXPECT_EQ(guest.Post("auth/token/obtain/", {{"username", "excel"}, {"password", demo::PASSWORD}}).status, 400);
    EXPECT_EQ(guest.Get("auth/account/").status, 401);

    const auto first = Read<std::string>(guest.Post("auth/token/obtain/", credentials).Parsed(), "token");
    // A second login must not cancel the first token, which is used right after it.
    guest.Post("auth/token/obtain/", credentials);
    EXPECT_EQ(WhoIs("JWT " + first), "olena");
    // The prefix counts too: the same token is refused under another scheme.
    EXPECT_EQ(WhoIs("Bearer ZUPO " + first), "nobody");

    // The refresh happens at 23 hours, while the first token is still good. Two hours later that
    // token is 25 hours old and can be neither used nor refreshed, but the second is just 2 hours
    // old.
    server.AdvanceClock(23h);
    const auto second = Read<std::string>(guest.Post("auth/token/refresh/", {{"token", first}}).Parsed(), "token");
    server.AdvanceClock(2h);
    EXPECT_EQ(guest.Post("auth/token/refresh/", {{"token", first}}).status, 400);
    EXPECT_EQ(WhoIs("JWT " + first), "nobody");
    // One header may list several credentials: the expired one is passed over and the next one
    // decides.
    EXPECT_EQ(WhoIs("JWT " + first + ", JWT " + second), "olena");
}

TEST_F(SchoolAccountsTest, RegistrationBuildsAProfileInTheDefaultSchool)
{
    // Each attempt breaks one rule: two names that aren't free, a name with characters that aren't
    // accepted, a password of five letters where six pass, and two passwords that differ in the
    // last letter.
    EXPECT_EQ(Register("olena", "secret", "secret"), 400);
    EXPECT_EQ(Register("orbisk", "secret", "secret"), 400);
    EXPECT_EQ(Register("Ann/..", "secret", "secret"), 400);
    EXPECT_EQ(Register("ann", "short", "short"), 400);
    EXPECT_EQ(Register("ann", "secret", "secres"), 400);
    // The last two attempts used this name; a refused registration must leave no user behind, or
    // the valid one below would find the name taken.
    EXPECT_EQ(guest.Get("users/ann/").status, 404);

    EXPECT_EQ(Register("ann", "secret", "secret"), 201);
    EXPECT_EQ(guest.Get("users/ann/").status, 200);
    // Newest first, so index 0 is the latest container of ann's that a guest is shown.
    const Json visible = guest.Get("containers/find/?owner__username=ann&ordering=-created").Parsed();
    EXPECT_EQ(visible.at(0).at("name"), "000b_registration_complete");
    // Asked of the server directly, so the count doesn't depend on what a guest may see.
    EXPECT_THAT(server.Find("owner__username=ann&perm=PRIVATE_SERVER_SIDE_ONLY"), SizeIs(6));
    EXPECT_EQ(server.Get("ann", "duty").value.at("school"), "c7fbc6450a3e463a8506b132edfffcbe");
    // The key is the same school uuid as in duty above; the two containers have to agree.
    EXPECT_EQ(server.Get("ann", "index_container").value.at("no_group_levels"),
              ParseJson(R"({"c7fbc6450a3e463a8506b132edfffcbe": [203]})"));
}

TEST_F(SchoolAccountsTest, SocialLoginPassesStateAndTokenThroughASealedContainer)
{
    // AES takes keys of 16, 24 or 32 bytes; this one has 24.
    const std::string key = "abcdefghijklmnopqrstuvwx";
    // Fetches the container anew on each call, because its content changes: before the login it
    // opens to the state for the dialog, afterwards to JSON with the access token. The first 16
    // bytes, one AES block, are the initialization vector and the rest is the ciphertext.
    const auto open = [&] {
        const Json found = guest.Get("containers/find/?owner__username=excel&name=facebook_oauth_1").Parsed();
        const std::string sealed = BytesToString(FromBase64(As<std::string>(found.at_pointer("/0/payload/value"))));
        return BytesToString(AesCbcDecrypt(sealed.substr(16), key, sealed.substr(0, 16)));
    };
    // Has to run before the first open(), which expects a container of this name, sealed with this
    // key.
    guest.Post("scripts/ec67ab0667da47bd9439d7e6d2bfef57/run/", {{"key", key}, {"name", "facebook_oauth_1"}});
    const std::string dialog = "dialog/oauth?state=" + open();
    // The failed login must not use up the state, since the same dialog succeeds next.
    EXPECT_EQ(guest.Post(dialog, {{"username", "olena"}, {"password", "wrong"}}).status, 403);
    EXPECT_THAT(guest.Post(dialog, credentials).headers, HasSubstr("Location: /uw32oafh/"));
    EXPECT_EQ(WhoIs("Bearer facebook " + Read<std::string>(ParseJson(open()), "access_token")), "olena");
}

TEST_F(SchoolAccountsTest, IdentityPlatformAndMarketplaceIssueTheirOwnTokens)
{
    const Json started = guest.Get("oidc/authorization_url/").Parsed();
    const Fields poll = {{"state", Read<std::string>(started, "state")}};
    EXPECT_EQ(guest.Get(Read<std::string>(started, "url")).status, 200);
    // A poll before the approval also answers 200, so the status can't tell waiting from done; the
    // detail does. Once the login is approved as taras, the same state yields the token.
    const auto pending = guest.Post("oidc/code/", poll);
    EXPECT_EQ(pending.status, 200);
    EXPECT_NE(pending.Parsed().at("detail"), "Success");
    EXPECT_EQ(server.ApproveExternalLogins("taras"), 1);
    EXPECT_EQ(WhoIs("Bearer ZUPO " + Read<std::string>(guest.Post("oidc/code/", poll).Parsed(), "access_token")),
              "taras");

    Fields grant = credentials;
    grant.emplace_back("grant_type", "password");
    // The user's password alone isn't enough here: the identical form is accepted once the
    // client's own id and secret stand in the header.
    EXPECT_EQ(guest.Post("oa2/token/", grant).status, 401);
    guest.Authorize("Basic " + ToBase64("demo-client:demo-secret"));
    EXPECT_EQ(WhoIs("Bearer quillen " + Read<std::string>(guest.Post("oa2/token/", grant).Parsed(), "access_token")),
              "olena");
}

TEST_F(SchoolAccountsTest, TheWebProfileOpensForATokenPostedFromTheAddressFragmentOnly)
{
    const std::string token = Read<std::string>(guest.Post("auth/token/obtain/", credentials).Parsed(), "token");
    const Container& index = server.Get(demo::PUPIL, "index_container");
    // Markup in the name shows whether the page escapes it: the angle brackets must come back as
    // entities, not as a tag.
    server.Edit(index.uuid, [](Container& container) { container.value.at("info").at("first_name") = "<b>Olena"; });

    const test::Reply page = guest.Post("http://" + server.Host() + "/schooladmin/", {{"token", token}});
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, AllOf(HasSubstr("&lt;b&gt;Olena"), HasSubstr("User name: olena")));

    const Json started = guest.Get("oidc/authorization_url/").Parsed();
    server.ApproveExternalLogins("taras");
    const auto platformToken = Read<std::string>(
        guest.Post("oidc/code/", {{"state", Read<std::string>(started, "state")}}).Parsed(), "access_token");
    EXPECT_THAT(guest.Post("schooladmin/", {{"token", platformToken}}).body, HasSubstr("User name: taras"));

    EXPECT_EQ(guest.Post("schooladmin/", {{"token", token + "x"}}).status, 401);
    EXPECT_EQ(guest.Post("schooladmin/", {}).status, 401);
    // This token was accepted in a form above, so its place in the address is what gets it
    // refused.
    EXPECT_EQ(guest.Post("schooladmin/?token=" + token, {}).status, 401) << "a token in the address";
    // Browsers don't send the fragment to a server, so this page has to read the token from
    // location.hash itself. The token in the query must not be copied into the page.
    const test::Reply entry = guest.Get("schooladmin/?token=" + token);
    EXPECT_EQ(entry.status, 200);
    EXPECT_THAT(entry.body, AllOf(HasSubstr("location.hash"), testing::Not(HasSubstr(token))));
}

TEST(SchoolStateTest, SurvivesARestartWithoutSecretsInTheClear)
{
    const test::TempFolder folder;
    const ServerOptions options{.seed = Seed::Minimal, .folder = folder.Path()};
    // The length is given because the literal begins with a zero byte and would otherwise yield an
    // empty string. Such bytes show whether the file comes back exactly as stored.
    const std::string bytes("\0\xff", 2);
    std::string token;
    {
        // The block ends this server before its state is read and a second one opens the folder.
        SchoolServer server(options);
        server.AddUser("ann", "her secret");
        server.PutFile({.uuid = "f1", .bytes = bytes, .owner = "ann", .perm = PRIVATE});
        token = server.IssueToken("ann");
    }
    EXPECT_THAT(ReadFile(folder.Path() / "state.json"), Not(AnyOf(HasSubstr("her secret"), HasSubstr(token))));
    {
        SchoolServer server(options);
        Device ann(server);
        // The permission has to survive as well: without the token the file stays closed.
        EXPECT_EQ(ann.Get("files/f1/render/").status, 401);
        ann.Authorize("JWT " + token);
        EXPECT_EQ(ann.Get("files/f1/render/").body, bytes);
        EXPECT_TRUE(server.HasPassword("ann", "her secret"));
    }
    // This is cut-off JSON. The next server must start from its seed instead of failing, so the
    // demo pupil can log in.
    WriteFileAtomically(folder.Path() / "state.json", "{");
    EXPECT_TRUE(SchoolServer(options).HasPassword(demo::PUPIL, demo::PASSWORD));
}

} // namespace
} // namespace orbisk::school
