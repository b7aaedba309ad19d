#include "data/catalogue/general/tasks.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/paging/paginable_filter.h"
#include "data/economy/tasks/task_container.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

void Tasks::DoLoad()
{
    Send(FirstPageRequest({PayloadTypeField(ContainerType::QEL3Task)}), SendMode{.authorized = false});
}

void Tasks::AddResult(const Json& envelope)
{
    const TaskPtr task = TaskContainer::DeserializeAndAddToCache(envelope);
    const bool isSubtask = HasFlag(task->Payload()->Constraints(), TaskConstraint::Subtask);
    (isSubtask ? m_subtasks : m_rootTasks).insert_or_assign(task->UUID(), task);
}

void Tasks::FinishLoading()
{
    LoadAll(All().ToList(), [](const TaskPtr& task) { return task->Payload(); });
}

void Tasks::OnDispose()
{
    m_rootTasks.clear();
    m_subtasks.clear();
    SearchItem::OnDispose();
}

ITasks::TaskPtr TasksDebuggingWrapper::Item(const std::string& uuid) const
{
    if (Contains(uuid))
        return TasksCachable::Item(uuid);
    Debugger::AutoLog(Format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "uuid"));
    return nullptr;
}

} // namespace orbisk::qel3
