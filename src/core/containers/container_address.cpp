#include "core/containers/container_address.h"

#include "core/containers/text_pool.h"
#include "core/service/helper.h"

namespace orbisk::qel3 {
namespace {

constexpr std::size_t UUID_DIGITS = 32;
constexpr char DIGITS[] = "0123456789abcdef";

/// The value of a lowercase hexadecimal digit; none for anything else, so that an address reads back as it came.
int DigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

} // namespace

std::optional<UuidBytes> ReadUuidBytes(std::string_view digits)
{
    if (digits.size() != UUID_DIGITS)
        return std::nullopt;
    UuidBytes bytes{};
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const int high = DigitValue(digits[2 * at]);
        const int low = DigitValue(digits[2 * at + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[at] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::string UuidDigits(const UuidBytes& bytes)
{
    std::string digits(UUID_DIGITS, '0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        digits[2 * at] = DIGITS[bytes[at] >> 4];
        digits[2 * at + 1] = DIGITS[bytes[at] & 0xF];
    }
    return digits;
}

ContainerAddress::ContainerAddress(std::string_view url)
{
    if (url.empty())
        return;
    // "<folder>/<32 digits>/": the folder keeps its slash, and the one after the uuid is written back.
    if (url.size() > UUID_DIGITS + 1 && url.back() == '/' && url[url.size() - UUID_DIGITS - 2] == '/') {
        if (const auto bytes = ReadUuidBytes(url.substr(url.size() - UUID_DIGITS - 1, UUID_DIGITS))) {
            m_head = TextPool::Share(url.substr(0, url.size() - UUID_DIGITS - 1));
            m_uuid = *bytes;
            m_hasUuid = true;
            return;
        }
    }
    m_head = std::make_shared<const std::string>(url);
}

std::string ContainerAddress::Text() const
{
    if (!m_head)
        return {};
    if (!m_hasUuid)
        return *m_head;
    std::string text;
    text.reserve(m_head->size() + UUID_DIGITS + 1);
    text += *m_head;
    text += LastPiece();
    text += '/';
    return text;
}

std::string ContainerAddress::LastPiece() const
{
    if (!m_hasUuid)
        return m_head ? Helper::GetStringValueFromUrl(*m_head) : std::string();
    return UuidDigits(m_uuid);
}

} // namespace orbisk::qel3
