#include "serializers/tables/ordinal.h"

#include "platform/text/unicode.h"

#include <algorithm>

namespace orbisk::qel3v {
namespace {

/// The first UTF-16 unit of a character, widened so that the order of whole characters still decides between two
/// characters beyond U+FFFF.
std::uint32_t OrderOf(char32_t codePoint)
{
    return codePoint >= 0x10000 ? 0xD800 + ((codePoint - 0x10000) >> 10) : codePoint;
}

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

int CompareOrdinal(std::string_view left, std::string_view right)
{
    const auto [at, _] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    std::size_t offset = static_cast<std::size_t>(at - left.begin());
    if (offset == left.size() || offset == right.size())
        return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
    // Both differ inside the same character, which starts at the same byte in both.
    while (offset > 0 && IsContinuation(left[offset]))
        --offset;
    std::size_t leftOffset = offset;
    std::size_t rightOffset = offset;
    const char32_t a = NextCodePoint(left, leftOffset);
    const char32_t b = NextCodePoint(right, rightOffset);
    const std::uint32_t orderA = OrderOf(a);
    const std::uint32_t orderB = OrderOf(b);
    if (orderA != orderB)
        return orderA < orderB ? -1 : 1;
    if (a != b)
        return a < b ? -1 : 1;
    // Two malformed sequences that both read as U+FFFD: fall back on the bytes.
    return static_cast<unsigned char>(*at) < static_cast<unsigned char>(right[at - left.begin()]) ? -1 : 1;
}

int CompareOrdinal(const std::optional<std::string>& left, const std::optional<std::string>& right)
{
    if (!left || !right)
        return left ? 1 : (right ? -1 : 0);
    return CompareOrdinal(std::string_view(*left), std::string_view(*right));
}

} // namespace orbisk::qel3v
