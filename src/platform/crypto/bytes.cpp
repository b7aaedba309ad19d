/*
 * Turns binary data into hexadecimal or Base64 text and back. Each decoder does its work in a Try
 * function that gives nothing for malformed text, and the throwing variant wraps that result in
 * Required. Empty text is valid in both formats and decodes to no bytes.
 */
#include "platform/crypto/bytes.h"

#include "platform/errors.h"
#include "platform/text/strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace orbisk {
namespace {

Bytes Required(std::optional<Bytes> bytes, const char* message)
{
    if (!bytes)
        throw FormatError(message);
    return std::move(*bytes);
}

} // namespace

std::string ToHex(ByteView bytes)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The high half comes first: 0xAF gives "a", then "f".
    for (const std::uint8_t byte : bytes)
        text += {DIGITS[byte >> 4], DIGITS[byte & 0xF]};
    return text;
}

Bytes FromHex(std::string_view text)
{
    return Required(TryFromHex(text), "The text is not hexadecimal");
}

std::optional<Bytes> TryFromHex(std::string_view text)
{
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        // Gives -1 for a character that is not a hexadecimal digit, hence the signed type and the
        // test below.
        const int high = OPENSSL_hexchar2int(text[0]);
        const int low = OPENSSL_hexchar2int(text[1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

// Three bytes become four characters and a partial group counts as full: 4 bytes give (4 + 2) / 3
// * 4 = 8.
std::string ToBase64(ByteView bytes)
{
    // The encoder's closing zero lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text)
{
    return Required(TryFromBase64(text), "The text is not Base64");
}

std::optional<Bytes> TryFromBase64(std::string_view text)
{
    // The decoder takes "=" anywhere, skips some characters at the end, and counts the padding as data.
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string packed = Join(SplitAny(text, " \t\r\n"), "");
    const std::string digits = TrimEnd(packed, "=");
    const std::size_t padding = packed.size() - digits.size();
    // An "=" before the end stays in the digits and fails the alphabet test.
    if (packed.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(ALPHABET) != digits.npos)
        return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), ByteView(packed).data(), static_cast<int>(packed.size()));
    // "TQ==" has padding 2, so its 3 decoded bytes shrink to 1, the letter M.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace orbisk
