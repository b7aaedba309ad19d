/*
 * Splits, trims, replaces and escapes UTF-8 text, copying the results into new strings. The
 * splitting functions share one loop and differ in how they find the next separator. The trims
 * without a character list decode code points to recognise Unicode white space, while those with a
 * list compare bytes. Replace is built from Split and Join.
 */
#include "platform/text/strings.h"

#include "platform/text/unicode.h"

#include <algorithm>

namespace orbisk {
namespace {

// `find` receives the text still to be split and returns a position within it, or npos.
template <class FindSeparator>
std::vector<std::string> SplitWith(std::string_view text, std::size_t separatorSize, SplitOptions options,
                                   FindSeparator find)
{
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at position 0 each time and the loop would not
        // advance, so the text stays in one piece.
        const std::size_t end = separatorSize == 0 ? text.npos : find(text);
        if (const std::string_view piece = text.substr(0, end); !piece.empty() || options == SplitOptions::KeepEmpty)
            pieces.emplace_back(piece);
        // Tested after the piece is stored, so "a," gives "a" and an empty last piece.
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

/// The white space of ASCII is the tab, the line breaks, the vertical tab, the form feed and the space.
bool IsAsciiOtherThanSpace(char character)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII.
    return static_cast<unsigned char>(character) < 0x80 && character != ' ' && (character < '\t' || character > '\r');
}

std::string_view WithoutLeadingSpace(std::string_view text)
{
    // NextCodePoint moves `size` past the character it reads, which makes it that character's
    // width. It must be zero again before the next one.
    for (std::size_t size = 0; !text.empty() && IsWhiteSpace(NextCodePoint(text, size)); size = 0)
        text.remove_prefix(size);
    return text;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options)
{
    return SplitWith(text, separator.size(), options, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options)
{
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions options)
{
    // The search compares single bytes and skips one, so a separator of several bytes would cut
    // characters apart.
    return SplitWith(text, 1, options, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Trim(std::string_view text)
{
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimStart(std::string_view text)
{
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text)
{
    // Most texts end in a plain character, which is a code point of its own however malformed the rest is.
    if (const char last = text.empty() ? ' ' : text.back(); IsAsciiOtherThanSpace(last))
        return std::string(text);
    // White space can take several bytes, so the text is decoded from the front and `end` follows
    // the last other character. For "a b " it moves to 1, then to 3. Nothing but white space
    // leaves it at 0.
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, offset)))
            end = offset;
    }
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text, std::string_view characters)
{
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters)
{
    // If nothing remains the search gives npos, which the minimum turns into the text's length and
    // so an empty result.
    return std::string(text.substr(std::min(text.size(), text.find_first_not_of(characters))));
}

std::string TrimEnd(std::string_view text, std::string_view characters)
{
    const std::size_t last = text.find_last_not_of(characters);
    return std::string(text.substr(0, last == text.npos ? 0 : last + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // Relies on Split keeping empty pieces: "a,,b" needs the one in the middle to become "a;;b".
    // An empty `from` gives a single piece, which is the text unchanged.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the source, so the ampersands of entities already written are not escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool IsBlank(std::string_view text)
{
    return WithoutLeadingSpace(text).empty();
}

} // namespace orbisk
