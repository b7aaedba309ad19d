/*
 * Maps a described class to a JSON object, using the member index from its description as the link
 * between all tables. The constructor prepares each key once; Serialize walks the members in
 * order, and Deserialize turns each name into an index and calls the reader at that place in
 * READERS. Plain numbers and text go straight to the writer or reader, and other member types go
 * through the resolver.
 */
#pragma once

#include "serializers/json/json_formatting.h"
#include "serializers/typed/description.h"

#include <array>

namespace orbisk::qel3v {

// The types named here bypass the resolver, so a formatter registered there for one of them has no
// effect on object members.
template <class V>
void WriteJsonMember(JsonWriter& writer, const V& value, const JsonResolver& resolver)
{
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
        writer.WriteInt64(value);
    else if constexpr (std::is_same_v<V, double>)
        writer.WriteDouble(value);
    else if constexpr (std::is_same_v<V, Text>)
        value ? writer.WriteString(*value) : writer.WriteNull();
    else if constexpr (std::is_same_v<V, std::string>)
        writer.WriteString(value);
    else
        resolver.GetFormatterWithVerify<V>().Serialize(writer, value, resolver);
}

template <class V>
V ReadJsonMember(JsonReader& reader, const JsonResolver& resolver)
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
        return resolver.GetFormatterWithVerify<V>().Deserialize(reader, resolver);
}

/// The JSON form of a described class: an object with every member, in the description's order, absent ones as
/// null. Reading takes the members in any order, the last of a repeated one, and skips names that it does not know.
template <Described T>
class JsonObjectFormatter final : public JsonFormatter<Ptr<T>> {
public:
    JsonObjectFormatter()
    {
        ForEachMember<T>([&](const auto& member, auto index) {
            m_keys[index] = member.key;
            // Punctuation is joined to the key in advance: a first member id gives {"id": and a
            // later one name gives ,"name": with its comma. Serialize therefore writes no opening
            // brace or comma itself.
            m_keyTexts[index] = (index == 0 ? "{" : ",") + QuotedJson(member.key) + ":";
        });
    }

    void Serialize(JsonWriter& writer, const Ptr<T>& value, const JsonResolver& resolver) const override
    {
        if (!value)
            return writer.WriteNull();
        ForEachMember<T>([&](const auto& member, auto index) {
            writer.WriteRaw(m_keyTexts[index]);
            WriteJsonMember(writer, member.Get(*value), resolver);
        });
        writer.WriteEndObject();
    }

    Ptr<T> Deserialize(JsonReader& reader, const JsonResolver& resolver) const override
    {
        if (reader.ReadIsNull())
            return nullptr;
        reader.ReadIsBeginObjectWithVerify();
        // Members that the text does not mention keep the values that T's own constructor gives
        // them.
        auto object = std::make_shared<T>();
        int count = 0;
        while (!reader.ReadIsEndObjectWithSkipValueSeparator(count)) {
            // The name may be a view into the reader's buffer, so it is resolved to an index
            // before anything else is read.
            const int index = KeyIndex(reader.ReadPropertyNameSegmentRaw());
            // The unknown member's value must still be consumed, nested blocks included, or the
            // next call would find it where a comma or brace belongs.
            if (index < 0)
                reader.ReadNextBlock();
            else
                READERS[index](reader, *object, resolver);
        }
        return object;
    }

private:
    static constexpr std::size_t COUNT = MemberCount<T>();
    using MemberReader = void (*)(JsonReader&, T&, const JsonResolver&);

    template <std::size_t I>
    static void ReadOne(JsonReader& reader, T& object, const JsonResolver& resolver)
    {
        constexpr const auto& member = MemberAt<T, I>();
        using Member = std::remove_cvref_t<decltype(member)>;
        // A computed member cannot be assigned, but its text is read all the same to bring the
        // reader to the next member.
        if constexpr (Member::COMPUTED)
            (void)reader.ReadString(); // Always worked out from the other members.
        else
            member.Access(object) = ReadJsonMember<typename Member::Type>(reader, resolver);
    }

    // One function per member, in description order, so that an index known only at run time
    // reaches code compiled for that member's type.
    static constexpr auto READERS = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<MemberReader, COUNT>{&ReadOne<I>...};
    }
    (std::make_index_sequence<COUNT>{});

    // Compares names exactly, case included, and returns -1 for one that the description lacks.
    int KeyIndex(std::string_view name) const
    {
        for (std::size_t i = 0; i < COUNT; ++i) {
            if (m_keys[i] == name)
                return static_cast<int>(i);
        }
        return -1;
    }

    // These are views, so the key texts in the description must outlive the formatter.
    std::array<std::string_view, COUNT> m_keys;
    std::array<std::string, COUNT> m_keyTexts;
};

} // namespace orbisk::qel3v
