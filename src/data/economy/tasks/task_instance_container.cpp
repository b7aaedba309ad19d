#include "data/economy/tasks/task_instance_container.h"

#include "core/service/auth.h"
#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

namespace {

/// Apart from the cache, so that a screen can listen before there is an authentication service.
struct SubtaskEvents {
    Event<const TaskInstanceContainer::Ptr&> changed;
    Event<> failed;
};

class InstanceCache : public ContainerCache<TaskInstanceContainer> {
    void AfterConstruction() override
    {
        Auth::Instance().OnLogout.Add(this, &InstanceCache::DoOnLoggedOut);
        Auth::Instance().OnSessionBroke.Add(this, &InstanceCache::DoOnLoggedOut);
        FollowChangesDuringDownloads();
    }

    // A pupil's task instances are theirs alone.
    bool SearchesAuthorized() const override { return true; }

    Keeping KeepingBetweenStarts() const override
    {
        const std::string user = Auth::Instance().Username();
        return {user.empty() ? "" : "task_instances_" + user};
    }

    void OnAdded(const Ptr& task) override
    {
        auto& watcher = m_watchers[task->UUID()] = task->GetWatcher();
        watcher->OnChanged.Add(this, &InstanceCache::RemoveOutOfDateItemFromCache);
        task->Payload()->Load();
    }

    void RemoveOutOfDateItemFromCache(const std::string& uuid)
    {
        const Ptr task = Find(uuid);
        const auto watcher = m_watchers.extract(uuid);
        if (!watcher)
            return;
        watcher.mapped()->OnChanged.RemoveAll(this);
        Evict(uuid);

        if (HasFlag(task->Payload()->Constraint(), TaskConstraint::Subtask)) {
            FindOrDownload(uuid, {this, [](const Ptr& fresh) { Runtime::Get<SubtaskEvents>().changed.Raise(fresh); }},
                           {this, [] { Runtime::Get<SubtaskEvents>().failed.Raise(); }});
        }
    }

    void DoOnLoggedOut()
    {
        for (const auto& [uuid, watcher] : m_watchers)
            watcher->OnChanged.RemoveAll(this);
        m_watchers.clear();
        Clear();
    }

    std::unordered_map<std::string, std::shared_ptr<IWatcher>> m_watchers;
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
