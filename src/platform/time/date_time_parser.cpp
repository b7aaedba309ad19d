/*
 * Turns ISO 8601 text into a reading and an optional offset, then into the kind of time that each
 * entry point promises. ReadIso trims the text and runs an IsoReader, which eats it from the front
 * and throws at the first mismatch; ReadIso turns that throw into an empty result. The conversion
 * comes afterwards, in Utc or LocalIfZoned. The throwing functions are built on their Try
 * counterparts.
 */
#include "platform/errors.h"
#include "platform/text/strings.h"
#include "platform/time/date_time.h"

#include <algorithm>

namespace orbisk {
namespace {

/// What an ISO 8601 text says, before any conversion.
struct IsoTime {
    DateTime reading;
    // Empty when the text names no zone, and zero for "Z".
    std::optional<TimeSpan> offset;
    // Tells "Z" from "+00:00", which give the same offset but a different kind in
    // TryParseRoundTrip.
    bool isZulu = false;

    /// Clamped, since the zero date is often written with a zone.
    DateTime Utc() const
    {
        // 14:00+02:00 becomes 12:00 UTC. Without an offset the reading counts as UTC already.
        const std::int64_t ticks = reading.Ticks() - offset.value_or(TimeSpan()).Ticks();
        return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS), DateTimeKind::Utc);
    }

    DateTime LocalIfZoned() const
    {
        if (!offset)
            return reading;
        // At the ends of the range, a detour over UTC would not come back.
        return *offset == reading.UtcOffset() ? reading.WithKind(DateTimeKind::Local) : Utc().ToLocalTime();
    }
};

/// Throws Error at whatever does not fit.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : m_rest(text) {}

    IsoTime Read()
    {
        IsoTime time{ReadDate()};
        // A separator obliges a time to follow, so "2024-03-09T" is refused.
        if (Take("Tt "))
            time.reading += ReadTime();
        time.isZulu = Take("Zz");
        if (time.isZulu)
            time.offset = TimeSpan();
        else if (Take("+"))
            time.offset = ReadOffset();
        else if (Take("-"))
            time.offset = -ReadOffset();
        // Whatever is left over makes the whole text invalid.
        Require(m_rest.empty());
        return time;
    }

private:
    DateTime ReadDate()
    {
        const int year = ReadNumber(4, 9999);
        Require(Take("-"));
        const int month = ReadNumber(2, 12);
        Require(Take("-"));
        // Year and month are read in statements of their own because C++ does not fix the order in
        // which arguments are evaluated.
        return DateTime(year, month, ReadNumber(2, 31));
    }

    TimeSpan ReadTime()
    {
        TimeSpan time = TimeSpan::FromHours(ReadNumber(2, 23));
        Require(Take(":"));
        time += TimeSpan::FromMinutes(ReadNumber(2, 59));
        if (!Take(":"))
            return time;
        time += TimeSpan::FromSeconds(ReadNumber(2, 59));
        if (!Take(".,"))
            return time;
        Require(IsAtDigit());
        // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After the seventh digit the weight is 0,
        // so further digits are consumed but cut off.
        for (std::int64_t ticks = TimeSpan::TICKS_PER_SECOND / 10; IsAtDigit(); ticks /= 10)
            time += TimeSpan(ticks * ReadNumber(1, 9));
        return time;
    }

    // Takes "02", "0230" and "02:30" without the sign. Read negates the sum, so "-03:30" is minus
    // 210 minutes.
    TimeSpan ReadOffset()
    {
        const TimeSpan hours = TimeSpan::FromHours(ReadNumber(2, 23));
        return Take(":") || IsAtDigit() ? hours + TimeSpan::FromMinutes(ReadNumber(2, 59)) : hours;
    }

    // Takes exactly `digits` digits and leaves what follows for the next step.
    int ReadNumber(int digits, int max)
    {
        int number = 0;
        for (; digits > 0; --digits) {
            Require(IsAtDigit());
            number = number * 10 + (m_rest.front() - '0');
            m_rest.remove_prefix(1);
        }
        Require(number <= max);
        return number;
    }

    // False at the end of the text, so callers need no check of their own.
    bool IsAt(std::string_view characters) const
    {
        return !m_rest.empty() && Contains(characters, m_rest.substr(0, 1));
    }
    bool IsAtDigit() const { return IsAt("0123456789"); }

    bool Take(std::string_view characters)
    {
        const bool found = IsAt(characters);
        m_rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    static void Require(bool condition)
    {
        if (!condition)
            throw FormatError("Not an ISO 8601 date");
    }

    std::string_view m_rest;
};

std::optional<IsoTime> ReadIso(std::string_view text)
{
    try {
        return IsoReader(Trim(text)).Read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

DateTime Required(std::optional<DateTime> time, std::string_view text)
{
    if (!time)
        throw FormatError('"' + std::string(text) + "\" is not a valid date");
    return *time;
}

} // namespace

DateTime DateTime::Parse(std::string_view text)
{
    return Required(TryParse(text), text);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    const auto time = ReadIso(text);
    return time ? std::optional(time->LocalIfZoned()) : std::nullopt;
}

DateTime DateTime::ParseUtc(std::string_view text)
{
    return Required(TryParseUtc(text), text);
}

std::optional<DateTime> DateTime::TryParseUtc(std::string_view text)
{
    const auto time = ReadIso(text);
    return time ? std::optional(time->Utc()) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text)
{
    const auto time = ReadIso(text);
    if (!time)
        return std::nullopt;
    // Only "Z" stays in UTC; "+00:00" goes the local way.
    return time->isZulu ? time->Utc() : time->LocalIfZoned();
}

} // namespace orbisk
