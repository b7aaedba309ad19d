#pragma once

// Numbers to and from text. Nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

/// At most 15 significant digits: "0.1", "100", "1E-05", "1.5E+20", "NaN", "Infinity". Negative zero is "0".
std::string NumberText(double value);
/// The same with at most 7 significant digits.
std::string NumberText(float value);

/// The shortest text that reads back as the same value, in the notation of NumberText.
std::string RoundTripText(double value);
std::string RoundTripText(float value);

/// Exactly `decimals` digits after the point; halves round away from zero.
std::string FixedText(double value, int decimals);

/// 1234567 as "1,234,567".
std::string GroupedText(std::int64_t value, std::string_view separator = ",");

/// `pattern` is "F2" (fixed), "N0" (fixed and grouped), "D3" (zero-padded), or a picture such as "00", "0.0#" or
/// "#,##0". Throws FormatError for anything else.
std::string FormatNumber(double value, std::string_view pattern);

/// T is any integer type, float or double. Surrounding white space and a leading sign are allowed; anything else that
/// is not part of the number, or a value outside T's range, gives nothing.
template <class T>
std::optional<T> TryParseNumber(std::string_view text);

/// Throws FormatError where TryParseNumber gives nothing.
template <class T>
T ParseNumber(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

} // namespace orbisk
