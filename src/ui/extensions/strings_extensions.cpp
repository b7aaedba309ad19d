/*
 * Cuts, wraps and splits label text by code point, so that no multi-byte character is cut in half
 * or counted twice. Text comes in as UTF-8, is decoded with `ToCodePoints`, edited as
 * `std::u32string` and encoded again on return. `WordWrap` builds on `Explode`, whose items keep
 * their separators, so that joining them needs nothing put back. The functions share no state.
 */
#include "ui/extensions/strings_extensions.h"

#include "platform/text/unicode.h"

#include <stdexcept>

namespace orbisk {
namespace {

bool IsOneOf(char32_t character, const std::u32string& characters)
{
    return characters.find(character) != std::u32string::npos;
}

std::u32string TrimStart(std::u32string text)
{
    std::size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start]))
        ++start;
    return text.substr(start);
}

} // namespace

std::vector<std::string> Explode(std::string_view text, std::string_view splitChars)
{
    const std::u32string separators = ToCodePoints(splitChars);
    std::vector<std::string> items;
    std::u32string piece;
    // "a b,c" cut at " ," gives "a", " ", "b," and "c". Two blanks in a row leave an empty item
    // between them.
    for (const char32_t character : ToCodePoints(text)) {
        if (!IsOneOf(character, separators)) {
            piece += character;
        } else if (IsWhiteSpace(character)) {
            items.push_back(ToUtf8(piece));
            items.push_back(ToUtf8(std::u32string(1, character)));
            piece.clear();
        } else {
            piece += character;
            items.push_back(ToUtf8(piece));
            piece.clear();
        }
    }
    items.push_back(ToUtf8(piece));
    return items;
}

std::string WordWrap(std::string_view text, int width, std::string_view splitChars)
{
    if (width < 2)
        throw std::invalid_argument("A text cannot be wrapped narrower than two characters");
    const auto limit = static_cast<std::size_t>(width);
    std::u32string wrapped;
    std::size_t lineLength = 0;
    for (const std::string& piece : Explode(text, splitChars)) {
        std::u32string item = ToCodePoints(piece);
        if (item.size() + lineLength > limit) {
            // An item too long for an empty line gets no break before it, which would leave a
            // blank line above.
            if (lineLength > 0) {
                wrapped += U'\n';
                lineLength = 0;
            }
            // The hyphen takes one place of the line: at width 5, "abcdefgh" becomes "abcd-" and
            // "efgh".
            while (item.size() > limit) {
                wrapped += item.substr(0, limit - 1) + U"-\n";
                item.erase(0, limit - 1);
            }
            // The blank that caused the break vanishes here: "hello world" at width 5 gives
            // "hello" and "world".
            item = TrimStart(std::move(item));
        }
        wrapped += item;
        lineLength += item.size();
    }
    return ToUtf8(wrapped);
}

std::string SplitCamelCase(std::string_view text)
{
    // Two passes, each over matches that do not overlap: first "(\P{Ll})(\P{Ll}\p{Ll})", then "(\p{Ll})(\P{Ll})".
    const std::u32string source = ToCodePoints(text);
    std::u32string first;
    for (std::size_t i = 0; i < source.size();) {
        // Splits a run of capitals before its last one: "P", "S", "e" in "HTTPServer" becomes "P
        // Se".
        if (i + 2 < source.size() && !IsLower(source[i]) && !IsLower(source[i + 1]) && IsLower(source[i + 2])) {
            first += source.substr(i, 1) + U" " + source.substr(i + 1, 2);
            i += 3;
        } else {
            first += source[i++];
        }
    }
    std::u32string second;
    for (std::size_t i = 0; i < first.size();) {
        // Whatever is not lower case counts as a capital, digits too: "Level2" becomes "Level 2".
        if (i + 1 < first.size() && IsLower(first[i]) && !IsLower(first[i + 1])) {
            second += first.substr(i, 1) + U" " + first.substr(i + 1, 1);
            i += 2;
        } else {
            second += first[i++];
        }
    }
    return ToUtf8(second);
}

CommonRun LongestCommonSubsequence(std::string_view a, std::string_view b)
{
    const std::u32string left = ToCodePoints(a);
    const std::u32string right = ToCodePoints(b);
    // Vectors pick the template; passing views again would call this overload without end.
    return LongestCommonSubsequence(std::vector<char32_t>(left.begin(), left.end()),
                                    std::vector<char32_t>(right.begin(), right.end()));
}

} // namespace orbisk
