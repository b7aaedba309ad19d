/*
 * Handles sign-ins that the user completes in a browser, and the marketplace's direct exchange of
 * a password for a token. BeginSocialLogin and BeginIdentityLogin each file a new state in
 * service.externalLogins; the dialog opened with that state checks the password and calls Approve,
 * which issues the token. A social token goes encrypted into a public container and its state is
 * dropped at once, while an identity token waits in the map until PollIdentityLogin collects it.
 * An empty socialKey tells the second kind from the first.
 */
#include "school_server/api/external_logins.h"

#include "platform/crypto/crypto.h"
#include "school_server/api/route.h"
#include "school_server/demo/demo.h"

namespace orbisk::school {
namespace {

/// Base64 of the initialisation vector followed by the ciphertext.
Json Seal(const std::string& plain, const std::string& key)
{
    // A new vector for each call makes equal texts encrypt differently under the same key. It need
    // not be secret and travels in front, so the holder of the key takes the first 16 decoded
    // bytes as the vector and decrypts the rest.
    const Bytes iv = SecureRandomBytes(16);
    return TextValue(ToBase64(BytesToString(iv) + BytesToString(AesCbcEncrypt(plain, key, iv))));
}

/// The container is public and the state is not, so neither may give the other away.
std::string ContainerOf(const std::string& state)
{
    // Derived anew whenever it is needed, so the pending entry does not have to remember its
    // container.
    return UuidOf("social/" + state);
}

// The state must be in the map, or at() throws; SubmitDialog makes sure of that through
// KnownState.
void Approve(Service& service, const std::string& state, const std::string& login)
{
    School& school = service.school;
    // Both names refer into the map entry, so assigning the token stores it there for
    // PollIdentityLogin. The erase below ends them and therefore has to come last.
    auto& [socialKey, token] = service.externalLogins.at(state);
    token = school.accounts.IssueToken(login, socialKey.empty() ? Accounts::IDENTITY_PLATFORM : Accounts::SOCIAL,
                                       school.Now());
    if (!socialKey.empty()) {
        // The encrypted token takes the place of the encrypted state that BeginSocialLogin put
        // into the container.
        school.Change(school.Get(ContainerOf(state))) = Seal(WriteJson(JsonObject{{"access_token", token}}), socialKey);
        service.externalLogins.erase(state);
    }
}

// Checking first also matters to PollIdentityLogin, whose operator[] would otherwise create an
// entry for an unknown state.
std::string KnownState(const Call& call)
{
    const std::string state = call.Required("state");
    if (!call.service.externalLogins.contains(state)) {
        throw Refusal(400, "Unknown state.");
    }
    return state;
}

Response SignInForm(std::string_view prompt, int status)
{
    return WebPage("Sign in",
                   fmt::format("<p>{}</p><form method=post><label>User name<input name=username autofocus></label>"
                               "<label>Password<input name=password type=password></label>"
                               "<button>Allow Orbisk</button></form>",
                               prompt),
                   status);
}

Response ShowDialog(const Call& call)
{
    // Called for its refusal alone; the state itself is not needed to draw the form.
    KnownState(call);
    return SignInForm("This page stands in for an outside sign-in service. Use an account of the demo school.", 200);
}

Response SubmitDialog(const Call& call)
{
    // The form names no action, so the browser posts it to the address it came from and the state
    // in the query arrives again.
    const std::string state = KnownState(call);
    const std::string login = call.request.Field("username");
    if (!call.school.accounts.HasPassword(login, call.request.Field("password"))) {
        // The state stays pending, so the user can try again in the same form.
        return SignInForm("Wrong user name or password.", 403);
    }
    Approve(call.service, state, login);
    // A 303 makes the browser fetch the farewell page with GET, so reloading that page does not
    // send the password again.
    return {.status = 303, .headers = Fields{{"Location", "/uw32oafh/"}}};
}

Response ShowFarewell(const Call&)
{
    return WebPage("Signed in", "<p>You can close this page and return to Orbisk.</p>");
}

Response BeginIdentityLogin(const Call& call)
{
    const std::string state = NewUuid();
    // Both fields start empty: no socialKey marks an identity login, and no token marks it as
    // pending.
    call.service.externalLogins[state] = {};
    // Plain HTTP, because no browser trusts this server's certificate.
    return Response::Json({{"state", state}, {"url", "http://" + call.service.host + "/oidc/consent/?state=" + state}});
}

Response PollIdentityLogin(const Call& call)
{
    const std::string state = KnownState(call);
    const std::string token = call.service.externalLogins[state].token;
    if (token.empty()) {
        return Response::Detail(200, "Pending");
    }
    // The token is handed out once. It was copied before the erase, and another poll with the same
    // state is refused as unknown.
    call.service.externalLogins.erase(state);
    return Response::Json({{"detail", "Success"}, {"access_token", token}});
}

Response MarketplaceToken(const Call& call)
{
    const std::string client = fmt::format("{}:{}", demo::MARKETPLACE_CLIENT_ID, demo::MARKETPLACE_CLIENT_SECRET);
    // The client identifies itself with the Base64 of "id:secret"; the user's own name and
    // password come as fields.
    if (call.request.Header("Authorization") != "Basic " + ToBase64(client)) {
        Response challenge = Response::Detail(401, "Unknown client.");
        // The 401 is built by hand because it needs this header, and a Refusal becomes a response
        // of status and text alone.
        challenge.headers.emplace_back("WWW-Authenticate", "Basic realm=\"marketplace\"");
        return challenge;
    }
    const std::string login = call.Required("username");
    Accounts& accounts = call.school.accounts;
    if (call.Required("grant_type") != "password" || !accounts.HasPassword(login, call.Required("password"))) {
        throw Refusal(400, "Invalid grant.");
    }
    return Response::Json(
        JsonObject{{"access_token", accounts.IssueToken(login, Accounts::MARKETPLACE, call.school.Now())}});
}

constexpr Route ROUTES[] = {
    {"GET", "/dialog/oauth", Access::AnyScheme, ShowDialog},
    {"POST", "/dialog/oauth", Access::AnyScheme, SubmitDialog},
    {"GET", "/oidc/consent/", Access::AnyScheme, ShowDialog},
    {"POST", "/oidc/consent/", Access::AnyScheme, SubmitDialog},
    {"GET", "/uw32oafh/", Access::AnyScheme, ShowFarewell},
    {"GET", "/oidc/authorization_url/", Access::Anybody, BeginIdentityLogin},
    {"POST", "/oidc/code/", Access::Anybody, PollIdentityLogin},
    {"POST", "/oa2/token/", Access::Anybody, MarketplaceToken},
};

} // namespace

std::span<const Route> ExternalLoginRoutes()
{
    return ROUTES;
}

void BeginSocialLogin(Service& service, const std::string& key, const std::string& containerName)
{
    // Nobody is signed in yet, so the name must not be one under which clients look for the service's own data.
    if (!containerName.starts_with("facebook_oauth_")) {
        throw Refusal(400, "Not the name of a sign-in container.");
    }
    const std::string state = NewUuid();
    // The identifier comes from the state, so that Approve can find the container again with
    // nothing else to go by.
    service.school.Put({.uuid = ContainerOf(state),
                        .name = containerName,
                        .perm = PUBLIC,
                        .type = payload::TEXT,
                        .value = Seal(state, key)});
    // The key is kept so that the token can later be encrypted for the same client.
    service.externalLogins[state] = {.socialKey = key};
}

int ApproveExternalLogins(Service& service, const std::string& login)
{
    int count = 0;
    // Loops over a copy, because Approve erases social entries from the real map and would
    // invalidate the iterator.
    for (const auto& [state, pending] : std::map(service.externalLogins)) {
        // An identity login that has its token but was not collected yet is skipped; otherwise it
        // would get a second token and be counted again.
        if (pending.token.empty()) {
            Approve(service, state, login);
            ++count;
        }
    }
    return count;
}

} // namespace orbisk::school
