/*
 * Builds spans from fractional counts of a unit, all through FromUnits, and writes a span as text.
 */
#include "platform/time/time_span.h"

#include "platform/errors.h"

#include <fmt/format.h>

#include <cmath>

namespace orbisk {
namespace {

// 1.5 seconds is 10,000,000 ticks for the whole part and 5,000,000 for the fraction. Both parts
// keep the sign of a negative count.
TimeSpan FromUnits(double count, std::int64_t ticksPerUnit)
{
    // The whole units are multiplied as integers: a double cannot hold the ticks of more than 28 years.
    double whole;
    const double fraction = std::modf(count, &whole);
    // Written as a negation so that NaN is refused too. The strict bound leaves room for one more
    // unit, so adding the fraction cannot overflow.
    if (!(std::abs(whole) < static_cast<double>(std::numeric_limits<std::int64_t>::max() / ticksPerUnit)))
        throw OutOfRangeError("The time span is too long");
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double count)
{
    return FromUnits(count, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double count)
{
    return FromUnits(count, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMinutes(double count)
{
    return FromUnits(count, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromHours(double count)
{
    return FromUnits(count, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromDays(double count)
{
    return FromUnits(count, TICKS_PER_DAY);
}

std::string TimeSpan::ToString() const
{
    // The sign is written once and the parts without theirs: minus 90 minutes is "-01:30:00".
    std::string text = m_ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    // Seven digits or nothing: 1.5 seconds end in ".5000000".
    if (const std::int64_t fraction = m_ticks % TICKS_PER_SECOND; fraction != 0)
        text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

} // namespace orbisk
