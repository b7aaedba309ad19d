#include "hub/shell/server/maintenance_text.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace orbisk::test {
namespace {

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
