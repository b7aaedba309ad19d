#pragma once

#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

// Payload values as the server sends them, for the tests to start from.

inline Json SampleText(const std::string& text = "text")
{
    return JsonObject{{"sv", 0}, {"default", text}, {"dict", JsonObject()}};
}

inline Json SampleAmount(int value, const std::string& currency)
{
    return JsonObject{{"sv", 0}, {"value", value}, {"currency", currency}};
}

/// The object in `text`, with a sample text under each of the keys.
inline JsonObject WithTexts(std::string_view text, std::initializer_list<const char*> keys)
{
    JsonObject json = AsObject(ParseJson(text));
    for (const char* key : keys)
        json[key] = SampleText(key);
    return json;
}

} // namespace orbisk::qel3
