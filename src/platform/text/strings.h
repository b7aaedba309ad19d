#pragma once

// Everyday operations on UTF-8 text. All comparisons here are by bytes; see unicode.h for case and collation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// An empty text gives one empty piece, unless empty pieces are removed.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::KeepEmpty);
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::KeepEmpty);
/// Splits at each of the ASCII characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::KeepEmpty);

/// Joins what `toText` makes of each item.
template <class Range, class Projection>
std::string Join(const Range& items, std::string_view separator, Projection toText)
{
    std::string joined;
    std::string_view pending;
    for (const auto& item : items) {
        joined += pending;
        joined += toText(item);
        pending = separator;
    }
    return joined;
}

template <class Range>
std::string Join(const Range& texts, std::string_view separator)
{
    return Join(texts, separator, [](std::string_view text) { return text; });
}

/// These remove Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// These remove any of the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Replaces every occurrence. An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);

/// Text that HTML shows as it stands, in an element or in a quoted attribute.
std::string EscapeHtml(std::string_view text);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

inline bool IsNullOrEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace orbisk
