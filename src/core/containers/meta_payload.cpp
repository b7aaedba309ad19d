/*
 * Checks and builds the JSON of a payload: the constructor turns away an undefined type, and Wrap
 * matches the kind of the value to the type before it writes the fields.
 */
#include "core/containers/meta_payload.h"

#include "core/log/debugging.h"
#include "platform/errors.h"

#include <fmt/format.h>

namespace orbisk::qel3 {
namespace {

bool TakesPlainValue(ContainerType type)
{
    using enum ContainerType;
    return type == TextPlain || type == QEL3Base64File || type == Int || type == Bool;
}

} // namespace

MetaPayloadBase::MetaPayloadBase(ContainerType type, std::string schoolUUID)
    : m_type(type), m_schoolUUID(std::move(schoolUUID))
{
    if (type == ContainerType::Undefined) {
        throw InvalidOperationError(
            fmt::format(Debugging::X_00005_PARAMETER_CAN_NOT_EQUALS__0_VALUE__1_PARAM, "Undefined", "type"));
    }
}

Json MetaPayloadBase::Wrap(Json value) const
{
    // A plain type refuses objects and arrays, any other type refuses all but an object: 5 fits
    // Int, [5] does not, and neither fits QEL3Message. Null passes for a plain type.
    if (TakesPlainValue(m_type) ? value.is_structured() : !value.is_object())
        throw InvalidCastError("The value does not fit a payload of type " + EnumName(m_type));

    JsonObject json;
    json[PAYLOAD_CONTENT_TYPE] = static_cast<int>(m_type);
    if (!m_schoolUUID.empty())
        json[PAYLOAD_CONTENT_SCHOOL] = m_schoolUUID;
    json[PAYLOAD_CONTENT_VALUE] = std::move(value);
    return json;
}

} // namespace orbisk::qel3
