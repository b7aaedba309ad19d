#pragma once

#include <string_view>

/// The syntax of e-mail addresses, with the letters of any script. White space around an address is ignored.
namespace orbisk::EmailValidation {

bool IsValidEmailAddress(std::string_view emailAddress);
/// True if the list holds at least one address and none is invalid. Empty pieces do not count.
bool IsValidEmailAddressDelimitedList(std::string_view emailAddress, char delimiter);

} // namespace orbisk::EmailValidation
