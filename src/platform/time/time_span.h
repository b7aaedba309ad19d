/*
 * Holds a length of time as one signed count of ticks, from which the parts, the comparisons and
 * the arithmetic are worked out on demand. Counts in other units and chrono durations are turned
 * into ticks on the way in, so nothing else needs to know the unit.
 */
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace orbisk {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    // Each unit is built on the one before; a day comes to 864,000,000,000 ticks.
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number cannot pass for a span by accident.
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    // Implicit, for a chrono duration of any unit. It rounds to the nearest tick, and a tie goes
    // to the even one: 150 ns and 250 ns both give 2 ticks.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
        : m_ticks(std::chrono::round<Duration>(duration).count())
    {}

    /// These round to a tick, and throw OutOfRangeError for what does not fit.
    static TimeSpan FromMilliseconds(double count);
    static TimeSpan FromSeconds(double count);
    static TimeSpan FromMinutes(double count);
    static TimeSpan FromHours(double count);
    static TimeSpan FromDays(double count);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr Duration ToDuration() const { return Duration(m_ticks); }

    // Days is the full count, while the others are what remains within the next larger unit: 25
    // hours are 1 day and 1 hour. Division cuts toward zero, so minus 90 minutes has Hours -1 and
    // Minutes -30.
    constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    // The arithmetic works on the bare ticks without a range check; results have to fit 64 bits.
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // The defaulted operator brings == along.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

} // namespace orbisk
