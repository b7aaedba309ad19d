#include "serializers/json/json_formatting.h"

#include "platform/errors.h"

namespace orbisk::qel3v {

void WriteJsonDate(JsonWriter& writer, const DateTime& value)
{
    const DateTime utc = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
    writer.WriteRaw('"');
    writer.WriteRaw(utc.WithKind(DateTimeKind::Utc).ToIsoString());
    writer.WriteRaw('"');
}

DateTime ReadJsonDate(JsonReader& reader)
{
    const std::string_view text = reader.ReadStringSegment();
    if (auto date = DateTime::TryParseUtc(text))
        return *date;
    reader.Fail("an ISO 8601 date");
}

namespace json_built_in {

void Formatter<std::optional<Bytes>>::Serialize(JsonWriter& writer, const std::optional<Bytes>& value,
                                                const JsonResolver&) const
{
    if (!value)
        return writer.WriteNull();
    writer.WriteRaw('"');
    writer.WriteRaw(ToBase64(*value));
    writer.WriteRaw('"');
}

std::optional<Bytes> Formatter<std::optional<Bytes>>::Deserialize(JsonReader& reader, const JsonResolver&) const
{
    if (reader.ReadIsNull())
        return std::nullopt;
    if (auto bytes = TryFromBase64(reader.ReadStringSegment()))
        return bytes;
    reader.Fail("Base64 text");
}

} // namespace json_built_in
} // namespace orbisk::qel3v
