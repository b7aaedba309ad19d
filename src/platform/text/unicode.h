#pragma once

// Unicode on UTF-8 text. A malformed sequence counts as one U+FFFD.

#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
void AppendUtf8(std::string& text, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

/// Decodes the character at byte `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

/// The length in UTF-16 units, which is how the service counts.
std::size_t Utf16Length(std::string_view text);

/// `start` and `length` are UTF-16 units, and are clamped to the text. A surrogate pair is never cut: it goes with
/// its second half, so that consecutive slices add up to the whole text.
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length = std::string::npos);

/// The position of `part` in UTF-16 units.
std::optional<std::size_t> Utf16IndexOf(std::string_view text, std::string_view part);

/// Character by character, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

bool IsLower(char32_t character);
bool IsWhiteSpace(char32_t character);

/// Dictionary order: negative, zero or positive. `locale` is a tag such as "uk"; empty is the language-neutral order.
int Collate(std::string_view left, std::string_view right, std::string_view locale = {});

} // namespace orbisk
