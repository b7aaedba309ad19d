/*
 * Finds the width and height of a PNG, JPEG or WebP picture from its header, without decoding the
 * picture. ReadPictureSize picks the format by its leading bytes, the format's reader finds the
 * two numbers through Header, and Checked turns them into a size or into nothing. An unknown
 * format and a damaged header both give nullopt.
 */
#include "core/files/picture.h"

#include <algorithm>
#include <utility>

namespace orbisk::qel3 {
namespace {

/// Reads fields of an untrusted file. Whatever lies past its end reads as zero, which no valid size is.
class Header {
public:
    // Keeps a view, not a copy: the bytes have to outlive this object.
    explicit Header(ByteView file) : m_file(file.AsText()) {}

    bool Has(std::size_t at, std::string_view text) const
    {
        // The bound is tested first because substr throws when it starts past the end.
        return at <= m_file.size() && m_file.substr(at).starts_with(text);
    }

    bool Reaches(std::size_t end) const { return end <= m_file.size(); }
    std::uint32_t Byte(std::size_t at) const { return at < m_file.size() ? static_cast<std::uint8_t>(m_file[at]) : 0; }

    std::uint32_t BigEndian(std::size_t at, std::size_t length) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i)
            value = value << 8 | Byte(at + i);
        // A field cut off by the end gives zero as a whole, not the part that was read.
        return Reaches(at + length) ? value : 0;
    }

    std::uint32_t LittleEndian(std::size_t at, std::size_t length) const
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i)
            value |= Byte(at + i) << 8 * i;
        return Reaches(at + length) ? value : 0;
    }

private:
    std::string_view m_file;
};

std::optional<PictureSize> Checked(std::uint32_t width, std::uint32_t height)
{
    // The upper bound keeps the casts below exact: 2147483648 would not fit an int.
    if (std::min(width, height) == 0 || !std::in_range<int>(std::max(width, height)))
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> JpegSize(const Header& file)
{
    constexpr std::uint32_t MARKER = 0xFF;
    // Starts behind the two opening bytes. Each step moves on by at least one, and past the end
    // Byte gives zero, so the loop ends on any input.
    for (std::size_t at = 2; file.Byte(at) == MARKER;) {
        const std::uint32_t kind = file.Byte(at + 1);
        // The frame headers are C0 to CF, except for three tables that share the range.
        if ((kind & 0xF0) == 0xC0 && kind != 0xC4 && kind != 0xC8 && kind != 0xCC)
            return Checked(file.BigEndian(at + 7, 2), file.BigEndian(at + 5, 2));
        const bool isPadding = kind == MARKER;
        // The length counts its own two bytes but not the marker's two: from 2, a length of 16
        // leads to 20.
        at += isPadding ? 1 : 2 + file.BigEndian(at + 2, 2);
    }
    return std::nullopt;
}

std::optional<PictureSize> WebPSize(const Header& file)
{
    constexpr std::uint32_t SIZE_BITS = 0x3FFF;
    if (file.Has(12, "VP8 ") && file.Has(23, "\x9D\x01\x2A")) // lossy
        return Checked(file.LittleEndian(26, 2) & SIZE_BITS, file.LittleEndian(28, 2) & SIZE_BITS);
    // The sizes are stored less one, so a cut-off field read as zero would pass for 1 by 1;
    // Reaches rules that out.
    if (file.Has(12, "VP8L") && file.Has(20, "\x2F") && file.Reaches(25)) { // lossless
        // For 100 by 50 the bits are 99 + (49 << 14) = 802915; the mask gives 99, the shift 49,
        // and one is added to each.
        const std::uint32_t bits = file.LittleEndian(21, 4);
        return Checked((bits & SIZE_BITS) + 1, (bits >> 14 & SIZE_BITS) + 1);
    }
    if (file.Has(12, "VP8X") && file.Reaches(30)) // extended
        return Checked(file.LittleEndian(24, 3) + 1, file.LittleEndian(27, 3) + 1);
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(ByteView bytes)
{
    const Header file(bytes);
    if (file.Has(0, "\x89PNG\r\n\x1A\n") && file.Has(12, "IHDR"))
        return Checked(file.BigEndian(16, 4), file.BigEndian(20, 4));
    if (file.Has(0, "\xFF\xD8"))
        return JpegSize(file);
    // RIFF also opens other formats, such as WAV, so the second tag decides.
    if (file.Has(0, "RIFF") && file.Has(8, "WEBP"))
        return WebPSize(file);
    return std::nullopt;
}

} // namespace orbisk::qel3
