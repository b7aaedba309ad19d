/*
 * Carries a named text option to JSON and back, and reads such a text as a flag.
 */
#include "app_services/options/custom_game_option.h"

#include "platform/text/unicode.h"

namespace orbisk {

CustomGameOption::CustomGameOption(std::string name, std::optional<std::string> data)
    : Name(std::move(name)), Data(std::move(data))
{}

bool CustomGameOption::StringToBool(const std::optional<std::string>& text, bool defaultValue)
{
    // An absent text is treated as an empty one, and like "yes" it gives the default, while "TRUE"
    // gives true.
    const std::string lower = ToLower(text.value_or(""));
    if (lower == "true" || lower == "1")
        return true;
    if (lower == "false" || lower == "0")
        return false;
    return defaultValue;
}

Json CustomGameOption::Serialize() const
{
    return JsonObject{{"Name", Name}, {"Data", ToJsonValue(Data)}};
}

void CustomGameOption::Deserialize(const Json& json)
{
    const JsonObject& object = AsObject(json);
    if (const Json* name = FindMember(object, "Name"))
        Name = JsonToText(*name);
    // A null clears the data, whereas a missing key leaves the old data in place.
    if (const Json* data = FindMember(object, "Data"))
        Data = data->is_null() ? std::nullopt : std::optional(JsonToText(*data));
}

} // namespace orbisk
