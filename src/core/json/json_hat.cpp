/*
 * Derives a bucket name from the first two characters of a uuid, and recognizes such names.
 */
#include "core/json/json_hat.h"

#include "platform/text/unicode.h"

namespace orbisk::qel3 {
namespace {

constexpr std::string_view PREFIX = "p_";

char BucketDigit(char16_t character)
{
    if (character >= 'A' && character <= 'F')
        return static_cast<char>(character - 'A' + 'a');
    const bool isDigit = (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
    return isDigit ? static_cast<char>(character) : '0';
}

} // namespace

std::string detail::HatBucketName(std::string_view uuid)
{
    const std::u16string units = ToUtf16(uuid);
    // "7Bc4" gives "p_7b"; a character that is no hex digit becomes 0, so "xF" gives "p_0f".
    return units.size() < 2 ? std::string() : std::string(PREFIX) + BucketDigit(units[0]) + BucketDigit(units[1]);
}

bool detail::IsHatBucketName(std::string_view name)
{
    // Rebuilding the name rejects "p_7B" and "p_7bc", which both come back as "p_7b".
    return name.starts_with(PREFIX) && name == HatBucketName(name.substr(PREFIX.size()));
}

} // namespace orbisk::qel3
