/*
 * Lists task instances in order of arrival, with indexes by uuid and by template, and fills that
 * list with the root tasks of the assigned table.
 */
#include "profile/user_data/user_tasks.h"

namespace orbisk::qel3 {

TaskInstanceContainer::Ptr TaskInstancesByTemplateKeeper::Get(const std::string& templateUUID) const
{
    const auto found = m_placeByTemplate.find(templateUUID);
    return found == m_placeByTemplate.end() ? nullptr : m_tasks[found->second];
}

void TaskInstancesByTemplateKeeper::Put(const TaskPtr& task)
{
    const auto [entry, isNew] = m_placeByUuid.try_emplace(task->UUID(), m_tasks.size());
    if (isNew)
        m_tasks.push_back(task);
    else
        m_tasks[entry->second] = task;
    // Keeps the first place: with two instances of one template at 0 and 1, Get still gives the
    // one at 0.
    m_placeByTemplate.try_emplace(task->Payload()->TemplateUUID(), entry->second);
}

void UserAssignedTasks::Load()
{
    if (IsLoading())
        return;
    ForgetEntries();
    UserPrivateItemBase::Load();
}

void UserAssignedTasks::OnEntryArrived(const TaskPtr& task)
{
    // Others stay out of the list, but Item can still find them.
    if (Value()->IsRoot(task->UUID()))
        m_listed.Put(task);
}

void UserAssignedTasks::ForgetEntries()
{
    m_listed = {};
    UserTasksTable::ForgetEntries();
}

} // namespace orbisk::qel3
