#include "data/economy/tasks/task_container.h"

#include "data/economy/container_cache.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

namespace {

class TemplateCache : public ContainerCache<TaskContainer> {
    void OnAdded(const Ptr& task) override { task->Payload()->Load(); }
};

} // namespace

TaskContainer::Ptr TaskContainer::GetFromCacheOnDownload(const std::string& uuid, const Callback<const Ptr&>& onSuccess,
                                                         const Callback<>& onFailed)
{
    return Runtime::Get<TemplateCache>().FindOrDownload(uuid, onSuccess, onFailed);
}

TaskContainer::Ptr TaskContainer::GetFromCache(const std::string& uuid)
{
    return Runtime::Get<TemplateCache>().Find(uuid);
}

TaskContainer::Ptr TaskContainer::DeserializeAndAddToCache(const Json& envelope)
{
    return Runtime::Get<TemplateCache>().Add(envelope);
}

} // namespace orbisk::qel3
