#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

using Bytes = std::vector<std::uint8_t>;

/// Borrowed binary input. Text converts to it too, as its UTF-8 bytes.
class ByteView : public std::span<const std::uint8_t> {
public:
    using span::span;
    ByteView(std::span<const std::uint8_t> bytes) : span(bytes) {}
    ByteView(std::string_view text) : span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) {}
    ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
    ByteView(const char* text) : ByteView(std::string_view(text)) {}

    std::string_view AsText() const { return {reinterpret_cast<const char*>(data()), size()}; }
};

inline Bytes ToBytes(ByteView bytes)
{
    return {bytes.begin(), bytes.end()};
}

inline std::string BytesToString(ByteView bytes)
{
    return std::string(bytes.AsText());
}

/// Lower case.
std::string ToHex(ByteView bytes);
/// Either case. FromHex throws FormatError.
Bytes FromHex(std::string_view text);
std::optional<Bytes> TryFromHex(std::string_view text);

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
/// Skips white space and requires the padding. FromBase64 throws FormatError.
Bytes FromBase64(std::string_view text);
std::optional<Bytes> TryFromBase64(std::string_view text);

} // namespace orbisk
