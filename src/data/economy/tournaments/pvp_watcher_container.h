#pragma once

#include "core/containers/json_container.h"
#include "data/economy/read_only_payload.h"
#include "platform/identity/guid.h"

#include <map>

namespace orbisk::qel3 {

/// Who waits for an opponent, by tournament.
class PvpWatcherPayload : public ReadOnlyPayload {
public:
    std::map<Guid, std::string> TournamentsWaiters;

    int SerializatorVersion() const override { return 0; }

    void DeserializeVersion(const Json& json, int version) override;
};

/// This application's "pvp_watcher" container. Once found, it reloads itself at each change until it is disposed.
class PvpWatcherContainer : public JsonContainer<PvpWatcherPayload> {
public:
    /// After each successful search, also one that found nothing and so left the payload as it was.
    Event<PvpWatcherContainer&> OnUpdate;

    bool IsLoading() const { return m_currentRequest != nullptr; }
    /// Gives up the request in flight, if there is one.
    void Load();

private:
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void Watch();
    void DropRequest();
    void OnDispose() override;

    HttpRequestPtr m_currentRequest;
    bool m_isWatcherSubscribed = false;
};

} // namespace orbisk::qel3
