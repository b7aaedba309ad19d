#pragma once

#include "platform/time/date_time.h"

#include <optional>
#include <string>

namespace orbisk {

namespace qel3 {
struct LogArgs;
}

/// The texts of the two maintenance notices. Dates are written in local time, lines end in CR LF.
struct MaintenanceText {
    /// "dd.MM.yyyy HH:mm", in the device's time zone.
    static std::string LocalDate(DateTime moment);
    /// The server's description, with each "<br>" made a line break.
    static std::string Description(std::string text);

    static std::string Scheduled(const std::string& header, const std::string& expectedTime, DateTime start,
                                 TimeSpan duration, const std::string& description);
    static std::string InProgress(const std::string& header, const std::string& expectedTime, DateTime start,
                                  TimeSpan duration, const std::string& description);
};

/// The seconds that a server asked the client to wait, from the log line that reported its "too many requests"
/// answer; nothing for any other line.
std::optional<int> ThrottlingWaitSeconds(const qel3::LogArgs& log);

} // namespace orbisk
