#pragma once

#include "platform/json/json.h"

#include <functional>

namespace orbisk::school {

/// Whether a key's last piece names a way to compare, such as "gt" or "icontains".
bool IsLookup(std::string_view name);

/// The test that a stored value passes if it stands in that relation to `text`; "exact" is plain equality.
/// Throws ArgumentError for a malformed pattern.
std::function<bool(const Json&)> MakeLookup(std::string_view name, const std::string& text);

/// Numbers, texts and booleans are each ordered among themselves; anything else is unordered.
std::partial_ordering CompareValues(const Json& left, const Json& right);

} // namespace orbisk::school
