#pragma once

#include "platform/time/time_span.h"

#include <optional>
#include <string_view>

namespace orbisk {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A clock reading from year 1 to 9999, in ticks of 100 ns, and the zone that it was read in.
/// Comparison and subtraction look at the reading alone and ignore the kind. Leaving the range throws OutOfRangeError.
class DateTime {
public:
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    /// 0001-01-01, the zero date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc); }

    /// From the runtime's clock.
    static DateTime Now();
    static DateTime UtcNow();

    /// These give UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// Cut down to the tick.
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);

    /// ISO 8601: a date, then optionally "T" or a space and a time, then optionally "Z" or an offset. A text with a
    /// zone is converted to local time; one without is kept as it is, unspecified. Parse throws FormatError.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    /// The same, but the result is UTC, and a text without a zone is taken to be UTC already.
    static DateTime ParseUtc(std::string_view text);
    static std::optional<DateTime> TryParseUtc(std::string_view text);
    /// The inverse of ToIsoString: "Z" gives UTC, an offset local time, and no zone an unspecified reading.
    static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TICKS_PER_DAY); }
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }
    /// An unspecified reading counts as local time. Clamps to the range.
    DateTime ToUniversalTime() const;
    /// An unspecified reading counts as UTC. Clamps to the range.
    DateTime ToLocalTime() const;
    /// How far the reading is ahead of UTC. An unspecified reading counts as local time.
    TimeSpan UtcOffset() const;
    /// Whole seconds from 1970 to the reading, whatever its kind.
    std::int64_t ToUnixSeconds() const;
    /// The same, saturated to 32 bits.
    std::int32_t ToUnixSeconds32() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// The day is cut to the length of the month.
    DateTime AddMonths(int count) const;

    /// "2024-03-09T14:05:00.0000000", followed by "Z" for UTC and by the offset for local time.
    std::string ToIsoString() const;
    /// "MM/dd/yyyy HH:mm:ss", for logs.
    std::string ToString() const;
    /// `pattern` is "o" (ToIsoString), "s" (ISO to the second), or made of yyyy yy MM M dd d HH H hh h mm m ss s tt,
    /// f to fffffff, zzz (the offset) and K ("Z", the offset or nothing). Other characters and 'quoted' text stay.
    std::string ToString(std::string_view pattern) const;
    /// The short date as `locale` (a tag such as "uk") writes it; empty is the system's locale.
    std::string ToShortDateString(std::string_view locale = {}) const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
    /// Set by ToLocalTime, because the reading cannot tell in the hour that repeats when summer time ends.
    std::optional<std::int16_t> m_offsetMinutes;
};

} // namespace orbisk
