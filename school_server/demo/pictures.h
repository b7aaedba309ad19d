#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// Registers one of the pictures that the build draws from pictures.json, such as "badge/crown.png", as a public
/// file of that name. Returns its uuid.
std::string AddPicture(School& school, const std::string& picture, const std::string& uuid = {});

/// A file's content. Pictures are read only now, so that seeding stays quick and snapshots small.
std::string BytesOf(const File& file);

} // namespace orbisk::school
