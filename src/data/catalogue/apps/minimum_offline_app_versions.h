#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// The oldest versions of the sibling applications that work with this one without a connection.
/// Each lookup gives nothing for a name that is not listed.
struct MinimumOfflineAppVersions {
    /// Versions by technical name.
    using Table = std::map<std::string, std::string>;
    /// The two to four numbers of a dotted version, which compare in the natural way.
    using Version = std::vector<int>;

    static const Table& MinimumOfflineAndroidVersionCodes();
    static const Table& MinimumOfflineWindowsVersions();

    static std::optional<std::string> GetMinOfflineAndroidVersion(const std::string& technicalName);
    static std::optional<std::string> GetMinOfflineWindowsVersionString(const std::string& technicalName);
    static std::optional<Version> GetMinOfflineWindowsVersion(const std::string& technicalName);
};

} // namespace orbisk::qel3
