/*
 * Brings each request to its handler and turns failures into error responses. Serve wraps
 * Dispatch, which looks among the static files and then through the route tables; Enter checks
 * scheme, credentials and access, and only then calls the handler. Handlers may therefore simply
 * throw: a Refusal brings its own status, and any other standard exception becomes a 400.
 */
#include "school_server/api/service.h"

#include "platform/text/strings.h"
#include "school_server/api/route.h"

namespace orbisk::school {
namespace {

/// What stands for the "*" of a pattern (an empty text if it has none), or nothing if the path does not fit.
std::optional<std::string> MatchPath(std::string_view pattern, std::string_view path)
{
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) {
        return pattern == path ? std::optional<std::string>("") : std::nullopt;
    }
    const auto end = path.find('/', star);
    // An empty segment does not fit. The test for npos must precede the substr of the path, which
    // would throw on it.
    if (!path.starts_with(pattern.substr(0, star)) || end == std::string_view::npos || end == star ||
        path.substr(end) != pattern.substr(star + 1)) {
        return std::nullopt;
    }
    return std::string(path.substr(star, end - star));
}

/// A client may send several credentials; one good one is enough, but only bad ones are an error.
std::string SignedInUser(const School& school, const Request& request)
{
    // Joining and splitting again treats repeated headers and one header with a comma-separated
    // list alike.
    const auto credentials = Split(Join(request.Headers("Authorization"), ","), ',', SplitOptions::RemoveEmpty);
    for (const std::string& each : credentials) {
        if (const auto user = school.accounts.Authenticate(Trim(each), school.Now())) {
            return *user;
        }
    }
    // A Basic entry that signs nobody in is passed over, because the marketplace client sends its
    // own credentials that way and its handler checks them. Without any credentials the caller is
    // simply anonymous.
    if (std::ranges::any_of(credentials, [](const std::string& each) { return !each.starts_with("Basic "); })) {
        throw Refusal(401, "The token is invalid or has expired.");
    }
    return {};
}

Response Enter(Service& service, const Request& request, const Route& route, std::string argument)
{
    if (!request.secure && route.access != Access::AnyScheme) {
        throw Refusal(403, "Use HTTPS.");
    }
    // The credentials are looked up for every route, so a bad token is refused even where anybody
    // may enter.
    const Call call{
        service,          service.school, request, std::move(argument), SignedInUser(service.school, request),
        DeviceOf(request)};
    // Handlers behind SignedIn can rely on a user that is not empty.
    if (route.access == Access::SignedIn && call.user.empty()) {
        throw Refusal(401, "Authentication credentials were not provided.");
    }
    return route.handle(call);
}

Response Dispatch(Service& service, const Request& request)
{
    // Static files win over routes and bypass Enter, so method, scheme and credentials play no
    // part for them.
    if (const auto file = service.staticFiles.find(request.path); file != service.staticFiles.end()) {
        return {.body = file->second, .contentType = "application/octet-stream"};
    }
    // Remembers a path that fits under another method: DELETE on "/time/" gives 405, a path that
    // no route knows gives 404.
    bool pathExists = false;
    for (const auto routes :
         {AccountRoutes(), ContainerRoutes(), ExternalLoginRoutes(), FileRoutes(), ScriptRoutes(), SiteRoutes()}) {
        for (const Route& route : routes) {
            const auto argument = MatchPath(route.path, request.path);
            if (argument && route.method == request.method) {
                return Enter(service, request, route, *argument);
            }
            pathExists |= argument.has_value();
        }
    }
    return pathExists ? Response::Detail(405, "Method not allowed.") : Response::Detail(404, "Not found.");
}

} // namespace

std::string Call::Required(const char* field) const
{
    std::string value = request.Field(field);
    if (value.empty()) {
        throw Refusal(400, fmt::format("The field \"{}\" is required.", field));
    }
    return value;
}

void Call::BindDevice(const std::string& login) const
{
    // A later user of the same device replaces the earlier one, so a device belongs to one user at
    // a time.
    if (!device.empty()) {
        school.userOfDevice[device] = login;
    }
}

std::string DeviceOf(const Request& request)
{
    // The client is expected to send JSON as its User-Agent. The plain text of an ordinary browser
    // does not parse and so names no device.
    const Json agent = TryParseJson(request.Header("User-Agent")).value_or(nullptr);
    const Json* device = FindMember(agent, "device_uid");
    return device ? JsonToText(*device) : "";
}

Response Serve(Service& service, const Request& request)
{
    // The Refusal handler stands first so that its status is kept and not flattened to 400.
    try {
        return Dispatch(service, request);
    } catch (const Refusal& refusal) {
        return Response::Detail(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // Handlers read their input strictly and leave it to the readers to complain.
        return Response::Detail(400, error.what());
    }
}

} // namespace orbisk::school
