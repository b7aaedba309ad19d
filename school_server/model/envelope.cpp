#include "school_server/model/envelope.h"

#include "platform/crypto/bytes.h"
#include "school_server/model/payloads.h"

namespace orbisk::school {
namespace {

bool IsBinary(const Container& container)
{
    return container.type >= payload::BASE64_FILE && container.type <= payload::BASE64_PNG;
}

} // namespace

JsonObject Envelope(const Container& container, const std::string& baseUrl)
{
    JsonObject payload{{"type", container.type}, {"value", container.value}};
    if (container.commentMaxIndex) {
        payload["comment_max_index"] = *container.commentMaxIndex;
    }
    JsonObject envelope{{"url", baseUrl + "containers/" + container.uuid + "/"},
                        {"uuid", container.uuid},
                        {"name", container.name},
                        {"perm", container.perm},
                        {"owner", baseUrl + "users/" + container.owner + "/"},
                        {"created", Timestamp(container.created)},
                        {"last_modified", Timestamp(container.modified)},
                        {"payload", std::move(payload)},
                        {"notify_users", ToJsonValue(container.notifyUsers)},
                        {"etag", fmt::format("{:x}", container.modified)},
                        {"size", WriteJson(container.value).size()},
                        {"cache_max_age", DAY},
                        {"watchdogs", nullptr}};
    for (const auto& [key, value] : container.extra) {
        envelope[key] = value;
    }
    return envelope;
}

std::string ContentType(const Container& container)
{
    if (IsBinary(container)) {
        return "application/octet-stream";
    }
    return container.type == payload::TEXT ? "text/plain" : "application/json";
}

std::string Render(const Container& container)
{
    const std::string text = JsonToText(container.value);
    return IsBinary(container) ? BytesToString(FromBase64(text)) : text;
}

} // namespace orbisk::school
