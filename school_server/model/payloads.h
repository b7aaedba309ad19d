#pragma once

#include "platform/json/json_convert.h"
#include "school_server/model/vocabulary.h"

namespace orbisk::school {

// The small objects that many payloads embed, and access to the lists in payloads.

/// One text in the three languages of the demo school.
struct Text {
    std::string_view en;
    std::string_view uk = en;
    std::string_view ru = en;

    std::string_view In(std::string_view language) const { return language == "uk" ? uk : language == "ru" ? ru : en; }
};

JsonObject Localized(const Text& text);
JsonObject Amount(int value, std::string_view currency);
JsonObject PngReference(std::string_view fileUuid);
/// Without a picture if `pictureUuid` is empty.
JsonObject Description(const Text& name, const Text& description, std::string_view pictureUuid = {});
/// {"sv": version, "content": entries}
JsonObject Table(JsonArray entries = {}, int version = 0);

/// The entries of a table.
JsonArray& Entries(Json& table);
/// The first object whose member `key` equals `value`, or null.
Json* FindEntry(JsonArray& entries, std::string_view key, const Json& value);
/// Removes the objects whose member `key` equals `value`.
void EraseEntries(JsonArray& entries, std::string_view key, const Json& value);
/// Adds to an integer member and returns the sum.
int Increase(Json& object, std::string_view key, int by);

inline Json TextValue(std::string_view text)
{
    return Json(boost::json::string_view(text));
}

/// A uuid as the service writes them: 32 hexadecimal digits.
std::string NewUuid();
/// "2017-10-11T13:28:38.418528Z"
std::string Timestamp(std::int64_t microseconds);
/// Microseconds since 1970. A text without a zone is taken as UTC.
std::optional<std::int64_t> ParseTimestamp(std::string_view text);

} // namespace orbisk::school
