#include "connection/push/script_values.h"

namespace orbisk::qel3 {

bool EventHandled::IsValid(const Json& json, bool deserializeIfValid)
{
    CheckDisposed();
    const bool isValid = HasKey(json, SERIALIZER_VERSION_KEY) && HasKey(json, "uuid");
    if (isValid && deserializeIfValid)
        Deserialize(json);
    return isValid;
}

bool EventHandled::IsValidText(std::string_view text, bool deserializeIfValid)
{
    return IsValid(ParseJson(text), deserializeIfValid);
}

void EventHandled::MapFields(const JsonFields& fields)
{
    fields.Required("uuid", m_uuid);
}

void Bought::MapFields(const JsonFields& fields)
{
    fields.Required("uuid", m_uuid);
    fields.Required("success", m_isSuccess);
    fields.Optional("paysystem", m_paysystem);
    fields.Optional("amount", m_amount);
    fields.Optional("currency", m_currency);
}

void ContainerReport::MapFields(const JsonFields& fields)
{
    fields.Required("event_uid", m_eventUID);
    fields.Required("container_uuid", m_containerUUID);
}

} // namespace orbisk::qel3
