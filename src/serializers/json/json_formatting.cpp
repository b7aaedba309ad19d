/*
 * Turns dates and byte arrays into JSON strings and back. Reading a date tries a quick path for
 * one fixed UTC form, then the general parser, and fails the reader only when both give up. Bytes
 * travel as Base64, with null for an absent value.
 */
#include "serializers/json/json_formatting.h"

#include "platform/errors.h"

namespace orbisk::qel3v {

void WriteJsonDate(JsonWriter& writer, const DateTime& value)
{
    // Only local times are shifted. A time of unspecified kind keeps its clock digits and is
    // simply marked as UTC.
    const DateTime utc = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
    writer.WriteRaw('"');
    writer.WriteRaw(utc.WithKind(DateTimeKind::Utc).ToIsoString());
    writer.WriteRaw('"');
}

namespace {

/// The form that this writer and the service use, "2017-10-11T13:28:38.4185280Z", read without detours; anything
/// else goes to the general reader.
std::optional<DateTime> ReadWrittenForm(std::string_view text)
{
    constexpr std::string_view SHAPE = "dddd-dd-ddTdd:dd:dd";
    // The shape has 19 characters, so 20 with the Z is the least, and text[i] below stays in
    // range.
    if (text.size() < SHAPE.size() + 1 || text.back() != 'Z')
        return std::nullopt;
    int numbers[6] = {};
    for (std::size_t i = 0, number = 0; i < SHAPE.size(); ++i) {
        const char c = text[i];
        if (SHAPE[i] != 'd') {
            if (c != SHAPE[i])
                return std::nullopt;
            // Each separator moves on to the next number, from 0 for the year to 5 for the
            // seconds.
            ++number;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else {
            numbers[number] = numbers[number] * 10 + (c - '0');
        }
    }
    std::string_view fraction = text.substr(SHAPE.size(), text.size() - SHAPE.size() - 1);
    std::int64_t ticks = 0;
    if (!fraction.empty()) {
        if (fraction.front() != '.' || fraction.size() < 2 || fraction.size() > 8)
            return std::nullopt;
        fraction.remove_prefix(1);
        // Missing digits count as zeros up to seven: .5 becomes 5000000 ticks, half a second.
        for (std::size_t i = 0; i < 7; ++i) {
            const char c = i < fraction.size() ? fraction[i] : '0';
            if (c < '0' || c > '9')
                return std::nullopt;
            ticks = ticks * 10 + (c - '0');
        }
    }
    // Month 13 passes the digit checks but not the constructor; the general reader then decides.
    try {
        return DateTime(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], DateTimeKind::Utc)
            .AddTicks(ticks);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

DateTime ReadJsonDate(JsonReader& reader)
{
    const std::string_view text = reader.ReadStringSegment();
    if (auto date = ReadWrittenForm(text))
        return *date;
    if (auto date = DateTime::TryParseUtc(text))
        return *date;
    reader.Fail("an ISO 8601 date");
}

void WriteJsonBytes(JsonWriter& writer, const std::optional<Bytes>& value)
{
    if (!value)
        return writer.WriteNull();
    writer.WriteRaw('"');
    // Base64 has no character that JSON must escape, so it goes out raw.
    writer.WriteRaw(ToBase64(*value));
    writer.WriteRaw('"');
}

std::optional<Bytes> ReadJsonBytes(JsonReader& reader)
{
    if (reader.ReadIsNull())
        return std::nullopt;
    if (auto bytes = TryFromBase64(reader.ReadStringSegment()))
        return bytes;
    reader.Fail("Base64 text");
}

} // namespace orbisk::qel3v
