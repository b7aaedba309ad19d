#pragma once

#include <string_view>

namespace orbisk {

/// The key of the text that says what is wrong with a user name, or null for a name that may be sent. The first rule
/// that fails wins, in the order in which the sign-in forms name them.
const char* UsernameErrorKey(std::string_view username);

/// The same for a password that is to be registered under `username`.
const char* NewPasswordErrorKey(std::string_view username, std::string_view password);

} // namespace orbisk
