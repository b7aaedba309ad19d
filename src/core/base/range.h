#pragma once

#include <string>

#include <fmt/format.h>

namespace orbisk::qel3 {

/// A closed interval. It is not valid, and contains nothing, while its minimum is above its maximum.
template <class T>
struct Range {
    T Minimum{};
    T Maximum{};

    bool IsValid() const { return Minimum <= Maximum; }
    bool ContainsValue(const T& value) const { return Minimum <= value && value <= Maximum; }
    bool IsInsideRange(const Range& other) const { return other.ContainsRange(*this); }

    bool ContainsRange(const Range& other) const
    {
        return other.IsValid() && ContainsValue(other.Minimum) && ContainsValue(other.Maximum);
    }

    std::string ToString() const { return fmt::format("[{} - {}]", Minimum, Maximum); }

    bool operator==(const Range&) const = default;
};

} // namespace orbisk::qel3
