#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// The lasting part of a school: accounts, containers, files and devices.
Json TakeSnapshot(const School& school);
/// Fills an empty school. Throws if the snapshot is damaged.
void RestoreSnapshot(School& school, const Json& snapshot);

} // namespace orbisk::school
