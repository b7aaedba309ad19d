/*
 * Serves the browser pages for home, terms and profile, along with the clock and a collector for
 * analytics hits. The profile takes two steps at one address: the GET delivers a script that posts
 * the token back, and the POST finds the token's owner and shows their data. WebPage, which frames
 * every page here, also frames the sign-in dialogs. All routes but "/time/" accept plain HTTP.
 */
#include "platform/text/strings.h"
#include "school_server/api/route.h"

namespace orbisk::school {
namespace {

Response Home(const Call&)
{
    return WebPage("Demo school", "<p>This is Orbisk's stand-in school server. It serves this computer only.</p>");
}

Response Terms(const Call&)
{
    return WebPage("Agreement and privacy", "<p>The demo school keeps what you enter on this computer, and shares "
                                            "it with nobody. A real school has its own terms.</p>");
}

/// Where the client sends the browser: "/schooladmin/#/auth/<token>". The fragment never reaches a server; the page
/// posts the token from it as a form, so that it is in no address that a server or a proxy writes down.
Response WebProfileEntry(const Call&)
{
    // For "#/auth/a%2Bb" the pattern captures "a%2Bb", which is decoded to "a+b" and put into the
    // hidden field. The form has no action, so it goes to this same path, where WebProfile answers
    // the POST.
    return WebPage("Profile", R"(<form method="post"><input type="hidden" name="token"></form><script>)"
                              R"(const found = /^#\/auth\/(.+)$/.exec(location.hash);)"
                              R"(if (found) { document.forms[0].token.value = decodeURIComponent(found[1]);)"
                              R"( document.forms[0].submit(); })"
                              R"(else document.body.append("Open your profile from Orbisk while you are signed in.");)"
                              R"(</script>)");
}

/// The pupil's own page, for the token that the entry page posts; any of the tokens a client can hold will do.
Response WebProfile(const Call& call)
{
    // Read from the form alone; a token in the query string is ignored.
    const std::string token = FindField(call.request.form, "token").value_or("");
    std::optional<std::string> login;
    // The posted token comes without its scheme, so each one is put in front in turn to form what
    // Authenticate expects. The first that succeeds is kept, and an empty token is not tried at
    // all.
    for (const std::string_view scheme :
         {Accounts::SERVICE, Accounts::SOCIAL, Accounts::MARKETPLACE, Accounts::IDENTITY_PLATFORM}) {
        if (!login && !token.empty())
            login = call.school.accounts.Authenticate(std::string(scheme) + token, call.school.Now());
    }
    if (!login)
        return WebPage("Signed out", "<p>Open your profile from Orbisk while you are signed in.</p>", 401);

    // A missing "info" throws and ends as a 400 in Serve, whereas a missing name inside it just
    // reads as empty.
    const Json& info = call.school.Get(*login, named::INDEX).value.at("info");
    // Escaped here because WebPage takes its body as HTML and inserts it unchanged.
    const auto text = [&](const char* name) { return EscapeHtml(ReadOr<std::string>(info, name, "")); };
    std::string body = fmt::format("<p><b>{} {}</b></p><p>User name: {}</p>", text("first_name"), text("second_name"),
                                   EscapeHtml(*login));
    // School and class are optional lines, left out when their text is empty.
    for (const auto& [label, name] : {std::pair("School", "school"), std::pair("Class", "group")}) {
        if (const std::string value = text(name); !value.empty())
            body += fmt::format("<p>{}: {}</p>", label, value);
    }
    return WebPage("Profile", body);
}

Response Time(const Call& call)
{
    // The school's own clock, the same one by which tokens are issued and checked.
    return Response::Json(JsonObject{{"tik", call.school.Now()}});
}

Response CollectHit(const Call& call)
{
    const Request& request = call.request;
    // A hit comes in the query or in the body. If there is a body, it alone is recorded and the
    // query is dropped.
    call.service.analyticsHits.push_back(request.body.empty() ? request.query : ParseFields(request.body));
    return Response::Json(JsonObject());
}

constexpr Route ROUTES[] = {
    {"GET", "/", Access::AnyScheme, Home},
    {"GET", "/uk/user_agreement", Access::AnyScheme, Terms},
    {"GET", "/uk/privacy_policy", Access::AnyScheme, Terms},
    {"GET", "/uk/profile/settoken/", Access::AnyScheme, Home},
    {"GET", "/schooladmin/", Access::AnyScheme, WebProfileEntry},
    {"POST", "/schooladmin/", Access::AnyScheme, WebProfile},
    {"GET", "/time/", Access::Anybody, Time},
    {"GET", "/collect", Access::AnyScheme, CollectHit},
    {"POST", "/collect", Access::AnyScheme, CollectHit},
};

} // namespace

std::span<const Route> SiteRoutes()
{
    return ROUTES;
}

Response WebPage(std::string_view title, std::string_view body, int status)
{
    // Passed in as an argument, because the braces of the style rules would be taken for
    // placeholders inside the format string.
    constexpr const char* STYLE = "body{font:18px sans-serif;background:#F3F6FB;color:#17233B;max-width:26em;"
                                  "margin:4em auto;padding:0 1em}input,button{font:inherit;padding:.5em;width:100%;"
                                  "box-sizing:border-box;margin:.3em 0 1em}";
    return {.status = status,
            .body =
                fmt::format("<!doctype html><meta charset=utf-8><title>{0}</title><style>{1}</style><h1>{0}</h1>{2}",
                            title, STYLE, body),
            .contentType = "text/html; charset=utf-8"};
}

} // namespace orbisk::school
