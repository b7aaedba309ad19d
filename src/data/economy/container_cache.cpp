#include "data/economy/container_cache.h"

#include "core/service/auth.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

ContainerCacheBase::Entry ContainerCacheBase::FindEntry(const std::string& uuid) const
{
    const auto found = m_entries.find(uuid);
    return found == m_entries.end() ? nullptr : found->second;
}

ContainerCacheBase::Entry ContainerCacheBase::AddEntry(const Json& envelope)
{
    const Entry entry = ReadEntry(envelope);
    const auto [place, isNew] = m_entries.try_emplace(entry->UUID(), entry);
    if (!isNew)
        return place->second;
    OnEntryAdded(entry);
    return entry;
}

void ContainerCacheBase::Download(const std::string& uuid, Callbacks callbacks)
{
    if (const auto running = m_downloads.find(uuid); running != m_downloads.end())
        return running->second.waiters.push_back(std::move(callbacks));
    auto& download = m_downloads[uuid];
    download.waiters.push_back(std::move(callbacks));
    Send(uuid, download);
}

void ContainerCacheBase::Send(const std::string& uuid, PendingDownload& download)
{
    const HttpRequestPtr request = ContainerRequests::Get(uuid);
    request->OnFinished.Add(this, [this, uuid](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
        DoOnAnswer(uuid, finished, response);
    });
    // The gate can refuse inside the send, so the download has to know its request first.
    download.request = request;
    download.outOfDate = false;
    Auth::Instance().Send(request, {.authorized = false});
}

void ContainerCacheBase::FollowChangesDuringDownloads()
{
    Runtime::Get<IPushSource>().OnContainerUpdated.AddUnique(this, &ContainerCacheBase::DoOnContainerUpdated);
}

void ContainerCacheBase::DoOnContainerUpdated(const std::string& uuid)
{
    if (const auto download = m_downloads.find(uuid); download != m_downloads.end())
        download->second.outOfDate = true;
}

void ContainerCacheBase::Clear()
{
    m_entries.clear();
    m_downloads.clear();
}

void ContainerCacheBase::DoOnAnswer(const std::string& uuid, const HttpRequestPtr& request,
                                    const HttpResponsePtr& response)
{
    const auto download = m_downloads.find(uuid);
    if (download == m_downloads.end() || download->second.request != request)
        return;
    // The server may have answered before the change; only a failure is worth handing over as it stands.
    if (download->second.outOfDate && IsSuccess(response))
        return Send(uuid, download->second);
    const std::vector<Callbacks> waiters = std::move(download->second.waiters);
    m_downloads.erase(download);

    const Entry entry = TryAddAnswer(request, response);
    // The waiters are strangers to each other, so one that throws must not leave the rest waiting.
    for (const Callbacks& waiter : waiters)
        Guarded("Handing over container " + uuid, [&] { entry ? waiter.success(entry) : waiter.failure(); });
}

ContainerCacheBase::Entry ContainerCacheBase::TryAddAnswer(const HttpRequestPtr& request,
                                                           const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return nullptr;
    try {
        return AddEntry(ParseJson(response->Text()));
    } catch (const std::exception& error) {
        LogError("Cannot read " + request->GetUri().ToString() + ": " + error.what());
        return nullptr;
    }
}

} // namespace orbisk::qel3
