#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk::qel3v {

/// Reads JSON text token by token, without building a document, so that a formatter can fill its object directly,
/// skip what it does not know, and take a value's text as it stands.
///
/// Every malformed input throws FormatError naming the byte offset; nesting beyond `maxDepth` throws too, so that
/// hostile input costs bounded stack and memory. Names and strings come out unescaped.
class JsonReader {
public:
    explicit JsonReader(std::string_view text, std::size_t maxDepth = 128);

    /// Consumes a null and says so; anything else stays.
    bool ReadIsNull();
    void ReadIsBeginObjectWithVerify();
    /// True at the closing brace, which it consumes; otherwise consumes the comma before every member but the first.
    bool ReadIsEndObjectWithSkipValueSeparator(int& count);
    void ReadIsBeginArrayWithVerify();
    bool ReadIsEndArrayWithSkipValueSeparator(int& count);
    /// The member's name and its colon. The view is valid until the next read.
    std::string_view ReadPropertyNameSegmentRaw();

    bool ReadBoolean();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    double ReadDouble();
    /// Null gives nothing.
    std::optional<std::string> ReadString();
    /// A string's content, unescaped. The view is valid until the next read.
    std::string_view ReadStringSegment();

    /// The whole next value, exactly as it stands in the text.
    std::string_view ReadNextBlockSegment();
    void ReadNextBlock() { ReadNextBlockSegment(); }

    /// Only white space may follow.
    void ReadEnd();

    std::size_t Offset() const { return m_offset; }

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    char Peek();
    void Expect(char c, std::string_view what);
    std::string_view NumberText();
    void Enter();
    void SkipString();

    std::string_view m_text;
    std::size_t m_offset = 0;
    std::size_t m_depth = 0;
    std::size_t m_maxDepth;
    std::string m_scratch;
};

} // namespace orbisk::qel3v
