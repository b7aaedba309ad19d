#pragma once

#include "serializers/msgpack/msgpack_formatting.h"

namespace orbisk::qel3v {

/// Typed values to MessagePack and back. The default options belong to the runtime scope: the serializer's own
/// formatters until `SetDefaultOptions`, which is refused once the default has been used.
class MsgPackSerializer {
public:
    static MsgPackOptions DefaultOptions();
    static void SetDefaultOptions(MsgPackOptions options);
    /// The serializer's own formatters, before any registration.
    static MsgPackOptions StandardOptions();

    template <class T>
    static Bytes Serialize(const T& value, const MsgPackOptions& options)
    {
        MsgPackWriter writer;
        options.Resolver().GetFormatterWithVerify<T>().Serialize(writer, value, options);
        return Compressed(writer.Release(), options);
    }
    template <class T>
    static Bytes Serialize(const T& value)
    {
        return Serialize(value, DefaultOptions());
    }

    /// One whole value, compressed or not. Throws FormatError for malformed bytes.
    template <class T>
    static T Deserialize(ByteView bytes, const MsgPackOptions& options)
    {
        Bytes plain;
        if (IsCompressed(bytes)) {
            plain = Decompressed(bytes);
            bytes = plain;
        }
        MsgPackReader reader(bytes);
        T value = options.Resolver().GetFormatterWithVerify<T>().Deserialize(reader, options);
        if (!reader.End())
            reader.Fail("bytes follow the value");
        return value;
    }
    template <class T>
    static T Deserialize(ByteView bytes)
    {
        return Deserialize<T>(bytes, DefaultOptions());
    }

    /// Extension 99 around the LZ4 block of `plain`, if the options ask for compression and it has 64 bytes or more.
    static Bytes Compressed(Bytes plain, const MsgPackOptions& options);
    static bool IsCompressed(ByteView bytes);
    /// Refuses a stated length that is negative, or that the compressed bytes cannot expand to.
    static Bytes Decompressed(ByteView bytes);
};

} // namespace orbisk::qel3v
