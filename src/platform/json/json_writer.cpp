/*
 * Writes a Json value as text, either compact or indented. Write picks the form by kind, and
 * WriteAll calls it again for each element, so the recursion is as deep as the value is nested.
 * Everything is appended to one buffer, which Text moves out at the end, so a Writer serves a
 * single call.
 */
#include "platform/json/json.h"
#include "platform/text/number_text.h"
#include "platform/text/unicode.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cmath>

namespace orbisk {
namespace {

class Writer {
public:
    explicit Writer(bool indented) : m_indented(indented) {}

    std::string Text(const Json& json) &&
    {
        Write(json);
        return std::move(m_text);
    }

private:
    static constexpr std::size_t INDENT = 4;

    void Write(const Json& json)
    {
        using enum boost::json::kind;
        switch (json.kind()) {
        case null:
            return Append("null");
        case bool_:
            return Append(json.get_bool() ? "true" : "false");
        case int64:
            return Append(std::to_string(json.get_int64()));
        case uint64:
            return Append(std::to_string(json.get_uint64()));
        case double_:
            return WriteReal(json.get_double());
        case string:
            return WriteString(json.get_string());
        case array:
            return WriteAll('[', json.get_array(), ']');
        case object:
            return WriteAll('{', json.get_object(), '}');
        }
    }

    void Write(const boost::json::key_value_pair& member)
    {
        WriteString(member.key());
        Append(m_indented ? ": " : ":");
        Write(member.value());
    }

    // Indented, [1,2] puts each number on its own line at depth 1 and the closing bracket on a
    // line at depth 0, which is why the depth drops before the last break. An empty container
    // stays [] on one line. Array elements and object members reach different overloads of Write.
    template <class Items>
    void WriteAll(char open, const Items& items, char close)
    {
        m_text += open;
        ++m_depth;
        for (const auto& item : items) {
            if (&item != items.begin())
                m_text += ',';
            BreakLine();
            Write(item);
        }
        --m_depth;
        if (!items.empty())
            BreakLine();
        m_text += close;
    }

    void WriteReal(double value)
    {
        // JSON has no form for NaN or infinity.
        if (!std::isfinite(value))
            return Append("null");
        const std::string digits = RoundTripText(value);
        Append(digits);
        // Digits such as 3 would be read back as an integer; 3.0 stays a real.
        if (digits.find_first_of(".E") == std::string::npos)
            Append(".0");
    }

    void WriteString(std::string_view text)
    {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        m_text += '"';
        // Each round copies a run of plain characters at once, then escapes the one that ended it.
        // The loop relies on NextCodePoint to move offset past that character. Non-ASCII text is
        // escaped too, so the result is pure ASCII.
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t start = offset;
            while (offset < text.size() && isPlain(text[offset]))
                ++offset;
            Append(text.substr(start, offset - start));
            if (offset < text.size())
                WriteEscaped(NextCodePoint(text, offset));
        }
        m_text += '"';
    }

    void WriteEscaped(char32_t character)
    {
        // The two tables run in parallel and must keep the same order: a newline is at index 4 of
        // SPECIAL, and LETTERS[4] is n.
        constexpr std::u32string_view SPECIAL = U"\"\\\b\f\n\r\t";
        constexpr std::string_view LETTERS = "\"\\bfnrt";
        if (const std::size_t index = SPECIAL.find(character); index != SPECIAL.npos) {
            m_text += '\\';
            m_text += LETTERS[index];
        } else if (U_IS_BMP(character)) {
            WriteUnit(character);
        } else {
            WriteUnit(U16_LEAD(character));
            WriteUnit(U16_TRAIL(character));
        }
    }

    void WriteUnit(unsigned unit)
    {
        Append("\\u");
        // Writes four digits, highest first, with leading zeros: U+00E9 gives 00E9. The shift must
        // be signed, since the loop ends when it reaches -4.
        for (int shift = 12; shift >= 0; shift -= 4)
            m_text += "0123456789ABCDEF"[(unit >> shift) & 0xF];
    }

    void BreakLine()
    {
        if (m_indented)
            m_text.append("\n").append(m_depth * INDENT, ' ');
    }

    void Append(std::string_view text) { m_text += text; }

    const bool m_indented;
    std::size_t m_depth = 0;
    std::string m_text;
};

} // namespace

std::string WriteJson(const Json& json)
{
    return Writer(false).Text(json);
}

std::string WriteIndentedJson(const Json& json)
{
    return Writer(true).Text(json);
}

} // namespace orbisk
