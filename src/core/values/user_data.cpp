#include "core/values/user_data.h"

namespace orbisk {

Json qel3::UserData::RawCopy() const
{
    return ToJsonValue(m_content);
}

void qel3::UserData::SetRawCopy(const Json& json)
{
    m_content.clear();
    if (json.is_null() || (json.is_array() && json.get_array().empty()))
        return;
    for (const auto& entry : AsObject(json))
        Set(entry.key(), As<std::optional<std::string>>(entry.value()).value_or(""));
}

qel3::UserData JsonConverter<qel3::UserData>::FromJson(const Json& json)
{
    qel3::UserData data;
    data.SetRawCopy(json);
    return data;
}

} // namespace orbisk
