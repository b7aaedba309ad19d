#pragma once

#include <string>

namespace orbisk::qel3::Constants {

/// A page of the service's web site, which the setting "service.website" names. `path` starts with a slash.
std::string WebsitePage(const char* path);

} // namespace orbisk::qel3::Constants
