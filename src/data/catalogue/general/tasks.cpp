/*
 * Loads task templates page by page and gives them out in list order as their preparation ends.
 * `AddResult` gives each new template a place and `Await` starts its preparer. Preparers may
 * finish in any order, so `CountComplete` moves a count over the unbroken run of finished places
 * from the start. The item becomes ready once the last page is read and that run covers the whole
 * list.
 */
#include "data/catalogue/general/tasks.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/paging/paginable_filter.h"
#include "data/economy/tasks/task_container.h"
#include "platform/errors.h"
#include "platform/text/format.h"

#include <algorithm>

namespace orbisk::qel3 {

void Tasks::DoLoad()
{
    // What an earlier load listed stays listed, and counts as complete again once it has been checked again.
    m_isEveryPageRead = false;
    m_complete = 0;
    m_isComplete.assign(m_inOrder.size(), false);
    const unsigned generation = LoadGeneration();
    // Should a callback inside `Await` begin another load, this one stops here and sends no
    // request of its own.
    for (std::size_t at = 0; at < m_inOrder.size() && generation == LoadGeneration(); ++at)
        Await(at);
    if (generation == LoadGeneration())
        Send(FirstPageRequest({PayloadTypeField(ContainerType::QEL3Task)}), SendMode{.authorized = false});
}

void Tasks::AddResult(const Json& envelope)
{
    const TaskPtr task = TaskContainer::DeserializeAndAddToCache(envelope);
    if (HasFlag(task->Payload()->Constraints(), TaskConstraint::Subtask))
        return;
    const auto [entry, isNew] = m_places.try_emplace(task->UUID(), m_inOrder.size());
    const std::size_t at = entry->second;
    if (isNew) {
        m_inOrder.push_back(task);
        m_isComplete.push_back(false);
    } else if (m_inOrder.at(at) == task) {
        return;
    } else {
        // The cache let the older copy go meanwhile: the newer one takes its place.
        m_inOrder.at(at) = task;
        m_isComplete.at(at) = false;
        // With 5 complete, a new copy at place 2 lowers the count to 2; once it is prepared, the
        // count passes places 3 and 4, still marked, back to 5.
        m_complete = std::min(m_complete, at);
    }
    Await(at);
}

ITasks::TaskPtr Tasks::Item(const std::string& uuid) const
{
    const auto found = Checked(m_places).find(uuid);
    if (found == m_places.end())
        throw KeyNotFoundError("No task template " + uuid);
    return m_inOrder.at(found->second);
}

void Tasks::Await(std::size_t at)
{
    const auto isCurrent = [this, generation = LoadGeneration()] {
        return generation == LoadGeneration() && IsLoading() && !IsDisposed();
    };
    const TaskPtr task = m_inOrder.at(at);
    Preparer(task->Payload())
        .Prepare({this,
                  [this, isCurrent, at, task] {
                      // The place may hold a newer copy by now, which only its own preparer may
                      // mark.
                      if (!isCurrent() || at >= m_inOrder.size() || m_inOrder[at] != task)
                          return;
                      m_isComplete[at] = true;
                      CountComplete();
                  }},
                 {this, [this, isCurrent] {
                      if (isCurrent())
                          SetIsReady(false);
                  }});
}

void Tasks::CountComplete()
{
    const std::size_t before = m_complete;
    while (m_complete < m_isComplete.size() && m_isComplete[m_complete])
        ++m_complete;
    if (m_isEveryPageRead && m_complete == m_inOrder.size())
        SetIsReady(true);
    else if (m_complete > before)
        OnMoreComplete.Raise();
}

void Tasks::FinishLoading()
{
    m_isEveryPageRead = true;
    // An empty list, or one prepared before the last page was read, has no callback left to make
    // it ready.
    CountComplete();
}

Indexator<ITasks::TaskPtr> Tasks::Completed(int first) const
{
    // A negative `first` counts as 0, and one beyond the finished run gives an empty result.
    const std::size_t from = std::min(static_cast<std::size_t>(std::max(first, 0)), Checked(m_complete));
    return std::vector(m_inOrder.begin() + static_cast<std::ptrdiff_t>(from),
                       m_inOrder.begin() + static_cast<std::ptrdiff_t>(m_complete));
}

void Tasks::OnDispose()
{
    m_places.clear();
    m_inOrder.clear();
    m_isComplete.clear();
    m_complete = 0;
    SearchItem::OnDispose();
}

// An unknown UUID is logged and gives null here, where `Tasks::Item` throws.
ITasks::TaskPtr TasksDebuggingWrapper::Item(const std::string& uuid) const
{
    if (Contains(uuid))
        return TasksCachable::Item(uuid);
    Debugger::AutoLog(Format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "uuid"));
    return nullptr;
}

} // namespace orbisk::qel3
