#pragma once

#include <string>

namespace orbisk {

enum class PlatformKind { Linux, Android, Windows, MacOS, IOS, Unknown };

/// Who this device is. Tests may change the instance before anything has read it.
struct DeviceInfo {
    /// Detected on first use.
    static DeviceInfo& Instance();

    PlatformKind platform = PlatformKind::Linux;
    /// "Linux", "Android" and so on.
    std::string platformName;
    /// The system's name and version.
    std::string operatingSystem;
    std::string model;
    /// The name that the user knows the device by.
    std::string name;
    /// 32 hex digits. Drawn at random on first start and kept in the data folder: it is the push topic, so it should be
    /// neither guessable nor shared between the users of one school computer.
    std::string uid;
};

} // namespace orbisk
