/*
 * Implements a date and time as a count of ticks from the start of year 1, together with a kind
 * that says whether they are UTC or local. Calendar fields are worked out on demand by converting
 * the ticks to std::chrono days. The constructor refuses ticks out of range, and arithmetic throws
 * as well, while conversions between UTC and local time clamp at the limits. A local time made
 * from UTC remembers its offset; other local times look theirs up in the system's zone.
 */
#include "platform/time/date_time.h"

#include "platform/errors.h"
#include "platform/numeric/rounding.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <ctime>

namespace orbisk {
namespace {

namespace chrono = std::chrono;

// The distance between day zero of the ticks and day zero of std::chrono, which is 1 January 1970.
constexpr std::int64_t UNIX_EPOCH_DAYS = DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_DAY;
constexpr int LAST_YEAR = 9999;

void RequireInRange(bool isInRange)
{
    if (!isInRange)
        throw OutOfRangeError("There is no such date between the years 1 and 9999");
}

constexpr bool IsWithin(std::int64_t value, std::int64_t min, std::int64_t max)
{
    return value >= min && value <= max;
}

chrono::sys_days DayOf(const DateTime& time)
{
    // Ticks are not negative, so the division rounds down to the start of the day.
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TICKS_PER_DAY - UNIX_EPOCH_DAYS));
}

std::int64_t DateTicks(int year, int month, int day)
{
    // Must precede the chrono types, which store months and days in a byte and would not keep a
    // larger number intact. Dates such as 30 February pass here and are caught by ok().
    RequireInRange(IsWithin(year, 1, LAST_YEAR) && IsWithin(month, 1, 12) && IsWithin(day, 1, 31));
    const chrono::year_month_day date = chrono::year(year) / month / day;
    RequireInRange(date.ok());
    return (chrono::sys_days(date).time_since_epoch().count() + UNIX_EPOCH_DAYS) * TimeSpan::TICKS_PER_DAY;
}

std::int64_t TimeTicks(int hour, int minute, int second)
{
    // A leap second, written as 60, is refused.
    RequireInRange(IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59));
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

/// The local zone's offset at a moment given in UTC.
std::int64_t LocalOffsetTicks(std::int64_t utcTicks)
{
    // Dividing each side separately rounds moments before 1970 down: half a second before the
    // epoch gives -1. Dividing the difference would round it to 0.
    const std::time_t seconds =
        utcTicks / TimeSpan::TICKS_PER_SECOND - DateTime::UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    // Fills a struct of the caller's, unlike localtime, whose shared result another thread could
    // overwrite.
    localtime_r(&seconds, &local);
    // Before standard time, offsets had seconds, which ISO text cannot carry.
    return local.tm_gmtoff / 60 * TimeSpan::TICKS_PER_MINUTE;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    // Near either limit the zone's offset can push a valid time out of range, where the
    // constructor would throw.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS), kind);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind)
{
    RequireInRange(IsWithin(ticks, 0, MAX_TICKS));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second), kind)
{}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    // The Clock instance is used only while the runtime is open; at other times the system clock
    // answers.
    return FromTimePoint(Runtime::IsOpen() ? Clock::Instance().UtcNow() : chrono::system_clock::now());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    // The double is exact here: the last second of year 9999 is about 2.5e11, far below 2^53.
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromTimePoint(chrono::system_clock::time_point point)
{
    // Down to the tick, not to the nearest: rounding a half tick to even would make two readings of a clock that has
    // moved by whole ticks differ by one more or one less, and a span measured between them come out wrong.
    return UnixEpoch() + TimeSpan(chrono::floor<TimeSpan::Duration>(point.time_since_epoch()));
}

int DateTime::Year() const
{
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}

int DateTime::DayOfWeek() const
{
    // 0 is Sunday and 6 is Saturday.
    return chrono::weekday(DayOf(*this)).c_encoding();
}

TimeSpan DateTime::UtcOffset() const
{
    if (m_kind == DateTimeKind::Utc)
        return {};
    // The remembered offset takes precedence. When clocks go back, an hour of local time occurs
    // twice, and the ticks alone cannot tell which one is meant.
    if (m_offsetMinutes)
        return chrono::minutes(*m_offsetMinutes);
    // The offset depends on the moment in UTC, which depends on the offset. The second step settles it.
    return TimeSpan(LocalOffsetTicks(m_ticks - LocalOffsetTicks(m_ticks)));
}

DateTime DateTime::ToUniversalTime() const
{
    return Clamped(m_ticks - UtcOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (m_kind == DateTimeKind::Local)
        return *this;
    // Ticks not marked as local are taken as UTC here.
    const std::int64_t offset = LocalOffsetTicks(m_ticks);
    DateTime local = Clamped(m_ticks + offset, DateTimeKind::Local);
    local.m_offsetMinutes = static_cast<std::int16_t>(offset / TimeSpan::TICKS_PER_MINUTE);
    return local;
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // Drops the fraction towards zero, so 1.5 seconds before the epoch gives -1.
    return (m_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
}

std::int32_t DateTime::ToUnixSeconds32() const
{
    // The count outgrows 32 bits in January 2038, and a plain narrowing would wrap.
    return SaturatingCast<std::int32_t>(static_cast<double>(ToUnixSeconds()));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    // Compares with the room left on both sides, because adding first could overflow for a large
    // `ticks`.
    RequireInRange(IsWithin(ticks, -m_ticks, MAX_TICKS - m_ticks));
    // The remembered offset is not carried over: the new moment may lie on the other side of a
    // clock change, so its offset is looked up afresh.
    return DateTime(m_ticks + ticks, m_kind);
}

DateTime DateTime::AddMonths(int count) const
{
    // Months are counted from zero so that division splits them again. 31 January 2024 plus one
    // month is 24289, which gives year 2024 and remainder 1, February.
    const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12 + 1);
    // Also rejects negative totals, whose remainder would not be a month, before chrono sees them.
    RequireInRange(IsWithin(year, 1, LAST_YEAR));
    const int lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
    // The day is cut to the length of the month, so 31 January becomes 29 February 2024. Going
    // back a month then gives 29 January, not the 31st.
    return DateTime(DateTicks(year, month, std::min(Day(), lastDay)), m_kind) + TimeOfDay();
}

} // namespace orbisk
