/*
 * Connects one container's uuid to two independent paths: pushed updates, filtered by uuid and
 * raised as OnChanged, and watch requests, whose successful answers set the flag.
 */
#include "core/containers/container_watcher.h"

#include "core/service/auth.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "platform/http/http_request.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

ContainerWatcher::ContainerWatcher(std::string uuid, bool isWatching)
    : m_uuid(std::move(uuid)), m_isWatching(isWatching)
{
    Runtime::Get<IPushSource>().OnContainerUpdated.Add(this, &ContainerWatcher::OnContainerUpdated);
}

void ContainerWatcher::StartWatching()
{
    // The flag changes only with an answer, so a second call before then sends a second request.
    if (!m_isWatching)
        Ask(ContainerRequests::Watch(m_uuid), true);
}

void ContainerWatcher::StopWatching()
{
    if (m_isWatching)
        Ask(ContainerRequests::Unwatch(m_uuid), false);
}

void ContainerWatcher::Ask(const HttpRequestPtr& request, bool watching)
{
    // Added before the request is sent, so that the answer cannot come before its listener.
    request->OnFinished.Add(this, [this, watching](const HttpRequestPtr&, const HttpResponsePtr& response) {
        if (IsSuccess(response))
            m_isWatching = watching;
    });
    Auth::Instance().Send(request);
}

void ContainerWatcher::OnContainerUpdated(const std::string& uuid)
{
    // The source reports updates by uuid, so those of other containers are dropped here.
    if (uuid == m_uuid)
        OnChangedHandler();
}

void ContainerWatcher::OnChangedHandler()
{
    OnChanged.Raise(m_uuid);
}

} // namespace orbisk::qel3
