/*
 * Keeps containers as JSON objects until the last step, when a list of them becomes the text of an
 * answer, plain or paged.
 */
#include "support/core/envelopes.h"

#include "platform/json/json_convert.h"

namespace orbisk::test {

JsonObject Envelope(const std::string& uuid, Json value, int type, const std::string& owner)
{
    return {{"url", "https://school.test/containers/" + uuid + "/"},
            {"name", uuid},
            {"perm", "PUBLIC_SERVER_SIDE_ONLY"},
            {"owner", "https://school.test/users/" + owner + "/"},
            {"created", "2020-01-02T03:04:05Z"},
            {"last_modified", "2020-01-02T03:04:05Z"},
            {"payload", JsonObject{{"type", type}, {"value", std::move(value)}}}};
}

std::string FoundText(const std::vector<JsonObject>& envelopes)
{
    return WriteJson(ToJsonValue(envelopes));
}

std::string PageText(const std::vector<JsonObject>& results, std::optional<int> count,
                     const std::optional<std::string>& next)
{
    // Without a `count` the page reports its own size, so two results give 2. Pass a larger one
    // for a page that is part of a longer search.
    return WriteJson(JsonObject{{"count", count.value_or(static_cast<int>(results.size()))},
                                {"next", ToJsonValue(next)},
                                {"results", ToJsonValue(results)}});
}

} // namespace orbisk::test
