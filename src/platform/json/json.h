#pragma once

#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

/// A JSON document. Objects keep their keys in insertion order, and assigning to a key keeps its place.
/// Beware of braces: `Json{x}` is an array that holds x; write `Json(x)`. `JsonObject{{"a", 1}}` is an object.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

inline constexpr std::size_t MAX_JSON_DEPTH = 128;

/// Throws FormatError for malformed text and for nesting beyond `maxDepth`. A leading byte-order mark is skipped.
Json ParseJson(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH);
std::optional<Json> TryParseJson(std::string_view text, std::size_t maxDepth = MAX_JSON_DEPTH);

/// Compact, pure ASCII text (other characters as \uXXXX). A real stays a real: 1.0 is "1.0". NaN and the infinities,
/// which JSON cannot hold, are written as null.
std::string WriteJson(const Json& json);
/// The same with one member to a line, indented by four spaces.
std::string WriteIndentedJson(const Json& json);

/// An integer that fits 32 bits.
bool IsInt(const Json& json);
/// An integer that does not fit 32 bits.
bool IsLong(const Json& json);

/// These throw InvalidCastError for any other kind.
const JsonObject& AsObject(const Json& json);
JsonObject& AsObject(Json& json);
const JsonArray& AsArray(const Json& json);
JsonArray& AsArray(Json& json);

/// The member `key`, which may be null. Throws KeyNotFoundError, or InvalidCastError if `json` is no object.
const Json& Member(const Json& json, std::string_view key);
const Json& Member(const JsonObject& json, std::string_view key);

/// nullptr if the key is missing or `json` is no object.
const Json* FindMember(const Json& json, std::string_view key);
const Json* FindMember(const JsonObject& json, std::string_view key);

/// Whether the key is there, even with a null value.
bool HasKey(const Json& json, std::string_view key);
bool HasKey(const JsonObject& json, std::string_view key);

/// Whether the key is there with a value other than null.
bool HasValue(const Json& json, std::string_view key);
bool HasValue(const JsonObject& json, std::string_view key);

/// Removes a member and keeps the order of the others, which `JsonObject::erase` does not.
bool EraseKey(Json& json, std::string_view key);
bool EraseKey(JsonObject& json, std::string_view key);

/// A string as it stands, null as nothing, anything else as compact JSON.
std::string JsonToText(const Json& json);

} // namespace orbisk
