/*
 * Makes, reads and writes 128-bit identifiers. Parsing strips braces and hyphens until only hex
 * digits remain and then decodes them, while the hyphenated form is the compact one with hyphens
 * put in.
 */
#include "platform/identity/guid.h"

#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace orbisk {
namespace {

// Positions in the finished text, so ToString has to insert in ascending order: each hyphen shifts
// the digits after it.
constexpr std::array<std::size_t, 4> HYPHEN_POSITIONS{8, 13, 18, 23};
constexpr std::size_t HYPHENATED_SIZE = 36;

} // namespace

Guid Guid::NewGuid()
{
    Octets octets;
    std::ranges::copy(SecureRandomBytes(octets.size()), octets.begin());
    // Keeps the low four bits: 0xAB becomes 0x4B.
    octets[6] = (octets[6] & 0x0F) | 0x40; // version
    // Forces the top two bits to 10: 0xFF becomes 0xBF.
    octets[8] = (octets[8] & 0x3F) | 0x80; // variant
    return Guid(octets);
}

Guid Guid::Parse(std::string_view text)
{
    if (const auto guid = TryParse(text))
        return *guid;
    throw FormatError('"' + std::string(text) + "\" is not a GUID");
}

std::optional<Guid> Guid::TryParse(std::string_view text)
{
    std::string digits = Trim(text);
    if (digits.starts_with('{') && digits.ends_with('}'))
        digits = digits.substr(1, digits.size() - 2);
    // The size test comes first because it keeps the indexing below within the string.
    if (digits.size() == HYPHENATED_SIZE &&
        std::ranges::all_of(HYPHEN_POSITIONS, [&](std::size_t position) { return digits[position] == '-'; }))
        std::erase(digits, '-');

    Octets octets;
    const auto bytes = TryFromHex(digits);
    // The copy below has no bounds check of its own, so exactly 16 bytes must arrive.
    if (!bytes || bytes->size() != octets.size())
        return std::nullopt;
    std::ranges::copy(*bytes, octets.begin());
    return Guid(octets);
}

std::string Guid::ToString() const
{
    std::string text = ToCompactString();
    for (const std::size_t position : HYPHEN_POSITIONS)
        text.insert(position, 1, '-');
    return text;
}

std::string Guid::ToCompactString() const
{
    return ToHex(m_octets);
}

} // namespace orbisk

std::size_t std::hash<orbisk::Guid>::operator()(const orbisk::Guid& guid) const noexcept
{
    return std::hash<std::string_view>()(orbisk::ByteView(guid.GetOctets()).AsText());
}
