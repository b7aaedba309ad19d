#pragma once

#include "platform/crypto/bytes.h"
#include "platform/time/date_time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbisk::qel3v {

enum class MsgPackType { Nil, Boolean, Integer, Float, String, Binary, Array, Map, Extension };

struct ExtensionHeader {
    std::int8_t type = 0;
    std::uint32_t length = 0;
};

/// Reads MessagePack from borrowed bytes, checking every length against what is left, so that truncated or hostile
/// input throws FormatError instead of reading past the end or reserving memory that the input cannot fill.
class MsgPackReader {
public:
    explicit MsgPackReader(ByteView bytes) : m_bytes(bytes) {}

    MsgPackType NextType() const;
    bool End() const { return m_offset == m_bytes.size(); }
    std::size_t Consumed() const { return m_offset; }
    ByteView Rest() const { return m_bytes.subspan(m_offset); }

    /// Consumes a nil and says so.
    bool TryReadNil();
    bool ReadBoolean();
    std::int64_t ReadInt64();
    std::int32_t ReadInt32();
    /// Either float form, or an integer.
    double ReadDouble();
    /// Nil gives nothing.
    std::optional<std::string> ReadString();
    /// A string's bytes, valid as long as the input.
    std::string_view ReadStringSegment();
    std::optional<Bytes> ReadBinary();
    ByteView ReadBinarySegment();
    /// A count that the rest of the input can hold: at least one byte per element, two per map entry.
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    ExtensionHeader ReadExtensionHeader();
    /// The timestamp extension (-1), as UTC.
    DateTime ReadDateTime();
    ByteView ReadRaw(std::size_t count);
    /// Skips one whole value, however deep, without recursion.
    void Skip();

    /// Counts one level of nesting against `limit`.
    void Enter(std::size_t limit);
    void Leave() { --m_depth; }

    [[noreturn]] void Fail(std::string_view what) const;

private:
    unsigned char Peek() const;
    std::uint64_t Load(std::size_t size);
    void Need(std::uint64_t count) const;

    ByteView m_bytes;
    std::size_t m_offset = 0;
    std::size_t m_depth = 0;
};

} // namespace orbisk::qel3v
