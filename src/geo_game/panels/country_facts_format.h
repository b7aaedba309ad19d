#pragma once

#include <string>

namespace orbisk {

/// A whole number in groups of three digits with a blank between them; 0 gives the empty text.
std::string FormatGroupedNumber(long long value);
/// At most two decimals, without trailing zeros, with the decimal separator of `language` (a tag such as "uk").
std::string FormatDecimal(float value, std::string_view language);

} // namespace orbisk
