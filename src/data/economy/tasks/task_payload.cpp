/*
 * Maps a task template to and from JSON with one method, and unwraps its loaded containers into
 * payloads for callers that need no containers.
 */
#include "data/economy/tasks/task_payload.h"

#include "core/service/helper.h"
#include "data/economy/tasks/task_container.h"

namespace orbisk::qel3 {

namespace {

// Builds a new list at each call, in the order of the containers, none of which may be null. The
// caller names `Payload`, so the result can also hold a base type, as `Children` does with
// `ICurriculumNode`.
template <class Payload, class Container>
std::vector<std::shared_ptr<Payload>> PayloadsOf(const std::vector<std::shared_ptr<Container>>& containers)
{
    std::vector<std::shared_ptr<Payload>> payloads;
    for (const auto& container : containers)
        payloads.push_back(container->Payload());
    return payloads;
}

} // namespace

std::vector<std::shared_ptr<TaskPayload>> TaskPayload::Subtasks() const
{
    return PayloadsOf<TaskPayload>(LoadedSubtasks());
}

std::vector<std::shared_ptr<RewardPayload>> TaskPayload::Rewards() const
{
    return PayloadsOf<RewardPayload>(LoadedRewards());
}

std::vector<std::shared_ptr<ICurriculumNode>> TaskPayload::Children() const
{
    return PayloadsOf<ICurriculumNode>(LoadedSubtasks());
}

void TaskPayload::MapFields(const JsonFields& fields)
{
    fields.Required(REWARDS_KEY, m_rewardsUUIDs);
    MapDescription(fields);
    fields.Required(CONSTRUCTOR_KEY, m_constructorUUID);
    fields.Required(CAPACITY_KEY, m_capacity);
    // A source means reading, and none means writing. The flags are a list of strings in JSON, so
    // each direction needs its own conversion.
    if (const Json* source = fields.Source())
        m_constraints = Helper::StringsToConstraint(Read<std::vector<std::string>>(*source, CONSTRAINTS_KEY));
    else
        fields.Write(CONSTRAINTS_KEY, ToJsonValue(Helper::ConstraintsToStrings(m_constraints)));
}

} // namespace orbisk::qel3
