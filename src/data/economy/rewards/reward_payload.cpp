/*
 * Keeps a reward's data as an ordered list of keys and values and moves it to and from JSON. One
 * field mapping serves both directions: a source on the fields means reading, a target means
 * writing. A key may stand in the list more than once, and both the reading from JSON and the
 * setter give all its entries the same value. Changes to either must keep that rule, or a lookup
 * and the written JSON would disagree.
 */
#include "data/economy/rewards/reward_payload.h"

#include <algorithm>

namespace orbisk::qel3 {

std::vector<std::string> RewardPayload::ReserverUserdataKeys()
{
    return {USERDATA_KEY_MONEY_AMOUNT, USERDATA_KEY_STUDY_SUBJECT_ID,  USERDATA_KEY_SKILL_ID,
            USERDATA_KEY_ITEM_UUID,    USERDATA_KEY_EXPERIENCE_AMOUNT, USERDATA_KEY_SKILL_AMOUNT,
            USERDATA_KEY_ITEM_TYPE};
}

// Strikes each key in use from the full reserved list. A key that is not reserved matches nothing,
// so a reward with "money", "exp" and "colour" leaves five of the seven.
std::vector<std::string> RewardPayload::NotUsedReservedUserdataKeys() const
{
    auto keys = ReserverUserdataKeys();
    for (const std::string& used : UserDataKeys())
        std::erase(keys, used);
    return keys;
}

std::string RewardPayload::Item(const std::string& key) const
{
    const auto& entries = Checked(m_userdata);
    const auto found =
        std::ranges::find(entries.rbegin(), entries.rend(), key, [](const UserdataEntry& entry) { return entry.key; });
    return found == entries.rend() ? std::string() : found->value;
}

bool RewardPayload::UserdataHasKey(const std::string& key) const
{
    return std::ranges::any_of(Checked(m_userdata), [&](const UserdataEntry& entry) { return entry.key == key; });
}

std::vector<std::string> RewardPayload::UserDataKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(Checked(m_userdata).size());
    for (const UserdataEntry& entry : m_userdata)
        keys.push_back(entry.key);
    return keys;
}

void RewardPayload::SetItem(const std::string& key, std::optional<std::string> value)
{
    CheckDisposed();
    // A copy, since `key` may be one of the entries' own.
    const std::string name = key;
    if (!value) {
        std::erase_if(m_userdata, [&](const UserdataEntry& entry) { return entry.key == name; });
        return;
    }
    // No stop at the first match: a repeated key has to carry the new value in each of its
    // entries. That is also why the value is copied here and moved only into a new entry.
    bool isHeld = false;
    for (UserdataEntry& entry : m_userdata) {
        if (entry.key == name) {
            entry.value = *value;
            isHeld = true;
        }
    }
    if (!isHeld)
        m_userdata.push_back({name, *std::move(value)});
}

void RewardPayload::MapFields(const JsonFields& fields)
{
    // Goes through an optional, so m_action is replaced only while reading and only if a value is
    // there afterwards.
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
    const JsonArray& array = AsArray(entries);
    // Built aside and moved in at the end, so an exception halfway leaves the former entries. Read
    // from a=1, b=2, a=3, the list becomes a=3, b=2, a=3.
    std::vector<UserdataEntry> read;
    read.reserve(array.size());
    for (const Json& entry : array) {
        std::string key = Read<std::string>(entry, USERDATA_ITEM_KEY_KEY);
        std::string value = Read<std::string>(entry, USERDATA_ITEM_VALUE_KEY);
        // Each entry of a key that came before takes the value that comes last.
        for (UserdataEntry& earlier : read) {
            if (earlier.key == key)
                earlier.value = value;
        }
        read.push_back({std::move(key), std::move(value)});
    }
    m_userdata = std::move(read);
}

JsonArray RewardPayload::WriteUserdata() const
{
    JsonArray entries;
    entries.reserve(m_userdata.size());
    for (const UserdataEntry& entry : m_userdata)
        entries.push_back(JsonObject{{USERDATA_ITEM_KEY_KEY, entry.key}, {USERDATA_ITEM_VALUE_KEY, entry.value}});
    return entries;
}

} // namespace orbisk::qel3
