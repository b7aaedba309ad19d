#include "serializers/msgpack/msgpack_writer.h"

#include "platform/errors.h"

#include <msgpuck.h>

#include <array>

namespace orbisk::qel3v {
namespace {

constexpr std::int8_t TIMESTAMP = -1;
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

void StoreBigEndian(char* out, std::uint64_t value, int size)
{
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<char>(value & 0xFF);
}

} // namespace

char* MsgPackWriter::Reserve(std::size_t count)
{
    if (m_bytes.size() < m_used + count)
        m_bytes.resize(std::max(m_bytes.size() * 2, m_used + count + 64));
    return reinterpret_cast<char*>(m_bytes.data()) + m_used;
}

void MsgPackWriter::Commit(const char* end)
{
    m_used = static_cast<std::size_t>(end - reinterpret_cast<const char*>(m_bytes.data()));
}

Bytes MsgPackWriter::Release()
{
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}

void MsgPackWriter::WriteNil()
{
    Commit(mp_encode_nil(Reserve(1)));
}

void MsgPackWriter::WriteBoolean(bool value)
{
    Commit(mp_encode_bool(Reserve(1), value));
}

void MsgPackWriter::WriteInt64(std::int64_t value)
{
    char* out = Reserve(9);
    Commit(value >= 0 ? mp_encode_uint(out, static_cast<std::uint64_t>(value)) : mp_encode_int(out, value));
}

void MsgPackWriter::WriteInt32Fixed(std::int32_t value)
{
    char* out = Reserve(5);
    out[0] = static_cast<char>(0xD2);
    StoreBigEndian(out + 1, static_cast<std::uint32_t>(value), 4);
    Commit(out + 5);
}

void MsgPackWriter::WriteDouble(double value)
{
    Commit(mp_encode_double(Reserve(9), value));
}

void MsgPackWriter::WriteString(std::string_view text)
{
    if (text.size() > UINT32_MAX)
        throw ArgumentError("A MessagePack string holds at most 4 GiB");
    const auto length = static_cast<std::uint32_t>(text.size());
    Commit(mp_encode_str(Reserve(mp_sizeof_str(length)), text.data(), length));
}

void MsgPackWriter::WriteBinary(ByteView bytes)
{
    if (bytes.size() > UINT32_MAX)
        throw ArgumentError("A MessagePack binary holds at most 4 GiB");
    const auto length = static_cast<std::uint32_t>(bytes.size());
    Commit(mp_encode_bin(Reserve(mp_sizeof_bin(length)), reinterpret_cast<const char*>(bytes.data()), length));
}

void MsgPackWriter::WriteArrayHeader(std::uint32_t count)
{
    Commit(mp_encode_array(Reserve(5), count));
}

void MsgPackWriter::WriteMapHeader(std::uint32_t count)
{
    Commit(mp_encode_map(Reserve(5), count));
}

void MsgPackWriter::WriteExtensionHeader(std::int8_t type, std::uint32_t length)
{
    char* out = Reserve(6);
    char* end = out;
    constexpr std::array<std::pair<std::uint32_t, unsigned char>, 5> FIXED{
        {{1, 0xD4}, {2, 0xD5}, {4, 0xD6}, {8, 0xD7}, {16, 0xD8}}};
    const auto fixed = std::find_if(FIXED.begin(), FIXED.end(), [&](const auto& form) { return form.first == length; });
    if (fixed != FIXED.end()) {
        *end++ = static_cast<char>(fixed->second);
    } else if (length <= 0xFF) {
        *end++ = static_cast<char>(0xC7);
        StoreBigEndian(end, length, 1);
        end += 1;
    } else if (length <= 0xFFFF) {
        *end++ = static_cast<char>(0xC8);
        StoreBigEndian(end, length, 2);
        end += 2;
    } else {
        *end++ = static_cast<char>(0xC9);
        StoreBigEndian(end, length, 4);
        end += 4;
    }
    *end++ = static_cast<char>(type);
    Commit(end);
}

void MsgPackWriter::WriteDateTime(const DateTime& value)
{
    const DateTime utc = value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value;
    const std::int64_t sinceEpoch = utc.Ticks() - DateTime::UNIX_EPOCH_TICKS;
    std::int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
    std::int64_t remainder = sinceEpoch % TICKS_PER_SECOND;
    if (remainder < 0) {
        remainder += TICKS_PER_SECOND;
        --seconds;
    }
    const auto nanoseconds = static_cast<std::uint32_t>(remainder * 100);
    if (seconds >= 0 && (seconds >> 34) == 0) {
        const std::uint64_t packed = (std::uint64_t{nanoseconds} << 34) | static_cast<std::uint64_t>(seconds);
        const int size = (packed >> 32) == 0 ? 4 : 8;
        WriteExtensionHeader(TIMESTAMP, static_cast<std::uint32_t>(size));
        char* out = Reserve(static_cast<std::size_t>(size));
        StoreBigEndian(out, packed, size);
        Commit(out + size);
        return;
    }
    WriteExtensionHeader(TIMESTAMP, 12);
    char* out = Reserve(12);
    StoreBigEndian(out, nanoseconds, 4);
    StoreBigEndian(out + 4, static_cast<std::uint64_t>(seconds), 8);
    Commit(out + 12);
}

void MsgPackWriter::WriteRaw(ByteView bytes)
{
    char* out = Reserve(bytes.size());
    std::copy(bytes.begin(), bytes.end(), out);
    Commit(out + bytes.size());
}

} // namespace orbisk::qel3v
