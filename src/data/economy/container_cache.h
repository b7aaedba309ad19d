#pragma once

#include "core/containers/container_envelope.h"

#include <unordered_map>

namespace orbisk::qel3 {

/// The part of `ContainerCache<T>` that does not depend on `T`.
class ContainerCacheBase : public virtual Owner {
protected:
    using Entry = std::shared_ptr<ContainerEnvelope>;

    struct Callbacks {
        Callback<const Entry&> success;
        Callback<> failure;
    };

    /// Throws if the envelope cannot be read.
    virtual Entry ReadEntry(const Json& envelope) const = 0;
    /// Runs once for each container, when it can be found already and before those who wait for it hear.
    virtual void OnEntryAdded(const Entry& entry) = 0;

    Entry FindEntry(const std::string& uuid) const;
    Entry AddEntry(const Json& envelope);
    /// Starts the download, or joins the one that is under way.
    void Download(const std::string& uuid, Callbacks callbacks);

    void Evict(const std::string& uuid) { m_entries.erase(uuid); }
    /// Also forgets the downloads under way: their answers are dropped, and nobody is called back.
    void Clear();

    /// For a cache that follows changes: a change pushed while a container is on its way makes the copy under way out
    /// of date, so a successful answer to it is dropped and the container is downloaded again for the same waiters.
    /// Without this, the first copy to arrive stays, however old.
    void FollowChangesDuringDownloads();

private:
    struct PendingDownload {
        HttpRequestPtr request;
        std::vector<Callbacks> waiters;
        bool outOfDate = false;
    };

    void Send(const std::string& uuid, PendingDownload& download);
    void DoOnContainerUpdated(const std::string& uuid);
    void DoOnAnswer(const std::string& uuid, const HttpRequestPtr& request, const HttpResponsePtr& response);
    Entry TryAddAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response);

    std::unordered_map<std::string, Entry> m_entries;
    std::unordered_map<std::string, PendingDownload> m_downloads;
};

/// Public containers of one kind by uuid: each is downloaded once, without a token, and shared by all who ask for it.
/// A failure, which an unreadable answer is too, is not remembered. Lives in the runtime scope; main thread only.
template <class T>
class ContainerCache : public ContainerCacheBase {
public:
    using Ptr = std::shared_ptr<T>;

    /// Null unless it is cached.
    Ptr Find(const std::string& uuid) const { return Typed(FindEntry(uuid)); }

    /// The cached container of the envelope's uuid: the first one to arrive stays.
    Ptr Add(const Json& envelope) { return Typed(AddEntry(envelope)); }

    /// The cached container; or else null, and one of the callbacks follows. A failure may come inside this call.
    Ptr FindOrDownload(const std::string& uuid, const Callback<const Ptr&>& onSuccess, const Callback<>& onFailed)
    {
        Ptr cached = Find(uuid);
        if (!cached)
            Download(uuid, {{this, [onSuccess](const Entry& entry) { onSuccess(Typed(entry)); }}, onFailed});
        return cached;
    }

protected:
    virtual void OnAdded(const Ptr& /*container*/) {}

private:
    static Ptr Typed(const Entry& entry) { return std::static_pointer_cast<T>(entry); }

    Entry ReadEntry(const Json& envelope) const final { return Make<T>(envelope); }
    void OnEntryAdded(const Entry& entry) final { OnAdded(Typed(entry)); }
};

} // namespace orbisk::qel3
