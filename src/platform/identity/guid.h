#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

/// A 128-bit identifier; all zero by default.
class Guid {
public:
    /// In the order in which the text shows them.
    using Octets = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Octets& octets) : m_octets(octets) {}

    /// Random (version 4).
    static Guid NewGuid();

    /// 32 hex digits in any case, plain or hyphenated, optionally in braces. Parse throws FormatError.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    constexpr const Octets& GetOctets() const { return m_octets; }
    constexpr bool IsEmpty() const { return m_octets == Octets{}; }

    /// Lower case, hyphenated.
    std::string ToString() const;
    /// 32 lower-case digits.
    std::string ToCompactString() const;

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Octets m_octets{};
};

} // namespace orbisk

template <>
struct std::hash<orbisk::Guid> {
    std::size_t operator()(const orbisk::Guid& guid) const noexcept;
};
