#pragma once

#include "platform/json/json.h"

#include <string>
#include <vector>

namespace orbisk {

/// A bundle that the server has in a newer build than the package: where to fetch it, and its build.
struct AssetBundleUpdateInfo {
    std::string Name;
    /// Absolute, on the selected server's real host.
    std::string Uri;
    /// The 128-bit content hash as 32 lower-case hexadecimal digits: the version under which the download is cached.
    std::string AssetHash;
    std::vector<std::string> Dependencies;

    /// Throws for a missing key or a hash that is not 32 hexadecimal digits. A "Dependencies" that is null or not
    /// an array gives none.
    static AssetBundleUpdateInfo Deserialize(const Json& json);
    /// {"Name", "Uri", "AssetHash", "Dependencies"}, in that order.
    JsonObject Serialize() const;
};

/// The 32 lower-case hexadecimal digits of a 128-bit hash. Throws FormatError otherwise.
std::string ReadHash128(std::string_view text);

} // namespace orbisk
