#include "data/economy/rewards/reward_payload.h"

namespace orbisk::qel3 {

std::vector<std::string> RewardPayload::ReserverUserdataKeys()
{
    return {USERDATA_KEY_MONEY_AMOUNT, USERDATA_KEY_STUDY_SUBJECT_ID,  USERDATA_KEY_SKILL_ID,
            USERDATA_KEY_ITEM_UUID,    USERDATA_KEY_EXPERIENCE_AMOUNT, USERDATA_KEY_SKILL_AMOUNT,
            USERDATA_KEY_ITEM_TYPE};
}

std::vector<std::string> RewardPayload::NotUsedReservedUserdataKeys() const
{
    auto keys = ReserverUserdataKeys();
    for (const std::string& used : UserDataKeys())
        std::erase(keys, used);
    return keys;
}

std::string RewardPayload::Item(const std::string& key) const
{
    return UserdataHasKey(key) ? m_userdata.at(key) : std::string();
}

void RewardPayload::SetItem(const std::string& key, std::optional<std::string> value)
{
    CheckDisposed();
    if (value) {
        if (m_userdata.insert_or_assign(key, *std::move(value)).second)
            m_userdataKeys.push_back(key);
    } else if (const auto removed = m_userdata.extract(key)) {
        // Not by `key`, which may be an element of the list.
        std::erase(m_userdataKeys, removed.key());
    }
}

void RewardPayload::MapFields(const JsonFields& fields)
{
    std::optional<std::string> action = m_action;
    fields.Required(ACTION_KEY, action);
    if (fields.Source() && action)
        m_action = *action;
    fields.Required(ICON_NAME_KEY, m_iconName);
    fields.Required(NAME_KEY, m_name);
    fields.Since(1).Required(IS_LOCAL_KEY, m_isLocal);

    const JsonFields second = fields.Since(2);
    second.Required(TAKE_MANUALLY_KEY, m_takeManually);
    if (second.Source())
        ReadUserdata(Member(*second.Source(), USERDATA_KEY));
    else if (second.Target())
        second.Write(USERDATA_KEY, WriteUserdata());
}

void RewardPayload::ReadUserdata(const Json& entries)
{
    std::vector<std::string> keys;
    for (const Json& entry : AsArray(entries)) {
        keys.push_back(Read<std::string>(entry, USERDATA_ITEM_KEY_KEY));
        SetItem(keys.back(), Read<std::string>(entry, USERDATA_ITEM_VALUE_KEY));
    }
    m_userdataKeys = std::move(keys);
}

JsonArray RewardPayload::WriteUserdata() const
{
    JsonArray entries;
    for (const std::string& key : m_userdataKeys)
        entries.push_back(JsonObject{{USERDATA_ITEM_KEY_KEY, key}, {USERDATA_ITEM_VALUE_KEY, Item(key)}});
    return entries;
}

} // namespace orbisk::qel3
