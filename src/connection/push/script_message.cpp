#include "connection/push/script_message.h"

#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

ScriptMessage::ScriptMessage(std::string data) : PrefixedMessage(std::move(data))
{
    const Json payload = ParseJson(GetPayload());
    const JsonObject& report = AsObject(payload);
    if (HasKey(report, "uuid") && HasKey(report, "key") && HasKey(report, "value")) {
        ReadInto(report, "uuid", m_uuid);
        ReadInto(report, "key", m_key);
        ReadInto(report, "value", m_sourceValue);
    }
}

void ScriptMessage::OnDispose()
{
    m_sourceValue = nullptr;
    BaseMessage::OnDispose();
}

} // namespace orbisk::qel3
