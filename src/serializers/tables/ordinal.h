#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbisk::qel3v {

/// UTF-8 texts in the order of their UTF-16 code units, which is how the service sorts keys: a prefix first, and
/// characters beyond U+FFFF (surrogate pairs) before U+E000 to U+FFFF. Negative, zero or positive.
int CompareOrdinal(std::string_view left, std::string_view right);

/// The same, with an absent text before every present one.
int CompareOrdinal(const std::optional<std::string>& left, const std::optional<std::string>& right);

} // namespace orbisk::qel3v
