#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk::qel3v {

/// Appends compact JSON to a text. It writes what it is told: the formatters keep the structure right.
/// Reals are written so that they read back as the same value; NaN and the infinities, which JSON lacks, as null.
class JsonWriter {
public:
    void WriteRaw(std::string_view bytes) { m_text += bytes; }
    void WriteRaw(char byte) { m_text += byte; }
    void WriteNull() { m_text += "null"; }
    void WriteBoolean(bool value) { m_text += value ? "true" : "false"; }
    void WriteEndObject() { m_text += '}'; }
    void WriteBeginArray() { m_text += '['; }
    void WriteEndArray() { m_text += ']'; }
    void WriteValueSeparator() { m_text += ','; }
    void WriteInt64(std::int64_t value);
    void WriteDouble(double value);
    /// UTF-8 in, UTF-8 out; quotes, backslashes and control characters escaped, a malformed sequence as U+FFFD.
    void WriteString(std::string_view text);

    const std::string& Text() const { return m_text; }
    std::string Release() { return std::move(m_text); }

private:
    std::string m_text;
};

/// `text` in quotes with the escapes of WriteString.
std::string QuotedJson(std::string_view text);

} // namespace orbisk::qel3v
