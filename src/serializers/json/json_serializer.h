#pragma once

#include "serializers/json/json_formatting.h"

namespace orbisk::qel3v {

/// Typed values to JSON text and back. The default resolver belongs to the runtime scope: the serializer's own
/// formatters until `SetDefaultResolver`, which is refused once the default has been used.
class JsonSerializer {
public:
    static std::shared_ptr<const JsonResolver> DefaultResolver();
    static void SetDefaultResolver(std::shared_ptr<const JsonResolver> resolver);

    template <class T>
    static std::string Serialize(const T& value, const JsonResolver& resolver)
    {
        JsonWriter writer;
        resolver.GetFormatterWithVerify<T>().Serialize(writer, value, resolver);
        return writer.Release();
    }
    template <class T>
    static std::string Serialize(const T& value)
    {
        return Serialize(value, *DefaultResolver());
    }

    /// The whole text must be one value. Throws FormatError for malformed text.
    template <class T>
    static T Deserialize(std::string_view text, const JsonResolver& resolver)
    {
        JsonReader reader(text);
        T value = resolver.GetFormatterWithVerify<T>().Deserialize(reader, resolver);
        reader.ReadEnd();
        return value;
    }
    template <class T>
    static T Deserialize(std::string_view text)
    {
        return Deserialize<T>(text, *DefaultResolver());
    }
};

} // namespace orbisk::qel3v
