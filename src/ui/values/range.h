#pragma once

#include <concepts>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace orbisk {

/// A closed interval [`Minimum`, `Maximum`] of values that compare with each other, such as the table positions that a
/// rating covers. It is not valid while its minimum is above its maximum; a new one holds the default value twice.
template <std::totally_ordered T>
class Range {
public:
    Range() = default;
    Range(T minimum, T maximum) : m_minimum(std::move(minimum)), m_maximum(std::move(maximum)) {}

    const T& Minimum() const { return m_minimum; }
    const T& Maximum() const { return m_maximum; }
    void SetMaximum(T value) { m_maximum = std::move(value); }

    bool IsValid() const { return m_minimum <= m_maximum; }
    /// Both ends included; says nothing of whether the range itself is valid.
    bool ContainsValue(const T& value) const { return m_minimum <= value && value <= m_maximum; }
    bool IsInsideRange(const Range& other) const
    {
        return IsValid() && other.IsValid() && other.ContainsValue(m_minimum) && other.ContainsValue(m_maximum);
    }
    bool ContainsRange(const Range& other) const { return other.IsInsideRange(*this); }

    std::string ToString() const { return fmt::format("[{} - {}]", m_minimum, m_maximum); }

    bool operator==(const Range&) const = default;

private:
    T m_minimum{};
    T m_maximum{};
};

} // namespace orbisk
