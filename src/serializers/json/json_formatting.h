/*
 * Turns typed values into JSON and back through one formatter object per type. JsonFamily gives
 * the resolver machinery two factories: MakeBuiltIn covers scalars, text, dates and bytes, and
 * MakeGeneric covers lists. Both decide at compile time from T and return null for a type they do
 * not cover. A formatter with nested values gets their formatters from the resolver passed to the
 * call, so the same resolver travels down the whole value.
 */
#pragma once

// The JSON serializer's formatters and the resolvers of its own: plain values and lists.

#include "serializers/json/json_reader.h"
#include "serializers/json/json_writer.h"
#include "serializers/resolution.h"
#include "serializers/typed/containers.h"

namespace orbisk::qel3v {

// Declared ahead because JsonFamily names it in its alias before the definition can follow.
template <class T>
class JsonFormatter;

struct JsonFamily {
    template <class T>
    using Formatter = JsonFormatter<T>;

    template <class T>
    static std::unique_ptr<FormatterBase> MakeBuiltIn();
    template <class T>
    static std::unique_ptr<FormatterBase> MakeGeneric();
};

using JsonResolver = Resolver<JsonFamily>;

/// Writes and reads one type. Immutable; any thread.
template <class T>
class JsonFormatter : public FormatterBase {
public:
    using Value = T;
    virtual void Serialize(JsonWriter& writer, const T& value, const JsonResolver& resolver) const = 0;
    virtual T Deserialize(JsonReader& reader, const JsonResolver& resolver) const = 0;
};

/// Dates as ISO 8601 text in UTC; an unspecified reading counts as UTC already.
void WriteJsonDate(JsonWriter& writer, const DateTime& value);
DateTime ReadJsonDate(JsonReader& reader);
/// Bytes as Base64 text, absent ones as null.
void WriteJsonBytes(JsonWriter& writer, const std::optional<Bytes>& value);
std::optional<Bytes> ReadJsonBytes(JsonReader& reader);

namespace json_built_in {

// The primary template has no body on purpose: Known tells a supported type by whether a complete
// specialization exists.
template <class T>
class Formatter;

// Adapts a pair of functions, given as template arguments, to the formatter interface. The
// resolver is ignored because these values have no nested values to look up.
template <class T, auto WRITE, auto READ>
class Simple : public JsonFormatter<T> {
public:
    void Serialize(JsonWriter& writer, const T& value, const JsonResolver&) const override { WRITE(writer, value); }
    T Deserialize(JsonReader& reader, const JsonResolver&) const override { return READ(reader); }
};

// Writing widens to 64 bits, which loses nothing; reading goes through ReadInt32, which refuses a
// value outside the 32-bit range.
template <>
class Formatter<std::int32_t> final
    : public Simple<std::int32_t, [](JsonWriter& w, std::int32_t v) { w.WriteInt64(v); },
                    [](JsonReader& r) { return r.ReadInt32(); }> {};
template <>
class Formatter<std::int64_t> final
    : public Simple<std::int64_t, [](JsonWriter& w, std::int64_t v) { w.WriteInt64(v); },
                    [](JsonReader& r) { return r.ReadInt64(); }> {};
template <>
class Formatter<double> final : public Simple<double, [](JsonWriter& w, double v) { w.WriteDouble(v); },
                                              [](JsonReader& r) { return r.ReadDouble(); }> {};
template <>
class Formatter<bool> final : public Simple<bool, [](JsonWriter& w, bool v) { w.WriteBoolean(v); },
                                            [](JsonReader& r) { return r.ReadBoolean(); }> {};
// Absent text becomes null and empty text becomes "", so the two stay distinct through a round
// trip.
template <>
class Formatter<Text> final
    : public Simple<Text, [](JsonWriter& w, const Text& v) { v ? w.WriteString(*v) : w.WriteNull(); },
                    [](JsonReader& r) { return r.ReadString(); }> {};
template <>
class Formatter<DateTime> final : public Simple<DateTime, &WriteJsonDate, &ReadJsonDate> {};
// The null has to be tested first: ReadIsNull consumes it when present and otherwise leaves the
// token for ReadJsonDate.
template <>
class Formatter<std::optional<DateTime>> final
    : public Simple<std::optional<DateTime>,
                    [](JsonWriter& w, const std::optional<DateTime>& v) { v ? WriteJsonDate(w, *v) : w.WriteNull(); },
                    [](JsonReader& r) { return r.ReadIsNull() ? std::optional<DateTime>() : ReadJsonDate(r); }> {};
/// Base64 text.
template <>
class Formatter<std::optional<Bytes>> final : public Simple<std::optional<Bytes>, &WriteJsonBytes, &ReadJsonBytes> {};

// Taking sizeof of a class that is only declared is ill-formed, which makes the concept false
// instead of stopping the build. A new specialization must therefore stand above the first use of
// Known for its type.
template <class T>
concept Known = requires
{
    sizeof(Formatter<T>);
};

} // namespace json_built_in

/// A JSON array, or null for an absent list; each item through the formatter that the resolver has for it.
template <class Item>
class JsonListFormatter final : public JsonFormatter<List<Item>> {
public:
    void Serialize(JsonWriter& writer, const List<Item>& items, const JsonResolver& resolver) const override
    {
        // Only an absent list gives null; an empty one runs on and gives [].
        if (!items)
            return writer.WriteNull();
        // Looked up once, before the loop, and shared by all items.
        const auto& formatter = resolver.GetFormatterWithVerify<Item>();
        writer.WriteBeginArray();
        for (std::size_t i = 0; i < items->size(); ++i) {
            if (i > 0)
                writer.WriteValueSeparator();
            formatter.Serialize(writer, (*items)[i], resolver);
        }
        writer.WriteEndArray();
    }

    List<Item> Deserialize(JsonReader& reader, const JsonResolver& resolver) const override
    {
        if (reader.ReadIsNull())
            return std::nullopt;
        const auto& formatter = resolver.GetFormatterWithVerify<Item>();
        std::vector<Item> items;
        reader.ReadIsBeginArrayWithVerify();
        // The reader advances this counter to know when a comma is due. For [1,2] the first call
        // sees 0 and takes no comma, the second sees 1 and takes it, and the third meets the
        // bracket and ends the loop.
        int count = 0;
        while (!reader.ReadIsEndArrayWithSkipValueSeparator(count))
            items.push_back(formatter.Deserialize(reader, resolver));
        return items;
    }
};

template <class T>
std::unique_ptr<FormatterBase> JsonFamily::MakeBuiltIn()
{
    if constexpr (json_built_in::Known<T>)
        return std::make_unique<json_built_in::Formatter<T>>();
    else
        return nullptr;
}

template <class T>
struct IsList : std::false_type {};
template <class Item>
struct IsList<List<Item>> : std::true_type {
    using ItemType = Item;
};

template <class T>
std::unique_ptr<FormatterBase> JsonFamily::MakeGeneric()
{
    // Bytes are kept out of the array form because their built-in formatter writes them as Base64
    // text.
    if constexpr (IsList<T>::value && !std::is_same_v<T, std::optional<Bytes>>)
        return std::make_unique<JsonListFormatter<typename IsList<T>::ItemType>>();
    else
        return nullptr;
}

} // namespace orbisk::qel3v
