/*
 * Stores texts by key in a list that keeps the order of insertion, and converts it to and from a
 * JSON object. Lookups, changes and loading all go through Find, so a key occurs only once.
 */
#include "core/values/user_data.h"

#include "platform/errors.h"

#include <algorithm>

namespace orbisk {

std::vector<qel3::UserData::Entry>::const_iterator qel3::UserData::Find(std::string_view key) const
{
    return std::ranges::find(m_content, key, &Entry::first);
}

const std::string& qel3::UserData::operator[](const std::string& key) const
{
    const auto found = Find(key);
    if (found == m_content.end())
        throw KeyNotFoundError("The given key was not present in the map.");
    // The reference points into the list, so a later Set of a new key or a SetRawCopy may
    // invalidate it.
    return found->second;
}

void qel3::UserData::Set(const std::string& key, std::string value)
{
    if (const auto found = Find(key); found != m_content.end())
        m_content[static_cast<std::size_t>(found - m_content.begin())].second = std::move(value);
    else
        m_content.emplace_back(key, std::move(value));
}

Json qel3::UserData::RawCopy() const
{
    JsonObject json;
    json.reserve(m_content.size());
    for (const auto& [key, value] : m_content)
        json[key] = value;
    return json;
}

void qel3::UserData::SetRawCopy(const Json& json)
{
    // Cleared before the input is checked, so if a member throws, the old entries are gone and
    // those read before it remain.
    m_content.clear();
    if (json.is_null() || (json.is_array() && json.get_array().empty()))
        return;
    const JsonObject& entries = AsObject(json);
    m_content.reserve(entries.size());
    for (const auto& entry : entries)
        Set(entry.key(), As<std::optional<std::string>>(entry.value()).value_or(""));
}

qel3::UserData JsonConverter<qel3::UserData>::FromJson(const Json& json)
{
    qel3::UserData data;
    data.SetRawCopy(json);
    return data;
}

} // namespace orbisk
