/*
 * Converts between UTF-8, UTF-16 and code points, and measures, slices, maps and compares UTF-8
 * text. Most functions walk the text with NextCodePoint, which turns malformed input into U+FFFD,
 * and those that produce UTF-8 write through AppendUtf8, which does the same for invalid code
 * points. Positions counted in UTF-16 units are translated to byte offsets by ByteOffset.
 * Character properties, case mapping and collation come from ICU.
 */
#include "platform/text/unicode.h"

#include "platform/errors.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace orbisk {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, std::size_t& offset)
{
    UChar32 character;
    // Moves the offset on even over malformed bytes, so loops built on it come to an end. It reads
    // a byte before checking for the end, so `offset` must be below the size.
    U8_NEXT(text.data(), offset, text.size(), character);
    return character;
}

/// The number of bytes that make up at most `units` UTF-16 units.
std::size_t ByteOffset(std::string_view text, std::size_t units)
{
    std::size_t offset = 0;
    // `next` runs ahead to learn the width, and `offset` follows once the character is known to
    // fit. For "a" and U+1F600 with two units, the "a" leaves one unit, the pair needs two, and
    // the result is 1, in front of the pair.
    for (std::size_t next = 0; next < text.size(); offset = next) {
        const std::size_t width = U16_LENGTH(NextCodePoint(text, next));
        if (width > units)
            break;
        units -= width;
    }
    return offset;
}

// Maps one code point to exactly one, so "ß" has no upper case here. The byte length can still
// change, which makes the reserved size an estimate.
std::string Mapped(std::string_view text, UChar32 (*map)(UChar32))
{
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        AppendUtf8(mapped, map(NextCodePoint(text, offset)));
    return mapped;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset)
{
    const UChar32 character = Decode(text, offset);
    return character < 0 ? REPLACEMENT_CHARACTER : character;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    // U8_APPEND_UNSAFE does not check its input. This also catches the lone surrogates that
    // U16_NEXT passes through in ToUtf8.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = REPLACEMENT_CHARACTER;
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    text.append(bytes, size);
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough for any text: up to three bytes make one unit, and four make two.
    units.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCodePoint(text, offset);
        if (U_IS_BMP(character))
            units += static_cast<char16_t>(character);
        else
            units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return units;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 character;
        U16_NEXT(text.data(), offset, text.size(), character);
        AppendUtf8(bytes, character);
    }
    return bytes;
}

std::u32string ToCodePoints(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();)
        codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints)
{
    std::string bytes;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(bytes, codePoint);
    return bytes;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        // Uses Decode and not NextCodePoint, after which a genuine U+FFFD in the text would look
        // like an error.
        if (Decode(text, offset) < 0)
            return false;
    }
    return true;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += U16_LENGTH(NextCodePoint(text, offset));
    return length;
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length)
{
    const std::size_t first = ByteOffset(text, start);
    // `start + length` would wrap around with the default length of npos, so the length is first
    // limited to the room left above `start`.
    const std::size_t end = ByteOffset(text, start + std::min(length, text.npos - start));
    // Both ends round down to a character boundary. With "a" and U+1F600, the slice (0, 2) is "a"
    // and the slice (2, 1) is the whole pair. A start past the end gives an empty text.
    return std::string(text.substr(first, end - first));
}

std::optional<std::size_t> Utf16IndexOf(std::string_view text, std::string_view part)
{
    // The search is by bytes; the units are then counted in what precedes the match. An empty
    // `part` is found at 0.
    const std::size_t offset = text.find(part);
    if (offset == text.npos)
        return std::nullopt;
    return Utf16Length(text.substr(0, offset));
}

std::string ToLower(std::string_view text)
{
    // Addresses, keys and names in the code are plain ASCII, whose lower case needs no tables.
    if (std::ranges::all_of(text, [](char character) { return static_cast<unsigned char>(character) < 0x80; })) {
        std::string lower(text);
        for (char& character : lower)
            if (character >= 'A' && character <= 'Z')
                character = static_cast<char>(character - 'A' + 'a');
        return lower;
    }
    return Mapped(text, u_tolower);
}

std::string ToUpper(std::string_view text)
{
    return Mapped(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    // Folding equates more than lower case does: the final and the ordinary Greek sigma become the
    // same letter.
    const auto fold = [](UChar32 character) { return u_foldCase(character, U_FOLD_CASE_DEFAULT); };
    return left == right || Mapped(left, fold) == Mapped(right, fold);
}

bool IsLower(char32_t character)
{
    return u_islower(character);
}

bool IsWhiteSpace(char32_t character)
{
    // Includes the no-break space, which ICU's u_isWhitespace leaves out.
    return u_isUWhiteSpace(character);
}

int Collate(std::string_view left, std::string_view right, std::string_view locale)
{
    // ICU caches the rules, so a collator is cheap to make.
    UErrorCode status = U_ZERO_ERROR;
    // The copy supplies the terminating zero that a string_view need not have. Falling back to
    // more general rules is a warning in ICU and not a failure, so an unfamiliar tag does not
    // throw by itself.
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(std::string(locale).c_str()), status));
    if (U_FAILURE(status))
        throw ArgumentError("No collation for the locale " + std::string(locale));
    return collator->compareUTF8(left, right, status);
}

} // namespace orbisk
