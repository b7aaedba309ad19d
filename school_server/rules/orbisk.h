#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// The name of the user's server-side record of the geography game's first sign-in and achievements.
inline constexpr char ORBISK_MILESTONES[] = "002c_orbisk_milestones";

/// Records the first sign-in ("0001_orbisk_first_login") or an achievement ("0003_orbisk_country_africa" to
/// "0020_orbisk_flag_south_america") once, however often it comes. False for any other key.
bool RecordOrbiskMilestone(School& school, const std::string& user, const std::string& key);

} // namespace orbisk::school
