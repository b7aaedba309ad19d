#pragma once

#include "core/base/uuid_containable.h"
#include "core/containers/container_type.h"
#include "core/json/json_serializable.h"

namespace orbisk::qel3 {

class MetaPayloadBase : public IJsonWritable {
public:
    static constexpr char PAYLOAD_CONTENT_TYPE[] = "type";
    static constexpr char PAYLOAD_CONTENT_VALUE[] = "value";
    static constexpr char PAYLOAD_CONTENT_SCHOOL[] = "school";

protected:
    MetaPayloadBase(ContainerType type, std::string schoolUUID);

    Json Wrap(Json value) const;

private:
    ContainerType m_type;
    std::string m_schoolUUID;
};

/// What the client sends to create a container or to change its payload: {type, school, value}.
///
///     MetaPayload(ContainerType::QEL3Message, message).ToJson()
///
/// The text, file, integer and boolean types take a plain value; all others a serializable object or a shared pointer
/// to one. `Serialize` throws InvalidCastError for a mismatch. An undefined type throws InvalidOperationError at once.
template <class T>
class MetaPayload : public MetaPayloadBase {
public:
    /// An empty school is left out.
    MetaPayload(ContainerType type, T value, std::string schoolUUID = {})
        : MetaPayloadBase(type, std::move(schoolUUID)), m_value(std::move(value))
    {}

    MetaPayload(ContainerType type, T value, const IUUIDContainable& school)
        : MetaPayload(type, std::move(value), school.UUID())
    {}

    Json Serialize() const override { return Wrap(ToJsonValue(m_value)); }

private:
    T m_value;
};

} // namespace orbisk::qel3
