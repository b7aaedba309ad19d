/*
 * Walks a JSON text with a single offset, m_offset, that the read methods share and move forward.
 * Most of them call Peek first, which skips white space, then check the token and step past it, or
 * call Fail, which throws with the current offset. Opening a bracket raises m_depth through Enter
 * and the matching close lowers it, whether a formatter reads the block or ReadNextBlockSegment
 * passes over it. Strings without escapes are returned as views into the source text; others are
 * built in m_scratch, which the next such string overwrites. The source text must outlive the
 * reader.
 */
#include "serializers/json/json_reader.h"

#include "platform/errors.h"
#include "platform/text/unicode.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace orbisk::qel3v {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which the caller tests before adding
// it up.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

JsonReader::JsonReader(std::string_view text, std::size_t maxDepth) : m_text(text), m_maxDepth(maxDepth)
{
    // A UTF-8 byte order mark is stepped over, not cut off, so reported offsets still count from
    // the start of the whole text.
    if (m_text.starts_with("\xEF\xBB\xBF"))
        m_offset = 3;
}

// Does not return, which is why value-returning methods can end with a call to it. It reports
// m_offset as it stands, so callers that have read too far move it back first.
void JsonReader::Fail(std::string_view expected) const
{
    if (m_offset >= m_text.size())
        throw FormatError(fmt::format("Invalid JSON: expected {} but the text ends at byte {}", expected, m_offset));
    throw FormatError(fmt::format("Invalid JSON: expected {} at byte {}", expected, m_offset));
}

// Moves past white space but not past the character that it returns. At the end it gives a zero
// character, which matches no JSON token, so callers need no separate end test before comparing.
char JsonReader::Peek()
{
    while (m_offset < m_text.size() && IsSpace(m_text[m_offset]))
        ++m_offset;
    return m_offset < m_text.size() ? m_text[m_offset] : '\0';
}

void JsonReader::Expect(char c, std::string_view what)
{
    if (Peek() != c)
        Fail(what);
    ++m_offset;
}

void JsonReader::Enter()
{
    // Counts the bracket just consumed. With a limit of 128, the 128th open level passes and the
    // 129th throws.
    if (++m_depth > m_maxDepth)
        throw FormatError(fmt::format("Invalid JSON: nested deeper than {} at byte {}", m_maxDepth, m_offset));
}

bool JsonReader::ReadIsNull()
{
    if (Peek() != 'n')
        return false;
    // No other JSON token begins with n, so anything but the full word is malformed rather than
    // some other value.
    if (m_text.substr(m_offset, 4) != "null")
        Fail("null");
    m_offset += 4;
    return true;
}

void JsonReader::ReadIsBeginObjectWithVerify()
{
    Expect('{', "an object");
    Enter();
}

bool JsonReader::ReadIsEndObjectWithSkipValueSeparator(int& count)
{
    if (Peek() == '}') {
        ++m_offset;
        --m_depth;
        return true;
    }
    // The counter belongs to the caller, starts at 0 and goes up once per member. Keeping it
    // outside the reader lets nested objects each have their own.
    if (count++ > 0)
        Expect(',', "a comma or the end of the object");
    return false;
}

void JsonReader::ReadIsBeginArrayWithVerify()
{
    Expect('[', "an array");
    Enter();
}

bool JsonReader::ReadIsEndArrayWithSkipValueSeparator(int& count)
{
    if (Peek() == ']') {
        ++m_offset;
        --m_depth;
        return true;
    }
    if (count++ > 0)
        Expect(',', "a comma or the end of the array");
    return false;
}

// Looking for the colon only skips white space and leaves m_scratch alone, so a name that was
// unescaped there is still intact on return.
std::string_view JsonReader::ReadPropertyNameSegmentRaw()
{
    if (Peek() != '"')
        Fail("a member name");
    const std::string_view name = ReadStringSegment();
    if (Peek() != ':')
        Fail("a colon");
    ++m_offset;
    return name;
}

bool JsonReader::ReadBoolean()
{
    Peek();
    if (m_text.substr(m_offset, 4) == "true")
        return m_offset += 4, true;
    if (m_text.substr(m_offset, 5) == "false")
        return m_offset += 5, false;
    Fail("true or false");
}

// Checks the JSON number grammar and returns the matched text without converting it. So -0.5e+3
// passes whole, while 01, .5 and 1. fail.
std::string_view JsonReader::NumberText()
{
    Peek();
    const std::size_t start = m_offset;
    const auto digits = [&] {
        const std::size_t from = m_offset;
        while (m_offset < m_text.size() && m_text[m_offset] >= '0' && m_text[m_offset] <= '9')
            ++m_offset;
        return m_offset - from;
    };
    const auto at = [&](std::string_view characters) {
        return m_offset < m_text.size() && characters.find(m_text[m_offset]) != std::string_view::npos;
    };
    if (at("-"))
        ++m_offset;
    const std::size_t integral = m_offset;
    // A leading zero may only stand alone: 0 has one digit and passes, 01 has two and fails. The
    // digit count is tested first, so m_text is not indexed when no digit follows.
    if (digits() == 0 || (m_text[integral] == '0' && m_offset - integral > 1)) {
        m_offset = start;
        Fail("a number");
    }
    if (at(".")) {
        ++m_offset;
        if (digits() == 0)
            Fail("a digit");
    }
    if (at("eE")) {
        ++m_offset;
        if (at("+-"))
            ++m_offset;
        if (digits() == 0)
            Fail("a digit");
    }
    return m_text.substr(start, m_offset - start);
}

std::int32_t JsonReader::ReadInt32()
{
    const std::size_t start = m_offset;
    const std::int64_t value = ReadInt64();
    // Reading at 64 bits first lets a value such as 3000000000 be parsed and then refused, not cut
    // down to 32 bits.
    if (value < INT32_MIN || value > INT32_MAX) {
        m_offset = start;
        Fail("a 32-bit integer");
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t JsonReader::ReadInt64()
{
    Peek();
    const std::size_t start = m_offset;
    const std::string_view text = NumberText();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Two cases end here: a value beyond 64 bits sets the error, and a fraction or exponent stops
    // the conversion early. For 1.5 it stops at the point, one character in, so end falls short of
    // the text.
    if (error != std::errc() || end != text.data() + text.size()) {
        m_offset = start;
        Fail("an integer");
    }
    return value;
}

double JsonReader::ReadDouble()
{
    Peek();
    const std::size_t start = m_offset;
    const std::string_view text = NumberText();
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        m_offset = start;
        Fail("a number that a double can hold");
    }
    return value;
}

std::optional<std::string> JsonReader::ReadString()
{
    if (ReadIsNull())
        return std::nullopt;
    return std::string(ReadStringSegment());
}

// Runs in two stages. The first scans for the closing quote and returns a view without copying; an
// escape stops it, and the second carries on from there in m_scratch.
std::string_view JsonReader::ReadStringSegment()
{
    if (Peek() != '"')
        Fail("a string");
    const std::size_t start = ++m_offset;
    // The common case has no escape: hand out the text itself.
    while (m_offset < m_text.size()) {
        const auto c = static_cast<unsigned char>(m_text[m_offset]);
        // The length is taken before the increment, so the view leaves out the closing quote while
        // the offset moves past it.
        if (c == '"')
            return m_text.substr(start, m_offset++ - start);
        if (c == '\\' || c < 0x20)
            break;
        ++m_offset;
    }
    // Keeps what was already scanned: for ab\ncd the buffer starts as ab, and the loop goes on at
    // the backslash.
    m_scratch.assign(m_text, start, m_offset - start);
    while (true) {
        if (m_offset >= m_text.size())
            Fail("the end of the string");
        const char c = m_text[m_offset];
        if (c == '"') {
            ++m_offset;
            return m_scratch;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            Fail("an escaped control character");
        if (c != '\\') {
            m_scratch += c;
            ++m_offset;
            continue;
        }
        if (++m_offset >= m_text.size())
            Fail("an escape");
        const char escape = m_text[m_offset++];
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            m_scratch += escape;
            break;
        case 'b':
            m_scratch += '\b';
            break;
        case 'f':
            m_scratch += '\f';
            break;
        case 'n':
            m_scratch += '\n';
            break;
        case 'r':
            m_scratch += '\r';
            break;
        case 't':
            m_scratch += '\t';
            break;
        case 'u': {
            const auto unit = [&] {
                if (m_offset + 4 > m_text.size())
                    Fail("four hex digits");
                int value = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexValue(m_text[m_offset++]);
                    if (digit < 0)
                        Fail("four hex digits");
                    value = value * 16 + digit;
                }
                return static_cast<char32_t>(value);
            };
            char32_t codePoint = unit();
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF && m_text.substr(m_offset, 2) == "\\u") {
                // If the second escape is no low surrogate, the offset returns here so that the
                // main loop reads that escape as a character of its own.
                const std::size_t back = m_offset;
                m_offset += 2;
                const char32_t low = unit();
                if (low >= 0xDC00 && low <= 0xDFFF)
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                else
                    m_offset = back;
            }
            // A surrogate left without its partner has no UTF-8 form, so the replacement character
            // takes its place.
            if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
                codePoint = U'\uFFFD';
            AppendUtf8(m_scratch, codePoint);
            break;
        }
        default:
            // Steps back so that the error names the unknown escape character, not the byte after
            // it.
            --m_offset;
            Fail("a valid escape");
        }
    }
}

// Expects the offset on the opening quote. Nothing is unescaped; the byte after a backslash is
// passed over so that \" does not end the string.
void JsonReader::SkipString()
{
    ++m_offset;
    while (m_offset < m_text.size()) {
        const auto c = static_cast<unsigned char>(m_text[m_offset++]);
        if (c == '"')
            return;
        if (c < 0x20) {
            --m_offset;
            Fail("an escaped control character");
        }
        if (c == '\\') {
            if (m_offset >= m_text.size())
                break;
            ++m_offset;
        }
    }
    Fail("the end of the string");
}

// Returns a view into the source text, so m_scratch does not affect it. The loop alternates
// between expecting a value and expecting a comma or close. For {"a":[1,2]} it stacks } and reads
// the name, stacks ], takes 1, the comma and 2, then pops both and stops.
std::string_view JsonReader::ReadNextBlockSegment()
{
    // White space before the value is skipped first, so the returned block starts at its first
    // real character.
    Peek();
    const std::size_t start = m_offset;
    // Iterative, with the open brackets on a stack that the depth limit bounds.
    std::vector<char> open;
    bool expectValue = true;
    do {
        const char c = Peek();
        if (expectValue) {
            switch (c) {
            case '{':
            case '[':
                ++m_offset;
                Enter();
                open.push_back(c == '{' ? '}' : ']');
                // An empty object or array closes at once. Without this test, } would be taken for
                // a missing name and ] for a bad number.
                if (Peek() == open.back()) {
                    ++m_offset;
                    --m_depth;
                    open.pop_back();
                    expectValue = false;
                    continue;
                }
                if (c == '{') {
                    if (Peek() != '"')
                        Fail("a member name");
                    SkipString();
                    Expect(':', "a colon");
                }
                // Leaves expectValue true: an opened array wants its first item next, and an
                // opened object has just passed a name and colon.
                continue;
            case '"':
                SkipString();
                break;
            case 't':
            case 'f':
                ReadBoolean();
                break;
            case 'n':
                if (!ReadIsNull())
                    Fail("a value");
                break;
            default:
                NumberText();
            }
            expectValue = false;
            continue;
        }
        if (open.empty())
            break;
        if (c == open.back()) {
            ++m_offset;
            --m_depth;
            open.pop_back();
            continue;
        }
        Expect(',', "a comma or the end of the block");
        if (open.back() == '}') {
            if (Peek() != '"')
                Fail("a member name");
            SkipString();
            Expect(':', "a colon");
        }
        // After a comma a value must follow, so [1,] fails when the closing bracket reaches the
        // number case.
        expectValue = true;
    } while (!open.empty() || expectValue);
    return m_text.substr(start, m_offset - start);
}

void JsonReader::ReadEnd()
{
    // Peek gives a zero character both at the end and for a real zero byte in the text; the offset
    // test tells them apart.
    if (Peek() != '\0' || m_offset < m_text.size())
        Fail("the end of the text");
}

} // namespace orbisk::qel3v
