#include "school_server/wire/http_message.h"

#include "platform/identity/uri.h"
#include "platform/json/json.h"
#include "platform/text/unicode.h"

namespace orbisk::school {

Fields ParseFields(std::string_view encoded)
{
    return DecodeForm(encoded);
}

std::optional<std::string> FindField(const Fields& fields, std::string_view name)
{
    const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Request::Headers(std::string_view name) const
{
    std::vector<std::string> values;
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) {
            values.push_back(value);
        }
    }
    return values;
}

std::string Request::Header(std::string_view name) const
{
    const auto values = Headers(name);
    return values.empty() ? "" : values.front();
}

std::string Request::Field(std::string_view name) const
{
    return FindField(form, name).value_or(FindField(query, name).value_or(""));
}

Response Response::Json(const boost::json::value& body, int status)
{
    return {.status = status, .body = WriteJson(body)};
}

Response Response::Detail(int status, std::string_view text)
{
    return Json(JsonObject{{"detail", text}}, status);
}

} // namespace orbisk::school
