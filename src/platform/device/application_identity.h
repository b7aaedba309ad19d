#pragma once

#include <string>

namespace orbisk {

/// The package id and the version under which this application is listed in a school's catalogue.
std::string OwnPackageId();
std::string OwnVersion();

} // namespace orbisk
