/*
 * Appends numbers and strings to m_text in JSON form. Strings are copied in runs, stopping only at
 * bytes that need an escape or a UTF-8 check.
 */
#include "serializers/json/json_writer.h"

#include "platform/text/number_text.h"
#include "platform/text/unicode.h"

#include <charconv>
#include <cmath>

namespace orbisk::qel3v {

void JsonWriter::WriteInt64(std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_text.append(digits, end);
}

void JsonWriter::WriteDouble(double value)
{
    if (!std::isfinite(value))
        return WriteNull();
    const std::string digits = RoundTripText(value);
    m_text += digits;
    // Keeps a real recognizable as one: digits of 3 are written as 3.0, while 2.5 stays unchanged.
    if (digits.find_first_of(".E") == std::string::npos)
        m_text += ".0";
}

void JsonWriter::WriteString(std::string_view text)
{
    m_text += '"';
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        while (offset < text.size()) {
            const auto c = static_cast<unsigned char>(text[offset]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80)
                break;
            ++offset;
        }
        m_text.append(text, start, offset - start);
        if (offset == text.size())
            break;
        const auto c = static_cast<unsigned char>(text[offset]);
        if (c >= 0x80) {
            const std::size_t from = offset;
            const char32_t codePoint = NextCodePoint(text, offset);
            // U+FFFD can be the decoder's mark for bad bytes or a character really present in the
            // input. Only the latter has the bytes EF BF BD, and it is copied as it stands.
            if (codePoint == U'\uFFFD' && text.substr(from, offset - from) != "\xEF\xBF\xBD")
                m_text += "\\uFFFD";
            else
                m_text.append(text, from, offset - from);
            continue;
        }
        ++offset;
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\r':
            m_text += "\\r";
            break;
        case '\t':
            m_text += "\\t";
            break;
        case '\b':
            m_text += "\\b";
            break;
        case '\f':
            m_text += "\\f";
            break;
        default:
            m_text += "\\u00";
            m_text += "0123456789ABCDEF"[c >> 4];
            m_text += "0123456789ABCDEF"[c & 0xF];
        }
    }
    m_text += '"';
}

std::string QuotedJson(std::string_view text)
{
    JsonWriter writer;
    writer.WriteString(text);
    return writer.Release();
}

} // namespace orbisk::qel3v
