#pragma once

#include "core/containers/container_envelope.h"
#include "core/containers/uuid_map.h"
#include "data/economy/packed_records.h"
#include "platform/identity/uri.h"
#include "platform/runtime/task.h"
#include "platform/time/date_time.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace orbisk::qel3 {

/// The part of `ContainerCache<T>` that does not depend on `T`.
///
/// What is asked for during one turn of the main loop goes out together in the next: one container by itself, several
/// as one search by their uuids, a thousand at most to a search. What a search does not answer is then asked for by
/// itself, so that a container the search does not show still arrives or fails as it would alone. A large page is taken
/// over several frames, and while any cache is taking one, what is asked for waits for it, to go out together after.
class ContainerCacheBase : public virtual Owner {
protected:
    using Entry = std::shared_ptr<ContainerEnvelope>;

    struct Callbacks {
        Callback<const Entry&> success;
        Callback<> failure;
    };

    /// How a cache keeps its containers between starts, in the selected server's cache folder.
    struct Keeping {
        /// The name of its file; empty keeps nothing.
        std::string name;
        /// A search that finds every container it may keep, so that one search tells which changed since the last
        /// start. Without one, that search names every kept container by its uuid.
        UrlFields changes = {};
    };

    /// Throws if the envelope cannot be read.
    virtual Entry ReadEntry(const Json& envelope) const = 0;
    /// Runs once for each container, when it can be found already and before those who wait for it hear.
    virtual void OnEntryAdded(const Entry& entry) = 0;
    /// Whether its searches go out with the user's token, for containers that only their owner may see.
    virtual bool SearchesAuthorized() const { return false; }
    /// Asked when the cache first needs a container after its construction or a `Clear`.
    virtual Keeping KeepingBetweenStarts() const { return {}; }

    Entry FindEntry(const std::string& uuid) const;
    Entry AddEntry(const Json& envelope);
    /// Starts the download, or joins the one that is under way.
    void Download(const std::string& uuid, Callbacks callbacks);

    /// The copy held goes, and the next to ask downloads it anew; the file keeps it until the next start checks it.
    void Evict(const std::string& uuid);
    /// Also forgets the downloads under way: their answers are dropped, and nobody is called back.
    void Clear();

    /// For a cache that follows changes: a change pushed while a container is on its way makes the copy under way out
    /// of date, so a successful answer to it is dropped and the container is downloaded again for the same waiters.
    /// Without this, the first copy to arrive stays, however old.
    void FollowChangesDuringDownloads();

private:
    struct PendingDownload {
        /// Null while it waits for the next turn, or for the kept copies to be checked.
        HttpRequestPtr request;
        std::vector<Callbacks> waiters;
        bool outOfDate = false;
    };

    void SendWhenIdle();
    void SendQueued();
    void Send(const std::string& uuid, PendingDownload& download);
    void Search(const std::vector<std::string>& uuids);
    /// One by itself, several in one search.
    void AskAgain(const std::vector<std::string>& uuids);
    void DoOnContainerUpdated(const std::string& uuid);
    void DoOnAnswer(const std::string& uuid, const HttpRequestPtr& request, const HttpResponsePtr& response);
    void DoOnSearchAnswer(const std::vector<std::string>& uuids, const HttpRequestPtr& request,
                          const HttpResponsePtr& response);
    /// Adds what a page of a search found and hands it over, a slice a frame, so that a page of a thousand does not
    /// hold the screen for tens of frames; then asks again for what it did not bring.
    Task TakeSearchPage(std::vector<std::string> waiting, HttpRequestPtr request, JsonArray results, bool hasMore);
    /// Hands over the kept copies of these, a slice a frame, in their order; what is no longer kept or has changed on
    /// its way is asked for afresh.
    Task TakeKeptEntries(std::vector<std::string> uuids);
    void HandOver(const std::string& uuid, const Entry& entry);
    /// The cached one of its uuid, if there is one already, else `entry`, which is kept as `envelope` unless that is
    /// null: a kept copy taken is in the file already.
    Entry AddEntry(const Entry& entry, const Json* envelope);
    /// The kept copy as a container, which it stops being; null if it does not read, and then it is kept no more.
    Entry TakeKeptEntry(const std::string& uuid);
    Entry TryAddAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response);

    // Keeping between starts.
    struct KeptFile {
        std::optional<std::int64_t> checked;
        PackedRecords envelopes;
        std::unordered_set<std::string> uuids;
    };
    /// Reads the file on a worker, and then takes it.
    void OpenKept();
    void TakeKept(KeptFile file);
    void CheckKept(std::size_t offset = 0);
    void DoOnKeptChecked(std::size_t offset, const HttpRequestPtr& request, const HttpResponsePtr& response);
    /// Has what is held written once the cache is idle: on the next turn of the main loop, or after the last answer
    /// on its way.
    void MarkKeptDirty();
    void StoreWhenIdle();
    /// The server's clock, if it is known.
    static std::optional<DateTime> ServerNow();

    UuidMap<Entry> m_entries;
    std::unordered_map<std::string, PendingDownload> m_downloads;
    std::vector<std::string> m_queued;
    bool m_isSendScheduled = false;

    bool m_isKeptOpen = false;
    bool m_isReadingKept = false;
    /// What is held differs from what was last written.
    bool m_isKeptDirty = false;
    bool m_isStoreScheduled = false;
    /// A write is on a worker; the next waits for it.
    bool m_isStoring = false;
    /// Tells a reading that has been overtaken by a `Clear`.
    unsigned m_keptGeneration = 0;
    std::string m_keptName;
    /// What the file is to hold: the envelopes of what is held, as they came, and of what was kept from an earlier
    /// start, as compact text packed together. A parsed copy of each beside the container read from it would hold
    /// several times the memory, and a block of its own each would pack far less.
    PackedRecords m_envelopes;
    /// Kept from an earlier start and not yet taken, in `m_envelopes`; once `m_keptCheck` is over, each is as new as
    /// the server's.
    std::unordered_set<std::string> m_kept;
    /// When the kept copies were last known to be current, less an allowance.
    DateTime m_keptSince;
    HttpRequestPtr m_keptCheck;
    /// No copy held or kept is older than this on the server's clock.
    std::optional<DateTime> m_checkedAt;
    /// Pages of searches being taken; last, so that they end before anything they use goes.
    TaskHost m_pages;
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

    /// The cached container; or else null, and one of the callbacks follows, not inside this call.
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
