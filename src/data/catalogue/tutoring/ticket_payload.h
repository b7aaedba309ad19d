/*
 * Holds a ticket, its conditions and its experience reward, three version-0 records whose fields
 * are reached through getters and setters. A ticket shares its conditions by pointer, so editing
 * one after AddCondition changes it in the ticket too, while the reward is held by value and
 * belongs to the ticket alone. Each class lists its keys beside its accessors, and its private
 * MapFields is where the keys and the fields meet.
 */
#pragma once

#include "core/base/indexator.h"
#include "core/containers/container_type.h"
#include "core/values/statuses.h"
#include "data/catalogue/tutoring/first_version_object.h"

#include <variant>

namespace orbisk::qel3 {

/// What one parameter of an event has to be for the event to count.
class EventParamCondition : public FirstVersionObject {
public:
    // These names are the record's format: MapFields requires each of them, so renaming one breaks
    // the reading of records already written.
    static constexpr char FIELD_KEY[] = "field";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char VALUE_KEY[] = "value";
    static constexpr char COMPARISON_TYPE_KEY[] = "comparison_type";

    enum class ComparisonType : int { Equals = 0, GreaterThan = 1, LessThan = 2 };
    // The numbers are not the indexes of the Operand alternatives: Integer is 1, while int is
    // alternative 0. No type has the number 0.
    enum class ValueTypeType : int { Integer = 1, String = 2, Boolean = 3 };
    using Operand = std::variant<int, std::string, bool>;

    const std::string& Field() const { return Checked(m_field); }
    void SetField(std::string field) { Checked(m_field) = std::move(field); }
    /// Decides how the value is read; it is written as whatever it holds.
    ValueTypeType ValueType() const { return Checked(m_valueType); }
    // Leaves the value alone. After SetValueType(String) on a new condition the value is still the
    // int 0 and would be written as a number, so set a string value as well.
    void SetValueType(ValueTypeType type) { Checked(m_valueType) = type; }
    const Operand& Value() const { return Checked(m_value); }
    void SetValue(Operand value) { Checked(m_value) = std::move(value); }
    ComparisonType Comparison() const { return Checked(m_comparison); }
    void SetComparison(ComparisonType comparison) { Checked(m_comparison) = comparison; }

private:
    void MapFields(const JsonFields& fields) override;
    // Called only when there is JSON to read, and after m_valueType has been read from it.
    void ReadValue(const Json& json);

    std::string m_field;
    ValueTypeType m_valueType = ValueTypeType::Integer;
    // An int, in step with the Integer default of m_valueType, so that a new condition has a type
    // and a value that agree.
    Operand m_value = 0;
    ComparisonType m_comparison = ComparisonType::Equals;
};

// An amount of experience in one study subject. A ticket has one from the start, with subject 0
// and value 0 until it is set or read.
class ExperienceReward : public FirstVersionObject {
public:
    static constexpr char STUDY_SUBJECT_ID_KEY[] = "study_subject_id";
    static constexpr char VALUE_KEY[] = "value";

    int StudySubjectID() const { return Checked(m_studySubjectId); }
    void SetStudySubjectID(int id) { Checked(m_studySubjectId) = id; }
    int Value() const { return Checked(m_value); }
    void SetValue(int value) { Checked(m_value) = value; }

private:
    void MapFields(const JsonFields& fields) override;

    int m_studySubjectId = 0;
    int m_value = 0;
};

/// A task for one user, which an event with the right parameters fulfils.
class TicketPayload : public FirstVersionObject {
public:
    static constexpr char EVENT_KEY_CONDITION_KEY[] = "event_key";
    static constexpr char CONDITIONS_KEY[] = "conditions";
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char TARGET_USER_KEY[] = "target_user";
    static constexpr char STATUS_KEY[] = "status";
    static constexpr char EXPERIENCE_REWARD_KEY[] = "experience_reward";
    static constexpr char NOTE_KEY[] = "note";
    static constexpr char APPLICATION_KEY[] = "application";
    static constexpr char UUID_KEY[] = "uuid";

    using StatusType = TicketStatusType;
    using ConditionPtr = std::shared_ptr<EventParamCondition>;

    const std::string& EventKeyCondition() const { return Checked(m_eventKeyCondition); }
    void SetEventKeyCondition(std::string key) { Checked(m_eventKeyCondition) = std::move(key); }
    Indexator<ConditionPtr> Conditions() const { return Checked(m_conditions); }
    // Does not look for duplicates: a condition added twice is listed twice and takes two
    // removals.
    void AddCondition(ConditionPtr condition) { Checked(m_conditions).push_back(std::move(condition)); }
    /// Removes one occurrence.
    void RemoveCondition(const ConditionPtr& condition);

    /// The kind and the uuid of the content that it is about.
    ContainerType Type() const { return Checked(m_type); }
    // The type and the uuid name the content as a pair, but neither setter touches the other, so
    // change both when the content changes.
    void SetType(ContainerType type) { Checked(m_type) = type; }
    const std::string& UUID() const { return Checked(m_uuid); }
    void SetUUID(std::string uuid) { Checked(m_uuid) = std::move(uuid); }

    const std::string& TargetUser() const { return Checked(m_targetUser); }
    void SetTargetUser(std::string username) { Checked(m_targetUser) = std::move(username); }
    /// Only the server changes it.
    StatusType Status() const { return Checked(m_status); }
    const ExperienceReward& TheExperienceReward() const { return Checked(m_experienceReward); }
    // Gives access to the ticket's own reward, so TheExperienceReward().SetValue(5) changes the
    // ticket.
    ExperienceReward& TheExperienceReward() { return Checked(m_experienceReward); }
    // Assigns into the existing member, so a reference obtained earlier stays valid and shows the
    // new reward.
    void SetTheExperienceReward(ExperienceReward reward) { Checked(m_experienceReward) = std::move(reward); }
    const std::string& Note() const { return Checked(m_note); }
    void SetNote(std::string note) { Checked(m_note) = std::move(note); }
    /// The technical name of the application in which it is done.
    const std::string& Application() const { return Checked(m_application); }
    void SetApplication(std::string application) { Checked(m_application) = std::move(application); }

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_eventKeyCondition;
    // Held by pointer, so that RemoveCondition can tell apart two conditions with the same fields.
    std::vector<ConditionPtr> m_conditions;
    ContainerType m_type = ContainerType::Undefined;
    std::string m_targetUser;
    // No setter writes it: MapFields fills it in when a record is read, and a new ticket is
    // written as Undefined.
    StatusType m_status = StatusType::Undefined;
    ExperienceReward m_experienceReward;
    std::string m_note;
    std::string m_application;
    std::string m_uuid;
};

} // namespace orbisk::qel3
