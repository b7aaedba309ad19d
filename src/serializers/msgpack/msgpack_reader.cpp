#include "serializers/msgpack/msgpack_reader.h"

#include "platform/errors.h"

#include <msgpuck.h>

#include <fmt/format.h>

#include <limits>

namespace orbisk::qel3v {
namespace {

constexpr unsigned char NEVER_USED = 0xC1;
constexpr std::int8_t TIMESTAMP = -1;

} // namespace

void MsgPackReader::Fail(std::string_view what) const
{
    throw FormatError(fmt::format("Invalid MessagePack at byte {}: {}", m_offset, what));
}

unsigned char MsgPackReader::Peek() const
{
    if (m_offset >= m_bytes.size())
        Fail("the data ends too early");
    return m_bytes[m_offset];
}

void MsgPackReader::Need(std::uint64_t count) const
{
    if (count > m_bytes.size() - m_offset)
        Fail("the data ends too early");
}

std::uint64_t MsgPackReader::Load(std::size_t size)
{
    Need(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | m_bytes[m_offset++];
    return value;
}

MsgPackType MsgPackReader::NextType() const
{
    const unsigned char first = Peek();
    if (first == NEVER_USED)
        Fail("0xC1 is not a value");
    switch (mp_typeof(static_cast<char>(first))) {
    case MP_NIL:
        return MsgPackType::Nil;
    case MP_BOOL:
        return MsgPackType::Boolean;
    case MP_UINT:
    case MP_INT:
        return MsgPackType::Integer;
    case MP_FLOAT:
    case MP_DOUBLE:
        return MsgPackType::Float;
    case MP_STR:
        return MsgPackType::String;
    case MP_BIN:
        return MsgPackType::Binary;
    case MP_ARRAY:
        return MsgPackType::Array;
    case MP_MAP:
        return MsgPackType::Map;
    default:
        return MsgPackType::Extension;
    }
}

bool MsgPackReader::TryReadNil()
{
    if (Peek() != 0xC0)
        return false;
    ++m_offset;
    return true;
}

bool MsgPackReader::ReadBoolean()
{
    if (NextType() != MsgPackType::Boolean)
        Fail("expected a boolean");
    return m_bytes[m_offset++] == 0xC3;
}

std::int64_t MsgPackReader::ReadInt64()
{
    if (NextType() != MsgPackType::Integer)
        Fail("expected an integer");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const char* end = reinterpret_cast<const char*>(m_bytes.data()) + m_bytes.size();
    std::int64_t value = 0;
    if (mp_typeof(*cursor) == MP_UINT) {
        if (mp_check_uint(cursor, end) > 0)
            Fail("the data ends too early");
        const std::uint64_t unsignedValue = mp_decode_uint(&cursor);
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail("the integer does not fit 64 signed bits");
        value = static_cast<std::int64_t>(unsignedValue);
    } else {
        if (mp_check_int(cursor, end) > 0)
            Fail("the data ends too early");
        value = mp_decode_int(&cursor);
    }
    m_offset = static_cast<std::size_t>(cursor - reinterpret_cast<const char*>(m_bytes.data()));
    return value;
}

std::int32_t MsgPackReader::ReadInt32()
{
    const std::size_t start = m_offset;
    const std::int64_t value = ReadInt64();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        m_offset = start;
        Fail("the integer does not fit 32 bits");
    }
    return static_cast<std::int32_t>(value);
}

double MsgPackReader::ReadDouble()
{
    const MsgPackType type = NextType();
    if (type == MsgPackType::Integer)
        return static_cast<double>(ReadInt64());
    if (type != MsgPackType::Float)
        Fail("expected a number");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const bool isDouble = mp_typeof(*cursor) == MP_DOUBLE;
    Need(isDouble ? 9 : 5);
    const double value = isDouble ? mp_decode_double(&cursor) : mp_decode_float(&cursor);
    m_offset += isDouble ? 9 : 5;
    return value;
}

std::string_view MsgPackReader::ReadStringSegment()
{
    if (NextType() != MsgPackType::String)
        Fail("expected a string");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const char* end = reinterpret_cast<const char*>(m_bytes.data()) + m_bytes.size();
    if (mp_check_strl(cursor, end) > 0)
        Fail("the data ends too early");
    const std::uint32_t length = mp_decode_strl(&cursor);
    m_offset = static_cast<std::size_t>(cursor - reinterpret_cast<const char*>(m_bytes.data()));
    return ReadRaw(length).AsText();
}

std::optional<std::string> MsgPackReader::ReadString()
{
    if (TryReadNil())
        return std::nullopt;
    return std::string(ReadStringSegment());
}

std::optional<Bytes> MsgPackReader::ReadBinary()
{
    if (TryReadNil())
        return std::nullopt;
    return ToBytes(ReadBinarySegment());
}

ByteView MsgPackReader::ReadBinarySegment()
{
    if (NextType() != MsgPackType::Binary)
        Fail("expected binary data");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const char* end = reinterpret_cast<const char*>(m_bytes.data()) + m_bytes.size();
    if (mp_check_binl(cursor, end) > 0)
        Fail("the data ends too early");
    const std::uint32_t length = mp_decode_binl(&cursor);
    m_offset = static_cast<std::size_t>(cursor - reinterpret_cast<const char*>(m_bytes.data()));
    return ReadRaw(length);
}

std::uint32_t MsgPackReader::ReadArrayHeader()
{
    if (NextType() != MsgPackType::Array)
        Fail("expected an array");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const char* end = reinterpret_cast<const char*>(m_bytes.data()) + m_bytes.size();
    if (mp_check_array(cursor, end) > 0)
        Fail("the data ends too early");
    const std::uint32_t count = mp_decode_array(&cursor);
    m_offset = static_cast<std::size_t>(cursor - reinterpret_cast<const char*>(m_bytes.data()));
    if (count > m_bytes.size() - m_offset)
        Fail(fmt::format("an array of {} cannot fit in {} bytes", count, m_bytes.size() - m_offset));
    return count;
}

std::uint32_t MsgPackReader::ReadMapHeader()
{
    if (NextType() != MsgPackType::Map)
        Fail("expected a map");
    const char* cursor = reinterpret_cast<const char*>(m_bytes.data()) + m_offset;
    const char* end = reinterpret_cast<const char*>(m_bytes.data()) + m_bytes.size();
    if (mp_check_map(cursor, end) > 0)
        Fail("the data ends too early");
    const std::uint32_t count = mp_decode_map(&cursor);
    m_offset = static_cast<std::size_t>(cursor - reinterpret_cast<const char*>(m_bytes.data()));
    if (2 * std::uint64_t{count} > m_bytes.size() - m_offset)
        Fail(fmt::format("a map of {} cannot fit in {} bytes", count, m_bytes.size() - m_offset));
    return count;
}

ExtensionHeader MsgPackReader::ReadExtensionHeader()
{
    const unsigned char first = Peek();
    std::uint64_t length = 0;
    if (first >= 0xD4 && first <= 0xD8) {
        ++m_offset;
        length = std::uint64_t{1} << (first - 0xD4);
    } else if (first >= 0xC7 && first <= 0xC9) {
        ++m_offset;
        length = Load(std::size_t{1} << (first - 0xC7));
    } else {
        Fail("expected an extension");
    }
    const auto type = static_cast<std::int8_t>(Load(1));
    Need(length);
    return {type, static_cast<std::uint32_t>(length)};
}

DateTime MsgPackReader::ReadDateTime()
{
    const std::size_t start = m_offset;
    const ExtensionHeader header = ReadExtensionHeader();
    if (header.type != TIMESTAMP) {
        m_offset = start;
        Fail("expected a timestamp");
    }
    std::int64_t seconds = 0;
    std::uint64_t nanoseconds = 0;
    switch (header.length) {
    case 4:
        seconds = static_cast<std::int64_t>(Load(4));
        break;
    case 8: {
        const std::uint64_t packed = Load(8);
        nanoseconds = packed >> 34;
        seconds = static_cast<std::int64_t>(packed & ((std::uint64_t{1} << 34) - 1));
        break;
    }
    case 12:
        nanoseconds = Load(4);
        seconds = static_cast<std::int64_t>(Load(8));
        break;
    default:
        m_offset = start;
        Fail("a timestamp has 4, 8 or 12 bytes");
    }
    constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    constexpr std::int64_t MIN_SECONDS = -DateTime::UNIX_EPOCH_TICKS / TICKS_PER_SECOND;
    constexpr std::int64_t MAX_SECONDS = (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
    if (nanoseconds >= 1'000'000'000 || seconds < MIN_SECONDS || seconds > MAX_SECONDS) {
        m_offset = start;
        Fail("the timestamp is outside the years 1 to 9999");
    }
    return DateTime(DateTime::UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND +
                        static_cast<std::int64_t>(nanoseconds / 100),
                    DateTimeKind::Utc);
}

ByteView MsgPackReader::ReadRaw(std::size_t count)
{
    Need(count);
    const ByteView bytes = m_bytes.subspan(m_offset, count);
    m_offset += count;
    return bytes;
}

void MsgPackReader::Skip()
{
    // Values still to skip; each needs at least one byte, which bounds the count by the input.
    std::uint64_t pending = 1;
    while (pending > 0) {
        --pending;
        switch (NextType()) {
        case MsgPackType::Array:
            pending += ReadArrayHeader();
            break;
        case MsgPackType::Map:
            pending += 2 * std::uint64_t{ReadMapHeader()};
            break;
        case MsgPackType::String:
            ReadStringSegment();
            break;
        case MsgPackType::Binary:
            ReadBinarySegment();
            break;
        case MsgPackType::Extension:
            ReadRaw(ReadExtensionHeader().length);
            break;
        case MsgPackType::Integer:
        case MsgPackType::Float: {
            const unsigned char first = Peek();
            constexpr unsigned char SIZES[] = {2, 3, 5, 9, 2, 3, 5, 9}; // 0xCC to 0xD3
            const std::size_t size = first == 0xCA                    ? 5
                                     : first == 0xCB                  ? 9
                                     : first >= 0xCC && first <= 0xD3 ? SIZES[first - 0xCC]
                                                                      : 1;
            ReadRaw(size);
            break;
        }
        default:
            ++m_offset;
        }
        Need(pending);
    }
}

void MsgPackReader::Enter(std::size_t limit)
{
    if (++m_depth > limit) {
        --m_depth;
        Fail(fmt::format("nested deeper than {}", limit));
    }
}

} // namespace orbisk::qel3v
