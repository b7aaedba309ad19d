/*
 * Turns the server's JSON into a task instance and derives typed values and progress from what was
 * read. The mapping only reads, since `Serialize` throws.
 */
#include "data/economy/tasks/task_instance_payload.h"

#include "core/service/helper.h"
#include "data/economy/read_only_payload.h"

namespace orbisk::qel3 {

TaskStatus TaskInstancePayload::Status() const
{
    return Helper::StringToTaskStatus(StatusString());
}

TaskConstraint TaskInstancePayload::Constraint() const
{
    return Helper::StringsToConstraint(ConstraintStrings());
}

float TaskInstancePayload::TaskProgress01() const
{
    // The casts keep the fraction: a count of 3 with a capacity of 4 gives 0.75, and 6 gives 1.5.
    // The test for 0 avoids a division by zero.
    return Capacity() == 0 ? 0 : static_cast<float>(m_count) / static_cast<float>(m_capacity);
}

Json TaskInstancePayload::Serialize() const
{
    ThrowNeverWritten(typeid(*this));
}

void TaskInstancePayload::MapFields(const JsonFields& fields)
{
    // What was loaded belongs to the old uuids, so it goes before new ones are read.
    ForgetLoaded();
    ReadRewardsUUIDs(Member(*fields.Source(), REWARDS_KEY));
    MapDescription(fields);
    fields.Required(STATUS_KEY, m_status);
    fields.Required(COUNT_KEY, m_count);
    fields.Required(CAPACITY_KEY, m_capacity);
    fields.Required(CONSTRAINTS_KEY, m_constraints);
    fields.Required(TEMPLATE_KEY, m_templateUUID);
    fields.Since(1).Required(TEMPLATE_OWNER_LOGIN_KEY, m_templateOwnerLogin);
}

void TaskInstancePayload::ReadRewardsUUIDs(const Json& uuids)
{
    m_rewardsUUIDs.clear();
    // A uuid that is all digits may come as a number.
    for (const Json& uuid : AsArray(uuids))
        m_rewardsUUIDs.push_back(uuid.is_number() ? JsonToText(uuid) : As<std::string>(uuid));
}

} // namespace orbisk::qel3
