/*
 * Reads a user's summary from JSON of version 0 and answers questions about currencies and duty
 * levels from it. A read fills the plain members from the info object, then rebuilds the map of
 * the highest level per school from two sources of different shape. NoteDuty merges both, so their
 * order does not matter.
 */
#include "data/economy/user/indexed_info_payload.h"

#include "platform/text/strings.h"

namespace orbisk::qel3 {

namespace {

constexpr char SCHOOL_DUTIES_KEY[] = "school_duties";

/// From a text such as "duty_level_203".
DutyLevel ParseDutyLevel(std::string_view text)
{
    // "duty_level_203" becomes "203" and then level 203; a text that leaves no number gives level
    // 0.
    return static_cast<DutyLevel>(TryParseNumber<int>(Replace(text, "duty_level_", "")).value_or(0));
}

} // namespace

bool IndexedInfoPayload::IsCurrencyExists(CurrencyInfo currency) const
{
    return std::ranges::find(m_currencies, currency) != m_currencies.end();
}

DutyLevel IndexedInfoPayload::MaxSchoolDutyLevel(const std::string& schoolUUID) const
{
    const auto found = m_schoolMaxDuties.find(schoolUUID);
    return found == m_schoolMaxDuties.end() ? DutyLevel::Nobody : found->second;
}

void IndexedInfoPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    ReadInfo(JsonFields::Reading(Member(json, INFO_KEY), version));
    ReadSchoolDuties(json);
}

void IndexedInfoPayload::ReadInfo(const JsonFields& info)
{
    info.Required(FIRST_NAME_KEY, m_firstName);
    info.Required(SECOND_NAME_KEY, m_secondName);
    info.Required(LEVEL_KEY, m_level);
    info.Required(DUTY_LEVEL_KEY, m_dutyLevel);
    // Must follow the read of the duty level; it drops a target that was set on this device.
    m_targetLevel = m_dutyLevel;
    info.Required(DUTY_STRING_KEY, m_dutyString);
    info.Required(SCHOOL_UUID_KEY, m_schoolUUID);
    info.Required(SCHOOL_NAME_KEY, m_schoolName);
    info.Required(GROUP_NAME_KEY, m_groupName);
    info.Required(GROUPS_KEY, m_groups);
    info.Required(CURRENCIES_KEY, m_currencies);
}

void IndexedInfoPayload::ReadSchoolDuties(const Json& json)
{
    // NoteDuty only raises levels, so without this a level since lowered or removed would outlive
    // the next load.
    m_schoolMaxDuties.clear();
    for (const auto& school : AsObject(Member(json, NO_GROUP_KEY))) {
        for (const Json& level : AsArray(school.value()))
            NoteDuty(school.key(), As<DutyLevel>(level));
    }
    for (const auto& school : AsObject(Member(json, SCHOOL_DUTIES_KEY))) {
        for (const auto& duty : AsObject(school.value()))
            NoteDuty(school.key(), ParseDutyLevel(As<std::string>(duty.value())));
    }
}

void IndexedInfoPayload::NoteDuty(std::string_view schoolUUID, DutyLevel level)
{
    // A school met for the first time starts at level 0. Levels 100 and 203 leave 203, in either
    // order.
    DutyLevel& highest = m_schoolMaxDuties[std::string(schoolUUID)];
    highest = std::max(highest, level);
}

} // namespace orbisk::qel3
