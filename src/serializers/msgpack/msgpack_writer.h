#pragma once

#include "platform/crypto/bytes.h"
#include "platform/time/date_time.h"

#include <cstdint>
#include <string_view>

namespace orbisk::qel3v {

/// Appends MessagePack to a buffer, each value in its smallest form.
class MsgPackWriter {
public:
    void WriteNil();
    void WriteBoolean(bool value);
    void WriteInt64(std::int64_t value);
    /// Always the five-byte form (0xD2 and four bytes), for numbers that a reader expects at a fixed size.
    void WriteInt32Fixed(std::int32_t value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBinary(ByteView bytes);
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);
    void WriteExtensionHeader(std::int8_t type, std::uint32_t length);
    /// The timestamp extension (-1) in the smallest of its three forms. A local time is converted to UTC first; any
    /// other reading is taken to be UTC.
    void WriteDateTime(const DateTime& value);
    /// Bytes that are already MessagePack.
    void WriteRaw(ByteView bytes);

    ByteView Buffer() const { return {m_bytes.data(), m_used}; }
    std::size_t Size() const { return m_used; }
    Bytes Release();

private:
    char* Reserve(std::size_t count);
    void Commit(const char* end);

    Bytes m_bytes;
    std::size_t m_used = 0;
};

} // namespace orbisk::qel3v
