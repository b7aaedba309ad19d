/*
 * Passes the hub's task-related calls to the tasks flow, which holds the state and does the
 * loading. Some calls are plain notifications of a finished or failed load, while the coroutine
 * ones return the flow's own task for the caller to await or run. Nothing is checked on the way,
 * so the flow must already exist.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/tasks/tasks_flow.h"

// The hub's face of the tasks flow, which lives in flows/tasks/.

namespace orbisk {

void BannerManager::OnProfileTasksPressed()
{
    m_tasks->OnProfileTasksPressed();
}

void BannerManager::OnDescriptionGameFilterAllTasks(const GamePtr& game)
{
    m_tasks->OnDescriptionGameFilterAllTasks(game);
}

// The entry goes on by non-const reference, so the flow works on the caller's own object and not
// on a copy.
void BannerManager::DoTaskLoaded(qel3::GameDescriptionData& entry)
{
    m_tasks->DoTaskLoaded(entry);
}

void BannerManager::DoTaskLoadingFailed(qel3::GameDescriptionData& entry)
{
    m_tasks->DoTaskLoadingFailed(entry);
}

void BannerManager::OwnRewardsLoadedSeccess()
{
    m_tasks->OwnRewardsLoadedSeccess();
}

void BannerManager::OwnRewardsLoadedFailed()
{
    m_tasks->OwnRewardsLoadedFailed();
}

// The hub's method returns at once without awaiting anything; the work belongs to the task that
// the flow returns.
Task BannerManager::DescriptionGameFilterAllTaskCoroutine(GamePtr game)
{
    return m_tasks->DescriptionGameFilterAllTaskCoroutine(std::move(game));
}

void BannerManager::ShowTasks()
{
    m_tasks->ShowTasks();
}

Task BannerManager::ShowTasksCoroutine()
{
    return m_tasks->ShowTasksCoroutine();
}

void BannerManager::CompleteShowTasks()
{
    m_tasks->CompleteShowTasks();
}

// The name is taken by value and moved on, so nothing here refers to the caller's string once the
// call returns. The parameter must not be read after the move.
Task BannerManager::LoadSubjectsTaskCoroutine(std::string gameTechName)
{
    return m_tasks->LoadSubjectsTaskCoroutine(std::move(gameTechName));
}

Task BannerManager::LoadPlayerProfileCoroutine(std::string gameTechName)
{
    return m_tasks->LoadPlayerProfileCoroutine(std::move(gameTechName));
}

Task BannerManager::LoadTasksForGameCoroutine(std::string gameTechName)
{
    return m_tasks->LoadTasksForGameCoroutine(std::move(gameTechName));
}

Task BannerManager::LoadAllTasksCoroutine()
{
    return m_tasks->LoadAllTasksCoroutine();
}

Task BannerManager::LoadTaskInfoCoroutine()
{
    return m_tasks->LoadTaskInfoCoroutine();
}

Task BannerManager::LoadPlayerProfileForReportCardCoroutine()
{
    return m_tasks->LoadPlayerProfileForReportCardCoroutine();
}

void BannerManager::DoOnDoneTasksLoaded()
{
    m_tasks->DoOnDoneTasksLoaded();
}

void BannerManager::DoOnDoneTasksLoadingFailed()
{
    m_tasks->DoOnDoneTasksLoadingFailed();
}

} // namespace orbisk
