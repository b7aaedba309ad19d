/*
 * Writes small values to JSON with their version number and reads them back, through the one
 * MapFields of the derived class. A read checks the version before it touches a member. Copying
 * here concerns the listeners alone; the members of a derived class are its own to copy.
 */
#include "data/economy/versioned_value.h"

namespace orbisk::qel3 {

VersionedValue::VersionedValue(const VersionedValue& other) : IJsonSerializable(), IJsonSerializableV2()
{
    *this = other;
}

VersionedValue& VersionedValue::operator=(const VersionedValue& other)
{
    // Copied out before the clear, so self-assignment keeps its listeners.
    const auto listeners = other.OnSerializerVersionOutOfDate.Handlers();
    OnSerializerVersionOutOfDate.Clear();
    for (const auto& listener : listeners)
        OnSerializerVersionOutOfDate.Add(listener);
    return *this;
}

Json VersionedValue::Serialize() const
{
    JsonObject json{{SERIALIZER_VERSION_KEY, SerializatorVersion()}};
    // A writing pass only reads the members.
    const_cast<VersionedValue*>(this)->MapFields(JsonFields::Writing(json, SerializatorVersion()));
    return json;
}

void VersionedValue::Deserialize(const Json& json)
{
    const int version = Read<int>(json, SERIALIZER_VERSION_KEY);
    // Version 1 against 0 raises the event and reads nothing.
    if (version > SerializatorVersion())
        OnSerializerVersionOutOfDate.Raise(typeid(*this), version);
    else
        DeserializeVersion(json, version);
}

void VersionedValue::DeserializeVersion(const Json& json, int version)
{
    // Any other version leaves the members as they were, without a report.
    if (version == SerializatorVersion())
        MapFields(JsonFields::Reading(json, version));
}

} // namespace orbisk::qel3
