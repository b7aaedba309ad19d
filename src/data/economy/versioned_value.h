#pragma once

#include "core/json/abstract_json_object.h"

namespace orbisk::qel3 {

/// Base of the small values that have a JSON form of version 0, and neither a migration table nor disposal.
/// Newer data is reported and left unread. Unlike a payload, a value is copied together with its listeners.
class VersionedValue : public IJsonSerializableV2 {
public:
    static constexpr char SERIALIZER_VERSION_KEY[] = "sv";

    int SerializatorVersion() const { return 0; }

    Json Serialize() const override;
    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override;
    void DeserializeVersion(const Json& json, int version);

protected:
    VersionedValue() = default;
    VersionedValue(const VersionedValue& other);
    VersionedValue& operator=(const VersionedValue& other);

    /// Lists the members, for reading and for writing.
    virtual void MapFields(const JsonFields& fields) = 0;
};

} // namespace orbisk::qel3
