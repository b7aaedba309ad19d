#include "school_server/model/payloads.h"

#include "platform/identity/guid.h"
#include "platform/time/date_time.h"

namespace orbisk::school {
namespace {

constexpr int TICKS_PER_MICROSECOND = 10;

auto WhoseMemberIs(std::string_view key, const Json& value)
{
    return [key, &value](const Json& entry) {
        const Json* member = FindMember(entry, key);
        return member && *member == value;
    };
}

} // namespace

JsonObject Localized(const Text& text)
{
    return {{"sv", 0}, {"default", text.en}, {"dict", {{"uk", text.uk}, {"en", text.en}, {"ru", text.ru}}}};
}

JsonObject Amount(int value, std::string_view currency)
{
    return {{"sv", 0}, {"value", value}, {"currency", currency}};
}

JsonObject PngReference(std::string_view fileUuid)
{
    return {{"sv", 0}, {"type", 1}, {"uuid", fileUuid}};
}

JsonObject Description(const Text& name, const Text& description, std::string_view pictureUuid)
{
    return {{"sv", 2},
            {"name", Localized(name)},
            {"description", Localized(description)},
            {"detailed_description", Localized(description)},
            {"number", 0},
            {"icon_name", "000_default"},
            {"texture", pictureUuid.empty() ? Json() : Json(PngReference(pictureUuid))}};
}

JsonObject Table(JsonArray entries, int version)
{
    return {{"sv", version}, {"content", std::move(entries)}};
}

JsonArray& Entries(Json& table)
{
    return AsArray(AsObject(table)["content"]);
}

Json* FindEntry(JsonArray& entries, std::string_view key, const Json& value)
{
    const auto found = std::ranges::find_if(entries, WhoseMemberIs(key, value));
    return found == entries.end() ? nullptr : found;
}

void EraseEntries(JsonArray& entries, std::string_view key, const Json& value)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(), WhoseMemberIs(key, value)), entries.end());
}

int Increase(Json& object, std::string_view key, int by)
{
    const auto sum = std::clamp<std::int64_t>(Read<std::int64_t>(object, key) + by, INT_MIN, INT_MAX);
    AsObject(object)[key] = sum;
    return static_cast<int>(sum);
}

std::string NewUuid()
{
    return Guid::NewGuid().ToCompactString();
}

std::string Timestamp(std::int64_t microseconds)
{
    return DateTime::UnixEpoch()
        .AddTicks(microseconds * TICKS_PER_MICROSECOND)
        .ToString("yyyy-MM-dd'T'HH:mm:ss.ffffffK");
}

std::optional<std::int64_t> ParseTimestamp(std::string_view text)
{
    const auto time = DateTime::TryParseUtc(text);
    return time ? std::optional((time->Ticks() - DateTime::UNIX_EPOCH_TICKS) / TICKS_PER_MICROSECOND) : std::nullopt;
}

} // namespace orbisk::school
