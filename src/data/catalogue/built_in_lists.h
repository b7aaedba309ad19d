#pragma once

#include <string_view>

namespace orbisk::qel3 {

// What the application knows without a server: JSON arrays of envelopes, compiled in from content/catalogue.

std::string_view BuiltInGamesText();
std::string_view BuiltInItemsText();

} // namespace orbisk::qel3
