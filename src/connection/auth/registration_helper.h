#pragma once

#include <string_view>

/// The rules for user names and passwords. Lengths are in UTF-16 units, as the server counts them.
namespace orbisk::qel3::RegistrationHelper {

bool IsUsernameEmpty(std::string_view username);
bool IsUsernameTooShort(std::string_view username);
bool IsUsernameTooLong(std::string_view username);
/// Anything but a lower-case Latin letter followed by 1 to 29 such letters, digits or underscores.
bool DoesUsernameContainInvalidSymbols(std::string_view username);

bool IsPasswordEmpty(std::string_view password);
bool IsPasswordToShort(std::string_view password);
bool IsPasswordContainedByBlackList(std::string_view password);
/// Whether, case aside, one contains the other, with the name read forwards or backwards.
bool DoesPasswordLookLikeTheUsername(std::string_view username, std::string_view password);

} // namespace orbisk::qel3::RegistrationHelper
