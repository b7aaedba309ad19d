#include "data/economy/tasks/assigned_tasks_table_payload.h"

namespace orbisk::qel3 {

void AssignedTaskData::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_instanceUUID);
    fields.Required(DEPTH_KEY, m_depth);
    fields.Since(1).Required(TEMPLATE_KEY, m_templateUUID);
}

bool AssignedTasksTablePayload::IsRoot(std::string_view uuid) const
{
    const auto found = std::ranges::find(m_tasks, uuid, &AssignedTaskData::InstanceUUID);
    return found != m_tasks.end() && (*found)->Depth() == 0;
}

void AssignedTasksTablePayload::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_tasks);
}

} // namespace orbisk::qel3
