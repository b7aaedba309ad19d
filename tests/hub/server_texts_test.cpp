#include "core/log/debugging.h"
#include "core/log/log_args.h"
#include "hub/shell/server/maintenance_text.h"
#include "platform/text/format.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

/// The line that the connection logs for an error answer.
qel3::LogArgs ErrorLine(int status, const std::string& detail)
{
    return qel3::LogArgs(
        Format(qel3::Debugging::E_QEL_00004_UNEXPECTED_HTTP_RESPONSE_CODE__0_CODE__1_DETAILS, status, detail));
}

qel3::LogArgs ThrottledLine(const std::string& detail)
{
    return ErrorLine(429, detail);
}

TEST(ServerTextsTest, TheWaitIsReadFromTheServersWordsAndNothingElse)
{
    struct Row {
        const char* what;
        qel3::LogArgs log;
        std::optional<int> seconds;
    };
    const qel3::LogArgs otherCode(
        "e_QEL_00013: unexpected http response code=429. Details: Request was throttled. Expected available in 30.0 "
        "seconds.");
    const Row rows[] = {
        {"the server's text", ThrottledLine("Request was throttled. Expected available in 30.0 seconds."), 30},
        {"a whole number", ThrottledLine("Request was throttled. Expected available in 30 seconds."), 30},
        {"a long wait", ThrottledLine("Request was throttled. Expected available in 86400.0 seconds."), 86400},
        {"no wait", ThrottledLine("Request was throttled. Expected available in 0.0 seconds."), 0},
        {"too short", ThrottledLine("Request was throttled. Expected available in 3."), std::nullopt},
        {"no number", ThrottledLine("Request was throttled. Expected available in about a minute."), std::nullopt},
        {"another code", otherCode, std::nullopt},
        {"another status", ErrorLine(503, "Request was throttled. Expected available in 30.0 seconds."), std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ThrottlingWaitSeconds(row.log), row.seconds) << row.what;
}

TEST(ServerTextsTest, TheNoticesGiveLocalDatesInParagraphs)
{
    const ScopedEnvironment zone("TZ", "Europe/Kyiv");
    // 23:30 in Kyiv in winter, and ninety minutes: the end falls on the next day.
    const DateTime start = DateTime::ParseUtc("2026-12-28T21:30:00Z");
    const TimeSpan duration = TimeSpan::FromMinutes(90);

    EXPECT_EQ(
        MaintenanceText::Scheduled("Soon:", "Back at:", start, duration, "One.<br>Two.<br><br>Three."),
        "Soon:\r\n\r\n28.12.2026 23:30\r\n\r\nBack at:\r\n\r\n29.12.2026 01:00\r\n\r\nOne.\r\nTwo.\r\n\r\nThree.");
    EXPECT_EQ(MaintenanceText::InProgress("Now.", "Back at:", start, duration, "As it is"),
              "Now.\r\n\r\nBack at:\r\n\r\n29.12.2026 01:00\r\n\r\nAs it is");
}

} // namespace
} // namespace orbisk::test
