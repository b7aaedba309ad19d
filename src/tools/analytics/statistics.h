#pragma once

#include "platform/json/json.h"

#include <string>

// Device and user facts for a statistics database. Nothing sends them yet; the sender is ready for a caller.

namespace orbisk::qel3 {

struct GeneralStatistics {
    std::string Username;
    std::string Platform;
    std::string DeviceUuid;
    bool IsProduction = false;

    /// From the signed-in user, this device, and whether the service's host is the setting
    /// "statistics.production_host".
    void Collect();
    /// "editor", "windows", "android", or "unknown" elsewhere.
    static std::string GetPlatform();

    /// {"name", "platform", "device", "production"}.
    JsonObject Serialize() const;
    std::string ToJson() const;
    /// The record only travels out: both throw `NotImplementedError`.
    [[noreturn]] static GeneralStatistics Deserialize(const Json& json);
    [[noreturn]] static GeneralStatistics Deserialize(std::string_view text);
};

/// Posts a record as JSON to "https://<statistics.host>:<statistics.port>/<database>", with the Digest credentials
/// "statistics.username" and "statistics.password". Without a host or a password it sends nothing and says so: no
/// account is built in. The outcome is logged. Main thread only.
namespace StatisticsSender {

inline constexpr const char* RestProtocol = "https";
inline constexpr int Port = 4443;

/// False, after logging, when nothing was sent. `databaseName` must be one path segment of letters, digits, "-"
/// and "_".
bool Send(const GeneralStatistics& statisticsContainer, const std::string& databaseName);

} // namespace StatisticsSender
} // namespace orbisk::qel3
