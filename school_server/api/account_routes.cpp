/*
 * Answers the requests about accounts: obtaining and refreshing tokens, registering, changing or
 * resetting a password, and looking up users. The table at the end ties each method and path to a
 * handler and to who may call it. Handlers read their fields from the call and act on the school's
 * accounts. Both ways to a service token end in `SignIn`, and both requests that set a password go
 * through `RepeatedPassword` first.
 */
#include "school_server/api/route.h"

#include "school_server/rules/profiles.h"

namespace orbisk::school {
namespace {

// Puts the message in a list under `non_field_errors`, with status 400, for errors that belong to
// the form as a whole.
Response FormError(const char* text)
{
    return Response::Json(JsonObject{{"non_field_errors", JsonArray{TextValue(text)}}}, 400);
}

// Expects a login that the caller has already verified, as it checks nothing itself. The device is
// bound on a refresh as well as on a first sign-in.
Response SignIn(const Call& call, const std::string& login)
{
    call.BindDevice(login);
    const std::string token = call.school.accounts.IssueToken(login, Accounts::SERVICE, call.school.Now());
    return Response::Json(JsonObject{{"token", token}});
}

Response ObtainToken(const Call& call)
{
    const std::string login = call.Required("username");
    // A failed check gets one message, which does not tell whether the name or the password was
    // wrong.
    return call.school.accounts.HasPassword(login, call.Required("password"))
               ? SignIn(call, login)
               : FormError("Unable to log in with provided credentials.");
}

Response RefreshToken(const Call& call)
{
    // `Authenticate` takes the kind of token and the token as one string, so the bare token from
    // the form gets the service prefix first.
    const std::string authorization = std::string(Accounts::SERVICE) + call.Required("token");
    const auto login = call.school.accounts.Authenticate(authorization, call.school.Now());
    return login ? SignIn(call, *login) : FormError("The token is invalid or has expired.");
}

// Returns the password once both fields agree, and otherwise leaves by exception, so a caller
// never goes on with a mismatched pair.
std::string RepeatedPassword(const Call& call, const char* first, const char* second)
{
    if (call.Required(first) != call.Required(second)) {
        throw Refusal(400, "The two password fields didn't match.");
    }
    return call.Required(first);
}

Response Registration(const Call& call)
{
    const std::string login = call.Required("username");
    // The passwords are compared while the arguments are evaluated, so a mismatch is refused
    // before `Register` runs and no account is made.
    Register(call.school, {.login = login}, RepeatedPassword(call, "password1", "password2"));
    return Response::Json(JsonObject{{"username", login}}, 201);
}

Response PasswordChange(const Call& call)
{
    ChangePassword(call.school, call.user, RepeatedPassword(call, "new_password1", "new_password2"));
    return Response::Detail(200, "New password has been saved.");
}

Response PasswordReset(const Call& call)
{
    // Looks only for an @ and consults no account, so the answer does not reveal whether an
    // address is known.
    return call.Required("email").find('@') == std::string::npos
               ? FormError("Enter a valid email address.")
               : Response::Detail(200, "Password reset e-mail has been sent.");
}

/// The external sign-ins send no login event; this request is how they end.
Response OwnAccount(const Call& call)
{
    call.BindDevice(call.user);
    return Response::Json(JsonObject{{"username", call.user}});
}

Response User(const Call& call)
{
    // The argument is the part of the path that the * in the route stands for.
    return call.school.accounts.Exists(call.argument) ? Response::Json(JsonObject{{"username", call.argument}})
                                                      : Response::Detail(404, "Not found.");
}

Response InvalidateSessions(const Call& call)
{
    call.school.accounts.RevokeTokens(call.user, Accounts::SOCIAL);
    return Response::Json(JsonObject());
}

// `PasswordChange` and `OwnAccount` act on `call.user` without checking it, so they rely on being
// listed as `SignedIn`.
constexpr Route ROUTES[] = {
    {"POST", "/auth/token/obtain/", Access::Anybody, ObtainToken},
    {"POST", "/auth/token/refresh/", Access::Anybody, RefreshToken},
    {"POST", "/auth/registration/", Access::Anybody, Registration},
    {"POST", "/auth/password/change/", Access::SignedIn, PasswordChange},
    {"POST", "/auth/password/reset/", Access::Anybody, PasswordReset},
    {"GET", "/auth/account/", Access::SignedIn, OwnAccount},
    {"GET", "/users/*/", Access::Anybody, User},
    {"POST", "/oauth/invalidate-sessions/", Access::Anybody, InvalidateSessions},
};

} // namespace

std::span<const Route> AccountRoutes()
{
    // The table has static storage, so the returned span stays valid for the whole run.
    return ROUTES;
}

} // namespace orbisk::school
