#pragma once

// Strict, typed access to JSON, one line to a field:
//
//     m_name = Read<std::string>(json, "name");           // missing, null or another kind throws
//     m_note = ReadOptional<std::string>(json, "note");   // missing or null gives nothing
//     ReadInto(json, "ids", m_ids);                       // the type comes from the field
//     return JsonObject{{"name", m_name}, {"ids", ToJsonValue(m_ids)}};
//
// A missing key throws KeyNotFoundError and a wrong kind InvalidCastError.

#include "platform/json/json.h"
#include "platform/text/number_text.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <ranges>

namespace orbisk {

/// Specialise with `static T FromJson(const Json&)` and `static Json ToJson(const T&)` to add a type, or a whole
/// family of types through a concept. Built in: bool, integers (range-checked; 1.0 is refused), reals (integers are
/// accepted), strings, enumerations (as numbers), JSON values, optionals (null), sequences, sets, maps with string or
/// integer keys, and types with `T::Parse(text)` and `ToString()`, such as Guid and DateTime (as ISO text).
template <class T>
struct JsonConverter;

template <class T>
T As(const Json& json)
{
    return JsonConverter<T>::FromJson(json);
}

template <class T>
Json ToJsonValue(const T& value)
{
    if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_null_pointer_v<T>)
        return Json(std::string_view(value));
    else
        return JsonConverter<T>::ToJson(value);
}

template <class J>
concept JsonWithMembers = std::same_as<J, Json> || std::same_as<J, JsonObject>;

/// The key must be there. `Read<std::optional<T>>` lets its value be null.
template <class T, JsonWithMembers J>
T Read(const J& json, std::string_view key)
{
    return As<T>(Member(json, key));
}

template <class T, JsonWithMembers J>
void ReadInto(const J& json, std::string_view key, T& field)
{
    field = Read<T>(json, key);
}

/// Nothing if the key is missing or null; a value of the wrong kind still throws.
template <class T, JsonWithMembers J>
std::optional<T> ReadOptional(const J& json, std::string_view key)
{
    const Json* member = FindMember(json, key);
    if (!member || member->is_null())
        return std::nullopt;
    return As<T>(*member);
}

/// `fallback` if the key is missing or null; a value of the wrong kind still throws.
template <class T, JsonWithMembers J>
T ReadOr(const J& json, std::string_view key, T fallback)
{
    const Json* member = FindMember(json, key);
    return member && !member->is_null() ? As<T>(*member) : std::move(fallback);
}

namespace detail {

bool JsonToBool(const Json& json);
double JsonToReal(const Json& json);
std::string JsonToString(const Json& json);
std::int64_t JsonToSigned(const Json& json, std::int64_t min, std::int64_t max);
std::uint64_t JsonToUnsigned(const Json& json, std::uint64_t max);

template <class T>
concept JsonItself = JsonWithMembers<T> || std::same_as<T, JsonArray>;

template <class T>
concept JsonMap = !JsonItself<T> && std::ranges::range<T> && requires
{
    typename T::mapped_type;
};

template <class T>
concept JsonSequence =
    !JsonItself<T> && !JsonMap<T> && std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>;

template <class T>
concept JsonText = requires(const T value, std::string_view text)
{
    {
        T::Parse(text)
        } -> std::same_as<T>;
    {
        value.ToString()
        } -> std::same_as<std::string>;
};

} // namespace detail

template <>
struct JsonConverter<bool> {
    static bool FromJson(const Json& json) { return detail::JsonToBool(json); }
    static Json ToJson(bool value) { return Json(value); }
};

template <>
struct JsonConverter<std::string> {
    static std::string FromJson(const Json& json) { return detail::JsonToString(json); }
    static Json ToJson(const std::string& value) { return Json(std::string_view(value)); }
};

template <std::integral T>
struct JsonConverter<T> {
    static T FromJson(const Json& json)
    {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>)
            return static_cast<T>(detail::JsonToSigned(json, Limits::min(), Limits::max()));
        else
            return static_cast<T>(detail::JsonToUnsigned(json, Limits::max()));
    }
    static Json ToJson(T value) { return Json(value); }
};

template <std::floating_point T>
struct JsonConverter<T> {
    static T FromJson(const Json& json) { return static_cast<T>(detail::JsonToReal(json)); }
    static Json ToJson(T value) { return Json(static_cast<double>(value)); }
};

template <class T>
requires std::is_enum_v<T>
struct JsonConverter<T> {
    static T FromJson(const Json& json) { return static_cast<T>(As<std::underlying_type_t<T>>(json)); }
    static Json ToJson(T value) { return Json(static_cast<std::int64_t>(value)); }
};

template <detail::JsonItself T>
struct JsonConverter<T> {
    static T FromJson(const Json& json)
    {
        if constexpr (std::same_as<T, JsonObject>)
            return AsObject(json);
        else if constexpr (std::same_as<T, JsonArray>)
            return AsArray(json);
        else
            return json;
    }
    static Json ToJson(const T& value) { return Json(value); }
};

template <detail::JsonText T>
struct JsonConverter<T> {
    static T FromJson(const Json& json) { return T::Parse(detail::JsonToString(json)); }
    static Json ToJson(const T& value)
    {
        if constexpr (requires { value.ToIsoString(); })
            return ToJsonValue(value.ToIsoString());
        else
            return ToJsonValue(value.ToString());
    }
};

template <class T>
struct JsonConverter<std::optional<T>> {
    static std::optional<T> FromJson(const Json& json)
    {
        return json.is_null() ? std::nullopt : std::optional<T>(As<T>(json));
    }
    static Json ToJson(const std::optional<T>& value) { return value ? ToJsonValue(*value) : Json(); }
};

template <detail::JsonSequence T>
struct JsonConverter<T> {
    using Item = std::ranges::range_value_t<T>;

    static T FromJson(const Json& json)
    {
        T items;
        for (const Json& item : AsArray(json))
            items.insert(items.end(), As<Item>(item));
        return items;
    }
    static Json ToJson(const T& items)
    {
        JsonArray array;
        for (const auto& item : items)
            array.push_back(ToJsonValue<Item>(item));
        return Json(std::move(array));
    }
};

template <detail::JsonMap T>
struct JsonConverter<T> {
    using Key = typename T::key_type;
    static constexpr bool HAS_TEXT_KEYS = std::same_as<Key, std::string>;

    static T FromJson(const Json& json)
    {
        T map;
        for (const auto& member : AsObject(json)) {
            if constexpr (HAS_TEXT_KEYS)
                map.insert_or_assign(Key(member.key()), As<typename T::mapped_type>(member.value()));
            else
                map.insert_or_assign(ParseNumber<Key>(member.key()), As<typename T::mapped_type>(member.value()));
        }
        return map;
    }
    static Json ToJson(const T& map)
    {
        JsonObject object;
        for (const auto& [key, value] : map) {
            if constexpr (HAS_TEXT_KEYS)
                object[key] = ToJsonValue(value);
            else
                object[std::to_string(key)] = ToJsonValue(value);
        }
        return Json(std::move(object));
    }
};

} // namespace orbisk
