#pragma once

#include "platform/time/date_time.h"

#include <string>

namespace orbisk {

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

} // namespace orbisk
