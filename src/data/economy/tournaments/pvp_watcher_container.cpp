/*
 * Searches for the container, reads the first result and searches again whenever the watcher
 * reports a change. `Load` sends the request, `DoOnLoaded` handles the answer and starts `Watch`,
 * whose listener leads back to `Load`. `m_currentRequest` holds the one request in flight.
 */
#include "data/economy/tournaments/pvp_watcher_container.h"

#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {

void PvpWatcherPayload::DeserializeVersion(const Json& json, int version)
{
    if (version != 0)
        return;
    // Without this, a tournament that is gone from the new JSON would keep its old waiter.
    TournamentsWaiters.clear();
    for (const auto& tournament : AsObject(Member(json, "tournaments")))
        TournamentsWaiters[Guid::Parse(tournament.key())] = As<std::string>(tournament.value());
}

void PvpWatcherContainer::Load()
{
    CheckDisposed();
    DropRequest();
    const HttpRequestPtr request =
        ContainerRequests::PaginatedFind({{"name", "pvp_watcher"}, {"owner__username", Constants::TECH_NAME}});
    request->OnFinished.Add(this, &PvpWatcherContainer::DoOnLoaded);
    // Stored before sending, so that even an answer inside `Send` would find it and clear it.
    m_currentRequest = request;
    Auth::Instance().Send(request);
}

void PvpWatcherContainer::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // Cleared first, so that a listener of `OnUpdate` sees no loading and may call `Load` again.
    m_currentRequest.reset();
    if (IsSuccess(response)) {
        const auto results = Read<JsonArray>(ParseJson(response->Text()), Constants::RESPONSE_FIELD_RESULTS);
        if (!results.empty())
            Deserialize(results.front());
        // A listener may dispose this container, hence the test for it below.
        OnUpdate.Raise(*this);
    }
    // A watcher is made once, for the uuid of that moment, so it has to wait until the container has been found.
    if (!IsDisposed() && !UUID().empty())
        Watch();
}

void PvpWatcherContainer::Watch()
{
    // `exchange` gives the old flag, so the listener is added once however many loads follow.
    if (!std::exchange(m_isWatcherSubscribed, true)) {
        GetWatcher()->OnChanged.Add(this, &PvpWatcherContainer::Load);
        LogInfo("PVP WATCHER SUBSCRIBED");
    }
    GetWatcher()->StartWatching();
    LogInfo("PVP WATCHER RELOADED");
}

void PvpWatcherContainer::DropRequest()
{
    if (const auto request = std::exchange(m_currentRequest, nullptr))
        request->Dispose();
}

void PvpWatcherContainer::OnDispose()
{
    LogInfo("PVP WATCHER Dispose");
    // A container that was never found has no watcher to stop.
    if (m_isWatcherSubscribed) {
        GetWatcher()->OnChanged.RemoveAll(this);
        GetWatcher()->StopWatching();
    }
    DropRequest();
    JsonContainer::OnDispose();
}

} // namespace orbisk::qel3
