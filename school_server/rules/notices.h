#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

// What the operators of a server announce.

/// Both in seconds.
void SetMaintenance(School& school, std::int64_t startsIn, std::int64_t duration);
/// For every platform.
void SetCatalogueVersion(School& school, const std::string& techName, const std::string& version);
/// Returns the message's uuid.
std::string SendStartupMessage(School& school, const std::string& login, const Text& title, const Text& text,
                               bool showOnce);

} // namespace orbisk::school
