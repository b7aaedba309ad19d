/*
 * Checks DateTime under a fixed time zone and a clock that the test sets. The zone is in force
 * before a test body runs, so expected local times can be written out as text. Values go from
 * numbers or text to a DateTime and back through its ISO form, which shows the kind as well: Z for
 * UTC, an offset for local time, nothing where no zone is known.
 */
#include "platform/errors.h"
#include "platform/time/date_time.h"
#include "support/runtime_test.h"
#include "support/scoped_environment.h"

namespace orbisk::test {
namespace {

/// Two hours ahead of UTC, and three in summer.
class DateTimeTest : public RuntimeTest {
    // The sign in a TZ rule is reversed, so EET-2 is UTC+2. Summer time runs from the last Sunday
    // of March at 03:00 to the last Sunday of October at 04:00, and both changes fall at 01:00
    // UTC.
    ScopedEnvironment m_zone{"TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4"};
};

TEST_F(DateTimeTest, CountsTicksFromYearOne)
{
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 3, 10).DayOfWeek(), 0);
    // Thirteen months back is February 2023, which has no day 31, so the day drops to 28 and the
    // hour stays.
    EXPECT_EQ(DateTime(2024, 3, 31, 5).AddMonths(-13), DateTime(2023, 2, 28, 5));
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime().AddTicks(-1), OutOfRangeError);
    EXPECT_THROW(DateTime().AddDays(1e300), OutOfRangeError);
    EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 3).AddMilliseconds(500)).ToString(), "-1.03:00:00.5000000");
}

TEST_F(DateTimeTest, ParsingConvertsZonedTextToLocalTime)
{
    // Digits after the seventh are dropped. In the July row 10:20:30 at -05:30 is 15:50:30 UTC,
    // hence 18:50:30 in summer. The last row would pass year 9999 once two hours are added, so it
    // stops at the greatest value.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-15", "2024-01-15T00:00:00.0000000"},
        {" 2024-01-15 10:20 ", "2024-01-15T10:20:00.0000000"},
        {"2024-01-15T23:20:30.123456Z", "2024-01-16T01:20:30.1234560+02:00"},
        {"2024-07-15T10:20:30.123456789-0530", "2024-07-15T18:50:30.1234567+03:00"},
        {"2024-03-31T00:59:59Z", "2024-03-31T02:59:59.0000000+02:00"},
        {"2024-03-31T01:00:00Z", "2024-03-31T04:00:00.0000000+03:00"},
        {"0001-01-01T00:00:00+02:00", "0001-01-01T00:00:00.0000000+02:00"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59.9999999+02:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), expected);

    EXPECT_EQ(DateTime::ParseUtc("2024-01-15T01:00:00+02").ToIsoString(), "2024-01-14T23:00:00.0000000Z");
    EXPECT_EQ(DateTime::TryParseRoundTrip("2024-01-15T01:00:00Z")->ToIsoString(), "2024-01-15T01:00:00.0000000Z");
    for (const char* text :
         {"", "2024-1-5", "2023-02-29", "0000-01-01", "2024-01-15T24:00", "2024-01-15T10:20:30.", "2024-01-15T10:20Zx"})
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
}

TEST_F(DateTimeTest, EveryMomentComesBackFromLocalTime)
{
    // Twenty half-hour steps run from 20:00 UTC to 05:30, across the change at 01:00. In October
    // 00:30 and 01:30 UTC both read 03:30 locally, so the value and its text must tell the two
    // apart.
    for (const DateTime changeDay : {DateTime(2024, 3, 30, 20), DateTime(2024, 10, 26, 20)}) {
        for (int step = 0; step < 20; ++step) {
            const DateTime utc = changeDay.WithKind(DateTimeKind::Utc).AddMinutes(30 * step);
            const DateTime local = utc.ToLocalTime();
            EXPECT_EQ(local.ToUniversalTime(), utc) << utc.ToString();
            EXPECT_EQ(DateTime::Parse(local.ToIsoString()).ToUniversalTime(), utc) << utc.ToString();
        }
    }
}

TEST_F(DateTimeTest, UnixSecondsIgnoreTheKindAndSaturate)
{
    // A conversion from local time would have taken three hours off this result.
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40, DateTimeKind::Local).ToUnixSeconds32(), 1'000'000'000);
    EXPECT_EQ(DateTime().ToUnixSeconds32(), INT32_MIN);
    EXPECT_EQ(DateTime::MaxValue().ToUnixSeconds32(), INT32_MAX);
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799).ToIsoString(), "9999-12-31T23:59:59.0000000Z");
}

TEST_F(DateTimeTest, NowFollowsTheRuntimeClockAndWritesPatterns)
{
    GetClock().SetUtcNow(Clock::WallTime(1'000'000'000s));
    Step(250ms);
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.ToString("dd.MM.yyyy HH:mm"), "09.09.2001 04:46");
    EXPECT_EQ(now.ToString("yyyy-MM-ddTHH:mm:ss.ffffffZ"), "2001-09-09T04:46:40.250000Z");
    EXPECT_EQ(now.AddHours(8).ToString("'day' d/M/yy h tt"), "day 9/9/01 12 PM");
    EXPECT_EQ(DateTime(2024, 3, 9).ToShortDateString("uk"), "09.03.2024");
    EXPECT_EQ(DateTime(2024, 3, 9).ToShortDateString("en-US"), "3/9/2024");
}

TEST_F(DateTimeTest, AClockMovedByWholeTicksMovesTheDateByAsMany)
{
    // Readings that fall on a half tick, and on either side of one, of even and of odd ticks.
    for (const int nanoseconds : {0, 49, 50, 51, 99, 150}) {
        // Part of a tick is cut off, not rounded: 99 ns gives 0 ticks and 150 ns gives 1.
        const Clock::WallTime start(1'000'000'000s + std::chrono::nanoseconds(nanoseconds));
        GetClock().SetUtcNow(start);
        const DateTime before = DateTime::UtcNow();
        EXPECT_EQ(before.ToIsoString(),
                  DateTime::FromUnixSeconds(1'000'000'000).AddTicks(nanoseconds / 100).ToIsoString());
        for (const Seconds step : {Seconds(100ns), Seconds(1s), Seconds(3600s)}) {
            const DateTime earlier = DateTime::UtcNow();
            GetClock().Advance(step);
            // Rounding to even would fail here: from 50 ns to 150 ns it would go from 0 ticks to 2
            // for a step of one.
            EXPECT_EQ((DateTime::UtcNow() - earlier).Ticks(), TimeSpan(step).Ticks())
                << nanoseconds << " + " << step.count();
        }
    }
}

} // namespace
} // namespace orbisk::test
