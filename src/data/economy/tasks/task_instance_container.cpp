#include "data/economy/tasks/task_instance_container.h"

#include "core/service/auth.h"
#include "core/service/push_source.h"
#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

namespace {

/// Apart from the cache, so that a screen can listen before there is an authentication service.
struct SubtaskEvents {
    Event<const TaskInstanceContainer::Ptr&> changed;
    Event<> failed;
};

/// Follows the pushed changes to the instances it holds by one listener of its own: a pupil's history is thousands of
/// instances, and a watcher each would cost every one of them its own block and every push a walk of them all.
class InstanceCache : public ContainerCache<TaskInstanceContainer> {
    void AfterConstruction() override
    {
        Auth::Instance().OnLogout.Add(this, &InstanceCache::DoOnLoggedOut);
        Auth::Instance().OnSessionBroke.Add(this, &InstanceCache::DoOnLoggedOut);
        FollowChangesDuringDownloads();
        Runtime::Get<IPushSource>().OnContainerUpdated.Add(this, &InstanceCache::RemoveOutOfDateItemFromCache);
    }

    // A pupil's task instances are theirs alone.
    bool SearchesAuthorized() const override { return true; }

    Keeping KeepingBetweenStarts() const override
    {
        const std::string user = Auth::Instance().Username();
        return {user.empty() ? "" : "task_instances_" + user};
    }

    void OnAdded(const Ptr& task) override { task->Payload()->Load(); }

    void RemoveOutOfDateItemFromCache(const std::string& uuid)
    {
        const Ptr task = Find(uuid);
        if (!task)
            return;
        Evict(uuid);

        if (HasFlag(task->Payload()->Constraint(), TaskConstraint::Subtask)) {
            FindOrDownload(uuid, {this, [](const Ptr& fresh) { Runtime::Get<SubtaskEvents>().changed.Raise(fresh); }},
                           {this, [] { Runtime::Get<SubtaskEvents>().failed.Raise(); }});
        }
    }

    void DoOnLoggedOut() { Clear(); }
};

} // namespace

TaskInstanceContainer::Ptr TaskInstanceContainer::GetFromCacheOnDownload(const std::string& uuid,
                                                                         const Callback<const Ptr&>& onSuccess,
                                                                         const Callback<>& onFailed)
{
    return Runtime::Get<InstanceCache>().FindOrDownload(uuid, onSuccess, onFailed);
}

Event<const TaskInstanceContainer::Ptr&>& TaskInstanceContainer::OnSubtaskChangeSuccess()
{
    return Runtime::Get<SubtaskEvents>().changed;
}

Event<>& TaskInstanceContainer::OnSubtaskChangeFailed()
{
    return Runtime::Get<SubtaskEvents>().failed;
}

} // namespace orbisk::qel3
