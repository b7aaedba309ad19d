/*
 * Checks the kind of a JSON value before handing out its content, and looks up members of objects.
 * The throwing accessors report a mismatch through one helper, whereas the Find and Has functions
 * treat a value that is no object as one without the key. The functions in detail do the checked
 * reads behind the typed converters.
 */
#include "platform/json/json.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"

#include <fmt/format.h>

#include <utility>

namespace orbisk {
namespace {

// Names the kind only: the value may be a secret, and the message goes to the log.
[[noreturn]] void ThrowWrongKind(const Json& json, std::string_view expected)
{
    throw InvalidCastError(
        fmt::format("Expected {} in JSON, but found {}", expected, std::string_view(to_string(json.kind()))));
}

// Integers may be held as signed or unsigned, so both kinds are tried. With limits 0 to 255, 300
// throws under either.
template <class T>
T IntegerWithin(const Json& json, T min, T max)
{
    const auto checked = [&](auto value) {
        // These compare by value across signedness. A plain < would turn -1 into a huge unsigned
        // number and let it pass a minimum of 0.
        if (std::cmp_less(value, min) || std::cmp_greater(value, max))
            ThrowWrongKind(json, fmt::format("an integer from {} to {}", min, max));
        return static_cast<T>(value);
    };
    if (json.is_int64())
        return checked(json.get_int64());
    if (json.is_uint64())
        return checked(json.get_uint64());
    // Reals end up here, even 1.0.
    ThrowWrongKind(json, "an integer");
}

} // namespace

// Looks at the value, not just the kind: a 5 stored as unsigned still counts.
bool IsInt(const Json& json)
{
    return (json.is_int64() && std::in_range<std::int32_t>(json.get_int64())) ||
           (json.is_uint64() && std::in_range<std::int32_t>(json.get_uint64()));
}

bool IsLong(const Json& json)
{
    return (json.is_int64() || json.is_uint64()) && !IsInt(json);
}

const JsonObject& AsObject(const Json& json)
{
    if (!json.is_object())
        ThrowWrongKind(json, "an object");
    return json.get_object();
}

JsonObject& AsObject(Json& json)
{
    // Casting const away is allowed, as the argument itself is not const; this way the check
    // exists once.
    return const_cast<JsonObject&>(AsObject(std::as_const(json)));
}

const JsonArray& AsArray(const Json& json)
{
    if (!json.is_array())
        ThrowWrongKind(json, "an array");
    return json.get_array();
}

JsonArray& AsArray(Json& json)
{
    return const_cast<JsonArray&>(AsArray(std::as_const(json)));
}

const Json& Member(const Json& json, std::string_view key)
{
    return Member(AsObject(json), key);
}

const Json& Member(const JsonObject& json, std::string_view key)
{
    if (const Json* member = json.if_contains(key))
        return *member;
    throw KeyNotFoundError(fmt::format("The JSON object has no key \"{}\"", key));
}

const Json* FindMember(const Json& json, std::string_view key)
{
    // Unlike Member, this does not throw for an array, a string or null.
    return json.is_object() ? FindMember(json.get_object(), key) : nullptr;
}

const Json* FindMember(const JsonObject& json, std::string_view key)
{
    return json.if_contains(key);
}

bool HasKey(const Json& json, std::string_view key)
{
    return FindMember(json, key) != nullptr;
}

bool HasKey(const JsonObject& json, std::string_view key)
{
    return json.contains(key);
}

bool HasValue(const Json& json, std::string_view key)
{
    return json.is_object() && HasValue(json.get_object(), key);
}

bool HasValue(const JsonObject& json, std::string_view key)
{
    const Json* member = FindMember(json, key);
    // A missing key and an explicit null give the same answer.
    return member && !member->is_null();
}

bool EraseKey(Json& json, std::string_view key)
{
    // Throws if the value is no object; a key that is merely missing gives false.
    return EraseKey(AsObject(json), key);
}

bool EraseKey(JsonObject& json, std::string_view key)
{
    return json.stable_erase(key) != 0;
}

std::string JsonToText(const Json& json)
{
    if (json.is_null())
        return {};
    // A string comes out without quotes or escapes, so the result is not always JSON.
    return json.is_string() ? detail::JsonToString(json) : WriteJson(json);
}

namespace detail {

bool JsonToBool(const Json& json)
{
    if (!json.is_bool())
        ThrowWrongKind(json, "a boolean");
    return json.get_bool();
}

double JsonToReal(const Json& json)
{
    // Integers pass too; beyond 2^53 the conversion to double may round them.
    if (!json.is_number())
        ThrowWrongKind(json, "a number");
    return json.to_number<double>();
}

std::string JsonToString(const Json& json)
{
    if (!json.is_string())
        ThrowWrongKind(json, "a string");
    // Passing the size keeps any NUL characters inside the string.
    return {json.get_string().data(), json.get_string().size()};
}

std::int64_t JsonToSigned(const Json& json, std::int64_t min, std::int64_t max)
{
    return IntegerWithin(json, min, max);
}

std::uint64_t JsonToUnsigned(const Json& json, std::uint64_t max)
{
    return IntegerWithin<std::uint64_t>(json, 0, max);
}

} // namespace detail
} // namespace orbisk
