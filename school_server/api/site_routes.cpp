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

Response Time(const Call& call)
{
    return Response::Json(JsonObject{{"tik", call.school.Now()}});
}

Response CollectHit(const Call& call)
{
    const Request& request = call.request;
    call.service.analyticsHits.push_back(request.body.empty() ? request.query : ParseFields(request.body));
    return Response::Json(JsonObject());
}

constexpr Route ROUTES[] = {
    {"GET", "/", Access::AnyScheme, Home},
    {"GET", "/uk/user_agreement", Access::AnyScheme, Terms},
    {"GET", "/uk/privacy_policy", Access::AnyScheme, Terms},
    {"GET", "/uk/profile/settoken/", Access::AnyScheme, Home},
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
