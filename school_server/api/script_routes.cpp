/*
 * Answers clients that start scripts and then ask how they went. Two script identifiers have
 * handlers of their own, one for events and one for social sign-in; any other identifier does no
 * work and just reports success. Each run gets its queue id from Finish, which records it as done,
 * so Status only has to look it up.
 */
#include "school_server/api/route.h"

#include "school_server/api/external_logins.h"
#include "school_server/rules/events.h"

namespace orbisk::school {
namespace {

/// Scripts finish before their request is answered.
std::string Finish(const Call& call)
{
    return *call.service.finishedScripts.insert(NewUuid()).first;
}

Response Queued(const std::string& queueId)
{
    return Response::Json(JsonObject{{"queue_id", queueId}});
}

Response ReceiveEvent(const Call& call)
{
    const Json sent = ParseJson(call.Required("event"), MAX_JSON_DEPTH / 2);
    ReceivedEvent event{.user = call.user,
                        .device = call.device,
                        .key = Read<std::string>(sent, "key"),
                        .uid = Read<std::string>(sent, "uid"),
                        .parameter = Member(sent, "parameter")};
    // Any event binds, not the login event alone: a restored or handed-over session sends none.
    call.BindDevice(call.user);
    // Runs after the binding, so that what it pushes to the user can reach this device, and before
    // the event is moved into the log, which would leave it emptied.
    HandleEvent(call.school, event);
    call.service.events.push_back(std::move(event));
    return Queued(Finish(call));
}

Response StartSocialLogin(const Call& call)
{
    // Throws if a field is missing or the name is refused, and then no queue id is recorded.
    BeginSocialLogin(call.service, call.Required("key"), call.Required("name"));
    return Queued(Finish(call));
}

Response RunOtherScript(const Call& call)
{
    const std::string queueId = Finish(call);
    // The id is already recorded as finished, so a client that asks for the status on receiving
    // this message is told SUCCESS.
    call.school.Tell(call.user, "SCRIPT_DONE:" + queueId);
    return Queued(queueId);
}

Response Status(const Call& call)
{
    const std::string queueId = call.Required("queue_id");
    // An id that was never handed out is no error; it is reported as PENDING.
    const bool done = call.service.finishedScripts.contains(queueId);
    return Response::Json({{"info", nullptr},
                           {"successful", done},
                           {"failed", false},
                           {"state", done ? "SUCCESS" : "PENDING"},
                           {"result", nullptr},
                           {"queue_id", queueId},
                           {"ready", done}});
}

// The two fixed identifiers must stand above the star, which would otherwise take their requests
// to RunOtherScript.
constexpr Route ROUTES[] = {
    {"POST", "/scripts/ad67c764e6d542169fc00da0da5c4755/run/", Access::SignedIn, ReceiveEvent},
    {"POST", "/scripts/ec67ab0667da47bd9439d7e6d2bfef57/run/", Access::Anybody, StartSocialLogin},
    {"POST", "/scripts/*/run/", Access::SignedIn, RunOtherScript},
    {"POST", "/scripts/status/", Access::SignedIn, Status},
};

} // namespace

std::span<const Route> ScriptRoutes()
{
    return ROUTES;
}

} // namespace orbisk::school
