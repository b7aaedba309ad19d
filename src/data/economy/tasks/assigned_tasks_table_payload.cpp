#include "data/economy/tasks/assigned_tasks_table_payload.h"

namespace orbisk::qel3 {

void AssignedTaskData::MapFields(const JsonFields& fields)
{
    fields.Required(UUID_KEY, m_instanceUUID);
    fields.Required(DEPTH_KEY, m_depth);
    fields.Since(1).Required(TEMPLATE_KEY, m_templateUUID);
}

void AssignedTasksTablePayload::SetTasks(Entries tasks)
{
    m_tasks = std::move(tasks);
    IndexDepths();
}

bool AssignedTasksTablePayload::IsRoot(std::string_view uuid) const
{
    const auto found = m_firstDepths.find(std::string(uuid));
    return found != m_firstDepths.end() && found->second == 0;
}

void AssignedTasksTablePayload::MapFields(const JsonFields& fields)
{
    fields.Required(CONTENT_KEY, m_tasks);
    IndexDepths();
}

void AssignedTasksTablePayload::IndexDepths()
{
    m_firstDepths.clear();
    m_firstDepths.reserve(m_tasks.size());
    for (const auto& task : m_tasks)
        m_firstDepths.try_emplace(task->InstanceUUID(), task->Depth());
}

} // namespace orbisk::qel3
