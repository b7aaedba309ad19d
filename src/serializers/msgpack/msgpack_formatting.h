#pragma once

// The MessagePack serializer's formatters, its options and the resolvers of its own: plain values and lists.

#include "serializers/msgpack/msgpack_reader.h"
#include "serializers/msgpack/msgpack_writer.h"
#include "serializers/resolution.h"
#include "serializers/typed/containers.h"

namespace orbisk::qel3v {

template <class T>
class MsgPackFormatter;

struct MsgPackFamily {
    template <class T>
    using Formatter = MsgPackFormatter<T>;

    template <class T>
    static std::unique_ptr<FormatterBase> MakeBuiltIn();
    template <class T>
    static std::unique_ptr<FormatterBase> MakeGeneric();
};

using MsgPackResolver = Resolver<MsgPackFamily>;

/// Whole values of at least 64 bytes are stored as extension 99: 0xD2, the plain length in four bytes, and the plain
/// bytes in the LZ4 block format.
enum class MsgPackCompression { None, Lz4Block };

/// How a value is written and read. The resolver is asked for every nested type at every call, so that a caller's
/// wrapper changes how nested values are handled.
struct MsgPackOptions {
    std::shared_ptr<const MsgPackResolver> resolver;
    MsgPackCompression compression = MsgPackCompression::None;
    std::size_t maxDepth = 128;

    const MsgPackResolver& Resolver() const { return *resolver; }
    MsgPackOptions WithResolver(std::shared_ptr<const MsgPackResolver> other) const
    {
        MsgPackOptions options = *this;
        options.resolver = std::move(other);
        return options;
    }
    MsgPackOptions WithCompression(MsgPackCompression other) const
    {
        MsgPackOptions options = *this;
        options.compression = other;
        return options;
    }
};

/// A shared pointer to a resolver that lives for the process.
template <class R>
std::shared_ptr<const MsgPackResolver> Borrowed(const R& resolver)
{
    return std::shared_ptr<const MsgPackResolver>(std::shared_ptr<void>(), &resolver);
}

template <class T>
class MsgPackFormatter : public FormatterBase {
public:
    using Value = T;
    virtual void Serialize(MsgPackWriter& writer, const T& value, const MsgPackOptions& options) const = 0;
    virtual T Deserialize(MsgPackReader& reader, const MsgPackOptions& options) const = 0;
};

namespace msgpack_built_in {

template <class T>
class Formatter;

template <class T, auto WRITE, auto READ>
class Simple : public MsgPackFormatter<T> {
public:
    void Serialize(MsgPackWriter& writer, const T& value, const MsgPackOptions&) const override
    {
        WRITE(writer, value);
    }
    T Deserialize(MsgPackReader& reader, const MsgPackOptions&) const override { return READ(reader); }
};

template <>
class Formatter<std::int32_t> final
    : public Simple<std::int32_t, [](MsgPackWriter& w, std::int32_t v) { w.WriteInt64(v); },
                    [](MsgPackReader& r) { return r.ReadInt32(); }> {};
template <>
class Formatter<std::int64_t> final
    : public Simple<std::int64_t, [](MsgPackWriter& w, std::int64_t v) { w.WriteInt64(v); },
                    [](MsgPackReader& r) { return r.ReadInt64(); }> {};
template <>
class Formatter<double> final : public Simple<double, [](MsgPackWriter& w, double v) { w.WriteDouble(v); },
                                              [](MsgPackReader& r) { return r.ReadDouble(); }> {};
template <>
class Formatter<bool> final : public Simple<bool, [](MsgPackWriter& w, bool v) { w.WriteBoolean(v); },
                                            [](MsgPackReader& r) { return r.ReadBoolean(); }> {};
template <>
class Formatter<Text> final
    : public Simple<Text, [](MsgPackWriter& w, const Text& v) { v ? w.WriteString(*v) : w.WriteNil(); },
                    [](MsgPackReader& r) { return r.ReadString(); }> {};
template <>
class Formatter<DateTime> final
    : public Simple<DateTime, [](MsgPackWriter& w, const DateTime& v) { w.WriteDateTime(v); },
                    [](MsgPackReader& r) { return r.ReadDateTime(); }> {};
template <>
class Formatter<std::optional<DateTime>> final
    : public Simple<std::optional<DateTime>,
                    [](MsgPackWriter& w, const std::optional<DateTime>& v) { v ? w.WriteDateTime(*v) : w.WriteNil(); },
                    [](MsgPackReader& r) {
                        return r.TryReadNil() ? std::optional<DateTime>() : std::optional(r.ReadDateTime());
                    }> {};
template <>
class Formatter<std::optional<Bytes>> final
    : public Simple<std::optional<Bytes>,
                    [](MsgPackWriter& w, const std::optional<Bytes>& v) { v ? w.WriteBinary(*v) : w.WriteNil(); },
                    [](MsgPackReader& r) { return r.ReadBinary(); }> {};

template <class T>
concept Known = requires
{
    sizeof(Formatter<T>);
};

} // namespace msgpack_built_in

/// An array, or nil for an absent list; each item through the formatter that the options' resolver has for it.
template <class Item>
class MsgPackListFormatter final : public MsgPackFormatter<List<Item>> {
public:
    void Serialize(MsgPackWriter& writer, const List<Item>& items, const MsgPackOptions& options) const override
    {
        if (!items)
            return writer.WriteNil();
        const auto& formatter = options.Resolver().template GetFormatterWithVerify<Item>();
        writer.WriteArrayHeader(static_cast<std::uint32_t>(items->size()));
        for (const Item& item : *items)
            formatter.Serialize(writer, item, options);
    }

    List<Item> Deserialize(MsgPackReader& reader, const MsgPackOptions& options) const override
    {
        if (reader.TryReadNil())
            return std::nullopt;
        const auto& formatter = options.Resolver().template GetFormatterWithVerify<Item>();
        reader.Enter(options.maxDepth);
        const std::uint32_t count = reader.ReadArrayHeader();
        std::vector<Item> items;
        items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            items.push_back(formatter.Deserialize(reader, options));
        reader.Leave();
        return items;
    }
};

template <class T>
std::unique_ptr<FormatterBase> MsgPackFamily::MakeBuiltIn()
{
    if constexpr (msgpack_built_in::Known<T>)
        return std::make_unique<msgpack_built_in::Formatter<T>>();
    else
        return nullptr;
}

template <class T>
struct IsMsgPackList : std::false_type {};
template <class Item>
struct IsMsgPackList<List<Item>> : std::true_type {
    using ItemType = Item;
};

template <class T>
std::unique_ptr<FormatterBase> MsgPackFamily::MakeGeneric()
{
    if constexpr (IsMsgPackList<T>::value && !std::is_same_v<T, std::optional<Bytes>>)
        return std::make_unique<MsgPackListFormatter<typename IsMsgPackList<T>::ItemType>>();
    else
        return nullptr;
}

} // namespace orbisk::qel3v
