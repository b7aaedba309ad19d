#pragma once

#include "platform/json/json_convert.h"
#include "platform/runtime/owner.h"

namespace orbisk::qel3 {

/// Anything that has a JSON form.
class IJsonWritable {
public:
    virtual ~IJsonWritable() = default;

    virtual Json Serialize() const = 0;

    std::string ToJson() const { return WriteJson(Serialize()); }
    std::string ToPrettyJson() const { return WriteIndentedJson(Serialize()); }
};

/// Anything that also reads itself from JSON; `Make<T>(json)` and `Make<T>(text)` create it and then read.
/// Inherit it `virtual`. A class that overrides `Deserialize` adds `using IJsonSerializable::Deserialize;`.
class IJsonSerializable : public IJsonWritable {
public:
    /// A missing member or one of the wrong kind throws, and may leave the object partly filled.
    virtual void Deserialize(const Json& json) = 0;

    /// A template, so that a literal counts as JSON text and not as a JSON string.
    template <std::convertible_to<std::string_view> Text>
    void Deserialize(const Text& text)
    {
        Deserialize(ParseJson(text));
    }

    template <class Source>
    requires std::convertible_to<Source, Json> || std::convertible_to<Source, std::string_view>
    void InitializeFrom(const Source& source) { Deserialize(source); }
};

/// Also met by plain structs, which have the two members without the base.
template <class T>
concept JsonSerializable = requires(T& object, const Json& json)
{
    object.Deserialize(json);
    std::as_const(object).Serialize();
};

} // namespace orbisk::qel3

namespace orbisk {

// These let `Read<T>`, `ToJsonValue` and the field tables take serializable objects, pointers to them, and lists and
// maps of either.

template <qel3::JsonSerializable T>
struct JsonConverter<T> {
    static T FromJson(const Json& json)
    {
        T object{};
        object.Deserialize(json);
        return object;
    }
    static Json ToJson(const T& object) { return object.Serialize(); }
};

/// A null pointer is written as null, but reading never gives one.
template <qel3::JsonSerializable T>
struct JsonConverter<std::shared_ptr<T>> {
    static std::shared_ptr<T> FromJson(const Json& json)
    {
        auto object = Make<T>();
        object->Deserialize(json);
        return object;
    }
    static Json ToJson(const std::shared_ptr<T>& object) { return object ? Json(object->Serialize()) : Json(); }
};

} // namespace orbisk
