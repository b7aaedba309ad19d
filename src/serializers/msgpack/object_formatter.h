/*
 * Converts described objects to MessagePack and back, driven by the member descriptions of their
 * type. Serialize walks the members and hands each value to WriteMsgPackMember; Deserialize picks
 * a function from READERS for each element, which stores the result of ReadMsgPackMember. Members
 * that are not plain numbers or text go back through the resolver in the options, so nested
 * objects recurse with the same reader or writer. The key tables are filled in the constructor and
 * only read afterwards.
 */
#pragma once

#include "serializers/msgpack/msgpack_formatting.h"
#include "serializers/typed/description.h"

#include <array>

namespace orbisk::qel3v {

// The branch is chosen at compile time by the exact type. Anything unlisted, bool included, goes
// to the resolver, which throws if it has no formatter. An absent text becomes nil.
template <class V>
void WriteMsgPackMember(MsgPackWriter& writer, const V& value, const MsgPackOptions& options)
{
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
        writer.WriteInt64(value);
    else if constexpr (std::is_same_v<V, double>)
        writer.WriteDouble(value);
    else if constexpr (std::is_same_v<V, Text>)
        value ? writer.WriteString(*value) : writer.WriteNil();
    else
        options.Resolver().GetFormatterWithVerify<V>().Serialize(writer, value, options);
}

// Mirrors the branches of WriteMsgPackMember; a type given its own branch in one needs a matching
// form in the other.
template <class V>
V ReadMsgPackMember(MsgPackReader& reader, const MsgPackOptions& options)
{
    if constexpr (std::is_same_v<V, std::int32_t>)
        return reader.ReadInt32();
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return reader.ReadInt64();
    else if constexpr (std::is_same_v<V, double>)
        return reader.ReadDouble();
    else if constexpr (std::is_same_v<V, Text>)
        return reader.ReadString();
    else
        return options.Resolver().GetFormatterWithVerify<V>().Deserialize(reader, options);
}

/// The MessagePack form of a described class: a map by key, or an array by position where the description asks for
/// it. Every stored member is written; computed ones have no binary form. Reading takes keys in any order, the last
/// of a repeated one, and skips unknown keys and surplus array elements.
template <Described T>
class MsgPackObjectFormatter final : public MsgPackFormatter<Ptr<T>> {
public:
    MsgPackObjectFormatter()
    {
        ForEachMember<T>([&](const auto& member, auto index) {
            using Member = std::remove_cvref_t<decltype(member)>;
            // A computed member gets an empty key, which KeyIndex passes over, so a map entry
            // under its name is skipped like an unknown one.
            m_keys[index] = Member::COMPUTED ? std::string_view() : member.key;
            // Each key is encoded once, length prefix included, so Serialize only copies bytes:
            // "id" is kept as a2 69 64.
            MsgPackWriter key;
            key.WriteString(member.key);
            m_keyBytes[index] = key.Release();
        });
    }

    void Serialize(MsgPackWriter& writer, const Ptr<T>& value, const MsgPackOptions& options) const override
    {
        if (!value)
            return writer.WriteNil();
        // STORED counts the members that pass the COMPUTED test below, so the header agrees with
        // the number of values that follow.
        if constexpr (ARRAY)
            writer.WriteArrayHeader(STORED);
        else
            writer.WriteMapHeader(STORED);
        ForEachMember<T>([&](const auto& member, auto index) {
            using Member = std::remove_cvref_t<decltype(member)>;
            if constexpr (!Member::COMPUTED) {
                if constexpr (!ARRAY)
                    writer.WriteRaw(m_keyBytes[index]);
                WriteMsgPackMember(writer, member.Get(*value), options);
            }
        });
    }

    Ptr<T> Deserialize(MsgPackReader& reader, const MsgPackOptions& options) const override
    {
        // Nil is taken before Enter, so this return needs no matching Leave.
        if (reader.TryReadNil())
            return nullptr;
        reader.Enter(options.maxDepth);
        // Members that the input does not mention keep the values they have in a new T.
        auto object = std::make_shared<T>();
        if constexpr (ARRAY) {
            const std::uint32_t count = reader.ReadArrayHeader();
            for (std::uint32_t i = 0; i < count; ++i) {
                // With COUNT 3, an array of 5 has elements 3 and 4 skipped, and an array of 2
                // leaves the last member untouched.
                if (i < COUNT)
                    READERS[i](reader, *object, options);
                else
                    reader.Skip();
            }
        } else {
            const std::uint32_t count = reader.ReadMapHeader();
            for (std::uint32_t i = 0; i < count; ++i) {
                // The value after the key must be consumed even when the key is unknown, or the
                // next pass would read it as a key.
                const int index = KeyIndex(reader.ReadStringSegment());
                if (index < 0)
                    reader.Skip();
                else
                    READERS[index](reader, *object, options);
            }
        }
        reader.Leave();
        return object;
    }

private:
    static constexpr bool ARRAY = ArrayForm<T>();
    static constexpr std::size_t COUNT = MemberCount<T>();
    static constexpr std::uint32_t STORED = [] {
        std::uint32_t stored = 0;
        ForEachMember<T>(
            [&](const auto& member, auto) { stored += std::remove_cvref_t<decltype(member)>::COMPUTED ? 0 : 1; });
        return stored;
    }();
    using MemberReader = void (*)(MsgPackReader&, T&, const MsgPackOptions&);

    // One function per member, all of one signature, lets an index known only at run time reach
    // code compiled for that member's type.
    template <std::size_t I>
    static void ReadOne(MsgPackReader& reader, T& object, const MsgPackOptions& options)
    {
        constexpr const auto& member = MemberAt<T, I>();
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (Member::COMPUTED)
            reader.Skip();
        else
            member.Access(object) = ReadMsgPackMember<typename Member::Type>(reader, options);
    }

    static constexpr auto READERS = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<MemberReader, COUNT>{&ReadOne<I>...};
    }
    (std::make_index_sequence<COUNT>{});

    // Compares keys exactly, one by one, and gives -1 for no match. The test for an empty key
    // stops an empty key in the input from matching a computed member.
    int KeyIndex(std::string_view key) const
    {
        for (std::size_t i = 0; i < COUNT; ++i) {
            if (!m_keys[i].empty() && m_keys[i] == key)
                return static_cast<int>(i);
        }
        return -1;
    }

    // Both arrays are indexed by member position, like READERS.
    std::array<std::string_view, COUNT> m_keys;
    std::array<Bytes, COUNT> m_keyBytes;
};

} // namespace orbisk::qel3v
