#pragma once

#include "platform/runtime/callback.h"

#include <memory>

namespace orbisk::qel3 {

class ITasksData;
class TaskInstanceContainer;

/// Reports the user's done tasks to the hub's `IDoneQuestObserver` at every load of their table. Main thread only.
class DoneTasksWatcher : public Owner {
public:
    /// Loads the table, which may be null, and follows it for as long as it lives. One that is ready is left alone.
    void Watch(const std::shared_ptr<ITasksData>& doneTasks);
    /// The tasks of the next load count as seen.
    void Forget();

private:
    void LoadingDoneTasksSuccess(ITasksData& doneTasks);
    void LoadingDoneTasksFailed(ITasksData& doneTasks);
    void AnnounceOncePrepared(const TaskInstanceContainer& task, ITasksData& doneTasks);
};

} // namespace orbisk::qel3
