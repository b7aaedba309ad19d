#pragma once

#include "data/economy/tasks/task_instance_payload.h"

namespace orbisk::qel3 {

/// A task of one user. Each starts to load its subtasks and rewards when it enters the cache, and leaves the cache when
/// the server reports a change to it; a change reported while it is on its way has it downloaded again. The end of the
/// session empties the cache and drops the downloads under way, without calling anybody back. Main thread only.
class TaskInstanceContainer : public JsonContainer<TaskInstancePayload> {
public:
    using Ptr = std::shared_ptr<TaskInstanceContainer>;

    /// The cached instance; or else null, and one of the callbacks follows. A failure may come inside this call.
    static Ptr GetFromCacheOnDownload(const std::string& uuid, const Callback<const Ptr&>& onSuccess,
                                      const Callback<>& onFailed);

    /// A subtask that changed is downloaded again at once, and one of these tells the outcome.
    /// Any other instance comes back only when somebody asks for it.
    static Event<const Ptr&>& OnSubtaskChangeSuccess();
    static Event<>& OnSubtaskChangeFailed();
};

} // namespace orbisk::qel3
