#include "serializers/msgpack/msgpack_serializer.h"

#include "platform/runtime/runtime.h"

#include <fmt/format.h>
#include <lz4.h>

#include <mutex>

namespace orbisk::qel3v {
namespace {

constexpr std::int8_t LZ4_BLOCK = 99;
constexpr std::size_t LEAST_COMPRESSED = 64;
/// LZ4 cannot expand a block by more than this.
constexpr std::uint64_t LZ4_MAX_RATIO = 255;

struct MsgPackDefaults {
    std::mutex lock;
    bool used = false;
    MsgPackOptions options = MsgPackSerializer::StandardOptions();
};

} // namespace

MsgPackOptions MsgPackSerializer::StandardOptions()
{
    static const CompositeResolver<MsgPackFamily> standard(std::vector<const MsgPackResolver*>{
        &BuiltInResolver<MsgPackFamily>::Instance(), &GenericResolver<MsgPackFamily>::Instance()});
    return MsgPackOptions{Borrowed(standard)};
}

MsgPackOptions MsgPackSerializer::DefaultOptions()
{
    auto& defaults = Runtime::Get<MsgPackDefaults>();
    const std::scoped_lock lock(defaults.lock);
    defaults.used = true;
    return defaults.options;
}

void MsgPackSerializer::SetDefaultOptions(MsgPackOptions options)
{
    auto& defaults = Runtime::Get<MsgPackDefaults>();
    const std::scoped_lock lock(defaults.lock);
    if (defaults.used)
        throw InvalidOperationError("The MessagePack serializer's default options are set before their first use");
    defaults.options = std::move(options);
}

Bytes MsgPackSerializer::Compressed(Bytes plain, const MsgPackOptions& options)
{
    if (options.compression != MsgPackCompression::Lz4Block || plain.size() < LEAST_COMPRESSED)
        return plain;
    if (plain.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE))
        throw ArgumentError("The value is too large for an LZ4 block");
    std::string block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(plain.size()))), '\0');
    const int compressed = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), block.data(),
                                                static_cast<int>(plain.size()), static_cast<int>(block.size()));
    MsgPackWriter writer;
    writer.WriteExtensionHeader(LZ4_BLOCK, static_cast<std::uint32_t>(5 + compressed));
    writer.WriteInt32Fixed(static_cast<std::int32_t>(plain.size()));
    writer.WriteRaw(std::string_view(block.data(), static_cast<std::size_t>(compressed)));
    return writer.Release();
}

bool MsgPackSerializer::IsCompressed(ByteView bytes)
{
    MsgPackReader reader(bytes);
    if (bytes.empty() || reader.NextType() != MsgPackType::Extension)
        return false;
    return reader.ReadExtensionHeader().type == LZ4_BLOCK;
}

Bytes MsgPackSerializer::Decompressed(ByteView bytes)
{
    MsgPackReader reader(bytes);
    const ExtensionHeader header = reader.ReadExtensionHeader();
    MsgPackReader data(reader.ReadRaw(header.length));
    if (!reader.End())
        reader.Fail("bytes follow the compressed value");
    const std::int64_t length = data.ReadInt64();
    const ByteView block = data.Rest();
    if (length < 0 || static_cast<std::uint64_t>(length) > block.size() * LZ4_MAX_RATIO || length > LZ4_MAX_INPUT_SIZE)
        data.Fail(fmt::format("{} bytes cannot come out of an LZ4 block of {}", length, block.size()));
    Bytes plain(static_cast<std::size_t>(length));
    const int produced =
        LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(plain.data()),
                            static_cast<int>(block.size()), static_cast<int>(plain.size()));
    if (produced != length)
        data.Fail("the LZ4 block is damaged or has another length than stated");
    return plain;
}

} // namespace orbisk::qel3v
