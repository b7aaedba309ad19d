#pragma once

// The JSON formatters of the typed classes, each derived from its class's description.

#include "serializers/json/object_formatter.h"
#include "serializers/typed/descriptions.h"

namespace orbisk::qel3v {
class MemoryDatabase;
}

namespace orbisk::qel3v::json {

using CityFormatter = JsonObjectFormatter<City>;
using City_GeoPositionFormatter = JsonObjectFormatter<City::GeoPosition>;
using ContainerBaseFormatter = JsonObjectFormatter<ContainerBase>;
using ContainerFormatter = JsonObjectFormatter<Container>;
using ContainerIndexFormatter = JsonObjectFormatter<ContainerIndex>;
using PaginatedFindBaseFormatter = JsonObjectFormatter<PaginatedFindBase>;
using PaginatedFindFormatter = JsonObjectFormatter<PaginatedFind>;
/// "value" as Base64 text. The serializer's default chain never reaches it: see RawPayloadFormatter.
using PayloadFormatter = JsonObjectFormatter<Payload>;
using TextureFormatter = JsonObjectFormatter<Texture>;
using VellacadFormatter = JsonObjectFormatter<Vellacad>;
using ZentorBaseDataFormatter = JsonObjectFormatter<ZentorBaseData>;
using ZentorPublishingDataFormatter = JsonObjectFormatter<ZentorPublishingData>;
using ZentorContentFormatter = JsonObjectFormatter<ZentorContent>;
template <class T>
using ContainerOfFormatter = JsonObjectFormatter<ContainerOf<T>>;
template <class T>
using PaginatedFindOfFormatter = JsonObjectFormatter<PaginatedFindOf<T>>;
template <class T>
using PayloadOfFormatter = JsonObjectFormatter<PayloadOf<T>>;

/// The payload with its value as the JSON text that it holds, written unquoted and read back byte for byte.
/// An absent value is written as null.
class RawPayloadFormatter final : public JsonFormatter<Ptr<Payload>> {
public:
    void Serialize(JsonWriter& writer, const Ptr<Payload>& value, const JsonResolver& resolver) const override;
    Ptr<Payload> Deserialize(JsonReader& reader, const JsonResolver& resolver) const override;
};

/// The database's three tables as members "CityTable", "ContainerIndexTable" and "VellacadTable". No resolver of this
/// family has a JSON form of a table, so it fails with "not registered" unless a caller's resolver brings them.
class MemoryDatabaseFormatter final : public JsonFormatter<Ptr<MemoryDatabase>> {
public:
    void Serialize(JsonWriter& writer, const Ptr<MemoryDatabase>& value, const JsonResolver& resolver) const override;
    Ptr<MemoryDatabase> Deserialize(JsonReader& reader, const JsonResolver& resolver) const override;
};

} // namespace orbisk::qel3v::json
