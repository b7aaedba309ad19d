#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text helpers for labels and layout. Lengths count code points, not bytes.

namespace orbisk {

/// Cuts `text` at every character of `splitChars`. A white-space separator becomes an item of its own; any other stays
/// at the end of the piece before it. What follows the last separator is the last item, possibly empty.
std::vector<std::string> Explode(std::string_view text, std::string_view splitChars);

/// Breaks `text` into lines of at most `width` characters at the separators, hyphenating longer words.
/// Throws `std::invalid_argument` below a width of 2, where a hyphenated piece could never shrink.
std::string WordWrap(std::string_view text, int width, std::string_view splitChars = " ");

/// "HTTPServerError" -> "HTTP Server Error": a blank before each capital that starts a word.
std::string SplitCamelCase(std::string_view text);

/// The longest run that two sequences share: its length and where it starts in each. (0, 1, 1) when they share
/// nothing, and (0, 0, 0) when one of them is empty.
struct CommonRun {
    std::size_t length = 0;
    std::size_t startInA = 0;
    std::size_t startInB = 0;

    bool operator==(const CommonRun&) const = default;
};

template <class T>
CommonRun LongestCommonSubsequence(const std::vector<T>& a, const std::vector<T>& b)
{
    if (a.empty() || b.empty())
        return {};
    std::vector<std::size_t> previous(b.size()), current(b.size());
    CommonRun best{0, 1, 1};
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            current[j] = !(a[i] == b[j]) ? 0 : (i == 0 || j == 0) ? 1 : previous[j - 1] + 1;
            if (current[j] > best.length)
                best = {current[j], i - current[j] + 1, j - current[j] + 1};
        }
        std::swap(previous, current);
    }
    return best;
}

CommonRun LongestCommonSubsequence(std::string_view a, std::string_view b);

} // namespace orbisk
