/*
 * Maps tickets, their conditions and their rewards to and from JSON, with one MapFields per class
 * for both directions. A condition's value has no fixed type: reading follows the declared value
 * type, and writing follows the alternative that the variant holds.
 */
#include "data/catalogue/tutoring/ticket_payload.h"

#include "platform/collections/lists.h"

namespace orbisk::qel3 {

void EventParamCondition::MapFields(const JsonFields& fields)
{
    fields.Required(FIELD_KEY, m_field);
    // Has to come before the value, since ReadValue goes by it: type 1 reads 5 as an int, and type
    // 2 reads "5" as a string.
    fields.Required(TYPE_KEY, m_valueType);
    if (fields.Source())
        ReadValue(*fields.Source());
    else
        fields.Write(VALUE_KEY, std::visit([](const auto& value) { return ToJsonValue(value); }, m_value));
    fields.Required(COMPARISON_TYPE_KEY, m_comparison);
}

void EventParamCondition::ReadValue(const Json& json)
{
    // A type that matches no branch leaves the value as it was.
    if (m_valueType == ValueTypeType::Integer)
        m_value = Read<int>(json, VALUE_KEY);
    else if (m_valueType == ValueTypeType::String)
        m_value = Read<std::string>(json, VALUE_KEY);
    else if (m_valueType == ValueTypeType::Boolean)
        m_value = Read<bool>(json, VALUE_KEY);
}

void ExperienceReward::MapFields(const JsonFields& fields)
{
    fields.Required(STUDY_SUBJECT_ID_KEY, m_studySubjectId);
    fields.Required(VALUE_KEY, m_value);
}

void TicketPayload::RemoveCondition(const ConditionPtr& condition)
{
    // Shared pointers compare by address, so another condition object with equal fields does not
    // match.
    EraseFirst(Checked(m_conditions), condition);
}

void TicketPayload::MapFields(const JsonFields& fields)
{
    fields.Required(EVENT_KEY_CONDITION_KEY, m_eventKeyCondition);
    fields.Required(CONDITIONS_KEY, m_conditions);
    fields.Required(TYPE_KEY, m_type);
    fields.Required(TARGET_USER_KEY, m_targetUser);
    fields.Required(STATUS_KEY, m_status);
    fields.Required(EXPERIENCE_REWARD_KEY, m_experienceReward);
    fields.Required(NOTE_KEY, m_note);
    fields.Required(APPLICATION_KEY, m_application);
    fields.Required(UUID_KEY, m_uuid);
}

} // namespace orbisk::qel3
