#pragma once

#include "core/service/constants.h"
#include "platform/text/enum_names.h"

#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3 {

/// A set of downloadable asset bundles.
enum class BundleGroup : int { None = 0, A = 1, CBM = 2, CBP = 3, CES = 4 };
ORBISK_ENUM_NAMES(BundleGroup, None, A, CBM, CBP, CES);

/// Who this application is.
struct ApplicationManifest {
    using Groups = std::vector<BundleGroup>;

    static constexpr const char* TECH_NAME_CONST = Constants::TECH_NAME;

    /// Its key in the catalogue, and its name as the sender of a start parameter.
    static std::string TechName() { return TECH_NAME_CONST; }
    static bool IsDebugBuild();

    static Groups DefaultBundleGroups();
    static Groups AppUsedBundleGroups();
    /// The default groups, and then the application's others. Declaring nothing gives the defaults, and declaring an
    /// empty list gives no group at all.
    static Groups UsedBundleGroups(const std::optional<Groups>& declared = AppUsedBundleGroups());
};

} // namespace orbisk::qel3
