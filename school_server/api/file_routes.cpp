/*
 * Stores and hands out files, finds them by name and changes when they expire. The content travels
 * as the raw body in both directions, while the details come in headers on upload and go back as
 * JSON through Show. Download and FindByNames share one rule for reading, and changing a file is
 * left to its owner.
 */
#include "school_server/api/route.h"

#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "school_server/demo/pictures.h"

namespace orbisk::school {
namespace {

// Simpler than the rule for containers: a file has no recipients who could read it besides the
// owner.
bool MayRead(const std::string& user, const File& file)
{
    return file.perm.starts_with(PUBLIC) || file.owner == user;
}

Response Show(const File& file, int status)
{
    return Response::Json({{"uuid", file.uuid},
                           {"name", file.name},
                           {"perm", file.perm},
                           {"content_type", file.contentType},
                           {"expire_after", ToJsonValue(file.expireAfter)}},
                          status);
}

Response Download(const Call& call)
{
    const File& file = call.school.GetFile(call.argument);
    if (!MayRead(call.user, file)) {
        throw Refusal(call.user.empty() ? 401 : 403, "You may not read this file.");
    }
    return {.body = BytesOf(file), .contentType = file.contentType};
}

Response FindByNames(const Call& call)
{
    // The whole field is taken as one name. The answer is an object with that name as its only key
    // and the identifiers of the readable files as its list, which is empty if there are none.
    const std::string name = call.Required("names");
    JsonArray uuids;
    for (const auto& [uuid, file] : call.school.files) {
        if (file.name == name && MayRead(call.user, file)) {
            uuids.emplace_back(uuid);
        }
    }
    JsonObject answer;
    answer[name] = std::move(uuids);
    return Response::Json(answer);
}

/// The body is the file; all that describes it comes in headers.
Response Upload(const Call& call)
{
    constexpr std::string_view DISPOSITION = "attachment; filename=";
    const Request& request = call.request;
    const std::string disposition = request.Header("Content-Disposition");
    File file{.bytes = request.body,
              .contentType = request.Header("Instance-Content-type"),
              .owner = call.user,
              .perm = request.Header("Instance-Perm")};
    // Checked before anything is stored. The disposition must begin with exactly this prefix,
    // spacing and case included.
    if (!disposition.starts_with(DISPOSITION) || file.contentType.empty() ||
        (file.perm != PUBLIC && file.perm != PRIVATE)) {
        throw Refusal(400, "Content-Disposition, Instance-Content-type and Instance-Perm are required.");
    }
    // From attachment; filename="cat.png" the prefix is cut off and the quotes are trimmed, which
    // leaves cat.png.
    file.name = Trim(disposition.substr(DISPOSITION.size()), "\"");
    // Lenient, unlike Patch: an expiry that is missing or is no number leaves the file without
    // one.
    file.expireAfter = TryParseNumber<std::int64_t>(request.Field("expire_after"));
    return Show(call.school.PutFile(std::move(file)), 201);
}

Response Patch(const Call& call)
{
    File& file = call.school.GetFile(call.argument);
    // No 401 is needed here, since the route lets only signed-in users through.
    if (file.owner != call.user) {
        throw Refusal(403, "You may not change this file.");
    }
    // Changes the stored file through the reference. A text that does not parse throws before the
    // assignment, so the old expiry stays.
    file.expireAfter = ParseNumber<std::int64_t>(call.Required("expire_after"));
    return Show(file, 200);
}

constexpr Route ROUTES[] = {
    {"GET", "/files/*/render/", Access::Anybody, Download},
    {"POST", "/files/by_names/", Access::Anybody, FindByNames},
    {"POST", "/files/stream_upload/", Access::SignedIn, Upload},
    {"PATCH", "/files/*/", Access::SignedIn, Patch},
};

} // namespace

std::span<const Route> FileRoutes()
{
    return ROUTES;
}

} // namespace orbisk::school
