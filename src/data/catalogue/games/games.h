#pragma once

#include "core/containers/json_container.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/game_descriptions_set.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace orbisk::qel3 {

struct KeptAnswer;
using GameContainer = JsonContainer<GameDescriptionData>;

/// The catalogue of applications.
class IGames : public virtual IDownloadable<IGames>, public virtual ICachable {
public:
    using GamePtr = std::shared_ptr<GameContainer>;

    /// In the server's order.
    virtual std::vector<GamePtr> Containers() const = 0;

    int Count() const { return static_cast<int>(Containers().size()); }
    /// The first entry that the login `technicalName` owns, or null.
    virtual std::shared_ptr<GameDescriptionData> Item(std::string_view technicalName) const;

    /// Where an earlier start kept the catalogue, which a load that finds more than a page takes beyond its first
    /// page, asking only for what changed since. Nothing by default.
    virtual void RevalidateWith(const CachingToolsSet& /*toolSet*/) {}
};

/// The server's catalogue, as far as it is offered on this platform.
///
/// Entries accumulate: a container gives way only to a newer version of itself, which disposes it. An entry that
/// cannot be read is logged and skipped. The cache operations may run on any thread.
class Games : public DataItem<IGames>, public virtual IGames {
public:
    using GameDescriptionsSet = qel3::GameDescriptionsSet;

    Games();

    std::vector<GamePtr> Containers() const override;
    /// Looked up by owner, since every card and cell shown asks for its entry.
    std::shared_ptr<GameDescriptionData> Item(std::string_view technicalName) const override;

    std::vector<GameDescriptionsSet> Content() const { return Checked(m_content); }
    void SetContent(std::vector<GameDescriptionsSet> content) { Checked(m_content) = std::move(content); }
    /// The catalogue has none of its own: each entry loads its tasks.
    Indexator<std::shared_ptr<TaskContainer>> TaskTemplates() const { return {}; }
    int TaskTemplatesCount() const { return 0; }

    int SerializatorVersion() const { return 0; }
    /// The last good answer of the server; empty if there was none. Waits while the worker joins its pages. Once the
    /// cache holds it, it is read from there.
    std::string ToJson() const;
    /// What the last answer takes in memory, in bytes: nothing once the cache holds it.
    std::size_t KeptSize() const;

    /// Adds one owner's entry, if the answer comes while the catalogue is loading.
    void LoadSingleGameDescription(const GameDescriptionsSet& set);

    /// From then on, a load whose first page has more than one page after it reads the answer kept in `toolSet`, if
    /// it holds the time at which it was asked for, and asks only for the entries changed since, instead of every
    /// later page. If the entries do not then add up to the number that the first page says the school lists, as
    /// after an entry was deleted, every later page is fetched.
    void RevalidateWith(const CachingToolsSet& toolSet) override;

    /// Returns once the catalogue's worker has done what it was given so far, every store among it. Not on that worker.
    static void AwaitWork();

    /// Makes the catalogue ready and raises `OnLoaded`. Reads nothing while it is ready or loading. What was stored
    /// before is read.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    /// Stores the answer, unless the cache holds it already, and the icons that have been fetched so far; the answer
    /// held in memory is then let go. Returns at once: the catalogue's worker writes them, one store after another and
    /// after the answers given before are built, and leaves out a store that the choice of another server has
    /// overtaken.
    void StoreCache(const CachingToolsSet& toolSet) override;
    /// After the stores asked for before. An answer that the cache held is held in memory again, for the next store.
    void ClearCache(const CachingToolsSet& toolSet) override;

protected:
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void SetIsReady(bool ready) override;
    void OnLoadingStartedHandler() override;

private:
    struct PageReading;
    struct KeptRest;

    void DoOnSingleGameDescriptionLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    /// Keeps the answer and adds its entries, which it gives back. Nothing for a text that is no such answer.
    std::optional<std::vector<std::shared_ptr<GameDescriptionData>>> TakeAnswer(const std::string& text,
                                                                                const CachingToolsSet& toolSet);
    /// Adds the entries of one page of answer, and gives them back. Nothing for a page without results.
    std::optional<std::vector<std::shared_ptr<GameDescriptionData>>> TakeResults(const Json& answer);
    /// Goes on with the load from a page that has been read, in the order the pages came.
    void TakePage(PageReading reading);
    /// Gives the entry that is held under the container's uuid afterwards.
    std::shared_ptr<GameDescriptionData> AddGame(const GamePtr& game);
    std::vector<std::shared_ptr<GameDescriptionData>> Entries() const;
    void BecomeReadyFromCache();
    /// Runs `step` on the main thread for the load running now, if it still runs then; a throw fails it.
    Callback<> ForThisLoad(std::function<void()> step);
    /// After a first page with a next one: false if nothing can be kept, else it reads what is kept away from the main
    /// thread, and asks for the changes since or, if nothing reads, for the second page.
    bool StartRevalidation(const Json& firstPage);
    void AskForChanges(KeptRest rest);
    /// Takes a page of the changes since the kept answer, and once the last has come, the whole catalogue.
    void TakeChanges(const Json& page);
    /// Ends a load with the entries of every page, which `last` follows; the worker joins them into one answer.
    void Finish(Json last);
    /// The entries of the pages gathered so far, by uuid.
    std::unordered_set<std::string> GatheredUuids() const;
    std::size_t GatheredCount() const;

    mutable std::mutex m_mutex;
    OrderedMap<std::string, GamePtr> m_games;
    /// The first of `m_games` for each owner, as far as `m_lastOwnerIndexed`; made again after an entry was replaced.
    mutable std::map<std::string, GamePtr, std::less<>> m_byOwner;
    mutable OrderedMap<std::string, GamePtr>::const_iterator m_lastOwnerIndexed;
    mutable std::size_t m_ownersIndexed = 0;
    mutable bool m_isByOwnerStale = false;
    /// The last good answer, which the catalogue's worker builds, packs and stores: shared with the work on its way,
    /// which never holds the catalogue itself.
    std::shared_ptr<KeptAnswer> m_kept;
    /// The pages before the one that is awaited, as the server sent them.
    std::vector<Json> m_pages;
    std::optional<CachingToolsSet> m_keptTools;
    /// While the changes since the kept answer are awaited: the kept entries beyond the first page, as changed so far,
    /// and their places by uuid.
    std::optional<JsonArray> m_rest;
    std::unordered_map<std::string, std::size_t> m_restPlaces;
    /// The school's time when the running load asked for its first page, if it was known.
    std::optional<DateTime> m_askedAt;
    /// Of the first page: how many entries the school lists, and where the second page is.
    std::optional<std::size_t> m_listedCount;
    std::string m_secondPage;
    /// The two flags of the load, in a form that a cache thread may read.
    std::atomic<bool> m_isReadyOrLoading = false;
    std::vector<GameDescriptionsSet> m_content;
};

} // namespace orbisk::qel3
