#pragma once

#include "platform/json/json.h"

#include <filesystem>

namespace orbisk {

/// The object that a file holds; an empty one if there is no such file. A file that is unreadable or holds anything
/// else gives an empty object too: it is logged and kept aside, so that the next save does not destroy it.
JsonObject LoadJsonObjectOrKeepAside(const std::filesystem::path& file);

} // namespace orbisk
