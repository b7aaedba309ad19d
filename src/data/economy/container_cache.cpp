#include "data/economy/container_cache.h"

#include "connection/time/server_time_state.h"
#include "core/cache/background_caching_runner.h"
#include "core/cache/cache_helper.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/push_source.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace orbisk::qel3 {
namespace {

constexpr char KEPT_DIRECTORY[] = "containers";
constexpr char SEARCH_UUID[] = "uuid";
constexpr char DATE_PATTERN[] = "yyyy-MM-ddTHH:mm:ss.ffffffZ";
/// Room for a server whose clock stepped back a little between two starts: a copy checked again costs only bytes.
constexpr std::int64_t CLOCK_ALLOWANCE_SECONDS = 300;
constexpr std::size_t SEARCH_SIZE = Constants::MAX_LIMIT_VALUE;
/// Containers read or handed over in one frame while a page of a search is taken: a few milliseconds' work. On a slow
/// or busy machine the pages end their slices sooner, once they have taken half a frame together, as the main loop's
/// posted work does: a large school's start takes several pages at once, each of them two hundred containers a frame,
/// which held the frames for up to four.
constexpr std::size_t PAGE_SLICE = 200;
constexpr Seconds MOST_TIME_PER_FRAME = 8ms;

/// When the pages of every cache began to be taken in this frame.
struct SliceTime {
    std::uint64_t frame = 0;
    std::optional<Seconds> start;
};

/// What a page's slice has done in this frame. Each slice takes at least one container, so that every page goes on.
class Slice {
public:
    bool IsOver() const
    {
        return m_done > 0 &&
               (m_done == PAGE_SLICE || Clock::Instance().Elapsed() - FrameStart() >= MOST_TIME_PER_FRAME);
    }
    Slice() { FrameStart(); }
    void Count() { ++m_done; }
    /// After the wait for the next frame.
    void Restart()
    {
        m_done = 0;
        FrameStart();
    }

private:
    static Seconds FrameStart()
    {
        SliceTime& time = Runtime::Get<SliceTime>();
        if (const std::uint64_t frame = MainLoop::Instance().FrameCount(); !time.start || time.frame != frame)
            time = {.frame = frame, .start = Clock::Instance().Elapsed()};
        return *time.start;
    }

    std::size_t m_done = 0;
};

/// The pages of searches that the caches are taking, a slice a frame. Meanwhile what any cache is asked for waits, so
/// that what the containers of a page ask for as they arrive goes out together, as it would if the page came at once.
struct PagesUnderWay {
    int count = 0;
    Event<> over;
};

/// Counts a page for as long as it is being taken, also one that a `Clear` ends.
class PageUnderWay {
public:
    PageUnderWay() : m_pages(Runtime::GetShared<PagesUnderWay>()) { ++m_pages->count; }
    PageUnderWay(const PageUnderWay&) = delete;
    PageUnderWay& operator=(const PageUnderWay&) = delete;
    ~PageUnderWay()
    {
        if (--m_pages->count == 0)
            KilnMainThreadDispatcher::Enqueue(Callback<>::Unowned([pages = m_pages] { pages->over.RaiseAndClear(); }));
    }

private:
    std::shared_ptr<PagesUnderWay> m_pages;
};

/// The search for the containers of these uuids, all on one page.
UrlFields ByUuids(std::span<const std::string> uuids, UrlFields more = {})
{
    UrlFields fields;
    for (const std::string& uuid : uuids)
        fields.emplace_back(SEARCH_UUID, uuid);
    fields.insert(fields.end(), more.begin(), more.end());
    fields.emplace_back(Constants::FIND_PARAM_LIMIT, std::to_string(uuids.size()));
    return fields;
}

/// The results of a page of a search, and whether there are more; throws if the answer does not read.
std::pair<JsonArray, bool> ReadPage(const HttpResponsePtr& response)
{
    Json page = ParseJson(response->Text());
    const Json* next = FindMember(page, "next");
    const bool hasMore = next && !next->is_null();
    // Moved out rather than copied: a page of a thousand containers is megabytes.
    if (Json* results = page.as_object().if_contains("results"); results && results->is_array())
        return {std::move(results->as_array()), hasMore};
    return {As<JsonArray>(Member(page, "results")), hasMore};
}

} // namespace

ContainerCacheBase::Entry ContainerCacheBase::FindEntry(const std::string& uuid) const
{
    const Entry* found = m_entries.Find(uuid);
    return found ? *found : nullptr;
}

ContainerCacheBase::Entry ContainerCacheBase::AddEntry(const Json& envelope)
{
    return AddEntry(ReadEntry(envelope), &envelope);
}

ContainerCacheBase::Entry ContainerCacheBase::AddEntry(const Entry& entry, const Json* envelope)
{
    const auto [held, isNew] = m_entries.TryEmplace(entry->UUID(), entry);
    if (!isNew)
        return held;
    if (envelope && !m_keptName.empty()) {
        m_kept.erase(entry->UUID());
        m_envelopes.Put(entry->UUID(), WriteJson(*envelope));
        MarkKeptDirty();
    }
    OnEntryAdded(entry);
    return entry;
}

ContainerCacheBase::Entry ContainerCacheBase::TakeKeptEntry(const std::string& uuid)
{
    m_kept.erase(uuid);
    try {
        const Json envelope = ParseJson(m_envelopes.Text(uuid));
        return AddEntry(ReadEntry(envelope), nullptr);
    } catch (const std::exception& error) {
        LogWarning("The kept container " + uuid + " is damaged; it will be downloaded again: " + error.what());
    }
    if (!m_entries.Contains(uuid)) {
        m_envelopes.Erase(uuid);
        MarkKeptDirty();
    }
    return nullptr;
}

void ContainerCacheBase::Download(const std::string& uuid, Callbacks callbacks)
{
    if (const auto running = m_downloads.find(uuid); running != m_downloads.end())
        return running->second.waiters.push_back(std::move(callbacks));
    m_downloads[uuid].waiters.push_back(std::move(callbacks));
    m_queued.push_back(uuid);
    SendWhenIdle();
}

void ContainerCacheBase::SendWhenIdle()
{
    if (std::exchange(m_isSendScheduled, true))
        return;
    KilnMainThreadDispatcher::Enqueue({this, &ContainerCacheBase::SendQueued});
}

void ContainerCacheBase::SendQueued()
{
    m_isSendScheduled = false;
    if (!m_isKeptOpen)
        OpenKept();
    if (PagesUnderWay& pages = Runtime::Get<PagesUnderWay>(); pages.count > 0)
        return pages.over.AddUnique(this, &ContainerCacheBase::SendWhenIdle);
    // The kept copies are handed over only once the server has said which of them changed.
    if (m_isReadingKept || m_keptCheck)
        return;

    std::vector<std::string> missing;
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    for (const std::string& uuid : std::exchange(m_queued, {})) {
        const auto download = m_downloads.find(uuid);
        if (download == m_downloads.end() || download->second.request || !seen.insert(uuid).second)
            continue;
        // A change pushed since the start leaves the kept copy behind, however the check went.
        if (m_kept.contains(uuid) && !download->second.outOfDate) {
            kept.push_back(uuid);
            continue;
        }
        if (m_kept.erase(uuid) > 0) {
            m_envelopes.Erase(uuid);
            MarkKeptDirty();
        }
        missing.push_back(uuid);
    }
    if (!kept.empty())
        m_pages.Start(TakeKeptEntries(std::move(kept)));
    if (!missing.empty() && !m_keptName.empty() && !m_checkedAt)
        m_checkedAt = ServerNow();
    for (std::size_t first = 0; first < missing.size(); first += SEARCH_SIZE) {
        const std::span<const std::string> part =
            std::span(missing).subspan(first, std::min(SEARCH_SIZE, missing.size() - first));
        if (part.size() == 1) {
            if (const auto download = m_downloads.find(part.front()); download != m_downloads.end())
                Send(part.front(), download->second);
        } else {
            Search({part.begin(), part.end()});
        }
    }
    StoreWhenIdle();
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

void ContainerCacheBase::Search(const std::vector<std::string>& uuids)
{
    const HttpRequestPtr request = ContainerRequests::PaginatedFindByPost(ByUuids(uuids));
    request->OnFinished.Add(this, [this, uuids](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
        DoOnSearchAnswer(uuids, finished, response);
    });
    for (const std::string& uuid : uuids) {
        if (const auto download = m_downloads.find(uuid); download != m_downloads.end()) {
            download->second.request = request;
            download->second.outOfDate = false;
        }
    }
    Auth::Instance().Send(request, {.authorized = SearchesAuthorized()});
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

void ContainerCacheBase::Evict(const std::string& uuid)
{
    // A copy that was held stays in the file: it is no older than the time the file is checked from, so the next start
    // hears of the change from that check, and does not have to fetch it afresh. One kept and never taken goes.
    if (!m_entries.Erase(uuid) && m_kept.erase(uuid) > 0) {
        m_envelopes.Erase(uuid);
        MarkKeptDirty();
    }
}

void ContainerCacheBase::Clear()
{
    m_pages.StopAll();
    m_entries.Clear();
    m_downloads.clear();
    m_queued.clear();
    m_isKeptOpen = false;
    m_isReadingKept = false;
    m_isKeptDirty = false;
    ++m_keptGeneration;
    m_keptName.clear();
    m_envelopes.Clear();
    m_kept.clear();
    m_keptCheck = nullptr;
    m_checkedAt.reset();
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
    HandOver(uuid, TryAddAnswer(request, response));
    StoreWhenIdle();
}

void ContainerCacheBase::DoOnSearchAnswer(const std::vector<std::string>& uuids, const HttpRequestPtr& request,
                                          const HttpResponsePtr& response)
{
    std::vector<std::string> waiting;
    for (const std::string& uuid : uuids) {
        if (const auto download = m_downloads.find(uuid);
            download != m_downloads.end() && download->second.request == request)
            waiting.push_back(uuid);
    }
    std::optional<std::pair<JsonArray, bool>> page;
    if (IsSuccess(response)) {
        try {
            page = ReadPage(response);
        } catch (const std::exception& error) {
            LogError("Cannot read " + request->GetUri().ToString() + ": " + error.what());
        }
    }
    if (!page) {
        for (const std::string& uuid : waiting)
            HandOver(uuid, nullptr);
        return StoreWhenIdle();
    }

    m_pages.Start(TakeSearchPage(std::move(waiting), request, std::move(page->first), page->second));
}

Task ContainerCacheBase::TakeSearchPage(std::vector<std::string> waiting, HttpRequestPtr request, JsonArray results,
                                        bool hasMore)
{
    const PageUnderWay underWay;
    // The server may have answered before a change that was pushed meanwhile: such a copy is not taken, so that the
    // one asked for again can take its place. A change pushed while the page is being taken counts the same.
    const auto isOutOfDate = [&](const std::string& uuid) {
        const auto download = m_downloads.find(uuid);
        return download != m_downloads.end() && download->second.request == request && download->second.outOfDate;
    };
    // The waiters hear only once all of the page has been added, in the order they asked, as if it came at once.
    Slice slice;
    for (Json& envelope : results) {
        if (slice.IsOver()) {
            co_await NextFrame();
            slice.Restart();
        }
        slice.Count();
        try {
            if (const Entry entry = ReadEntry(envelope); !isOutOfDate(entry->UUID()))
                AddEntry(entry, &envelope);
        } catch (const std::exception& error) {
            LogError("Cannot read a container found by " + request->GetUri().ToString() + ": " + error.what());
        }
        // Freed as it goes, rather than all at the end in one frame.
        envelope = nullptr;
    }
    std::vector<std::string> unanswered;
    std::vector<std::string> outOfDate;
    for (const std::string& uuid : waiting) {
        if (slice.IsOver()) {
            co_await NextFrame();
            slice.Restart();
        }
        const auto download = m_downloads.find(uuid);
        if (download == m_downloads.end() || download->second.request != request)
            continue;
        if (download->second.outOfDate) {
            outOfDate.push_back(uuid);
        } else if (const Entry entry = FindEntry(uuid)) {
            HandOver(uuid, entry);
            slice.Count();
        } else {
            unanswered.push_back(uuid);
        }
    }
    // A server that gives fewer to a page than were asked for is asked again for the rest; what changed on its way is
    // asked for again together, however many changes a start hears at once.
    if (hasMore && unanswered.size() > 1 && unanswered.size() < waiting.size()) {
        outOfDate.insert(outOfDate.end(), unanswered.begin(), unanswered.end());
        unanswered.clear();
    }
    AskAgain(outOfDate);
    for (const std::string& uuid : unanswered) {
        if (const auto download = m_downloads.find(uuid); download != m_downloads.end())
            Send(uuid, download->second);
    }
    StoreWhenIdle();
}

Task ContainerCacheBase::TakeKeptEntries(std::vector<std::string> uuids)
{
    const PageUnderWay underWay;
    // A second start may ask for thousands at once; each is read and handed over in the order asked, a slice a frame.
    std::vector<std::string> again;
    Slice slice;
    for (const std::string& uuid : uuids) {
        if (slice.IsOver()) {
            co_await NextFrame();
            slice.Restart();
        }
        const auto download = m_downloads.find(uuid);
        if (download == m_downloads.end() || download->second.request)
            continue;
        slice.Count();
        // Changed since it was asked for, or no longer readable: downloaded as if nothing were kept.
        if (download->second.outOfDate || !m_kept.contains(uuid)) {
            if (m_kept.erase(uuid) > 0) {
                m_envelopes.Erase(uuid);
                MarkKeptDirty();
            }
            again.push_back(uuid);
        } else if (const Entry entry = TakeKeptEntry(uuid)) {
            HandOver(uuid, entry);
        } else {
            again.push_back(uuid);
        }
    }
    // Out together with what was asked for meanwhile, once no page is being taken.
    if (!again.empty()) {
        m_queued.insert(m_queued.end(), again.begin(), again.end());
        SendWhenIdle();
    }
    StoreWhenIdle();
}

void ContainerCacheBase::AskAgain(const std::vector<std::string>& uuids)
{
    if (uuids.size() > 1)
        return Search(uuids);
    for (const std::string& uuid : uuids) {
        if (const auto download = m_downloads.find(uuid); download != m_downloads.end())
            Send(uuid, download->second);
    }
}

void ContainerCacheBase::HandOver(const std::string& uuid, const Entry& entry)
{
    const auto download = m_downloads.find(uuid);
    if (download == m_downloads.end())
        return;
    const std::vector<Callbacks> waiters = std::move(download->second.waiters);
    m_downloads.erase(download);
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

void ContainerCacheBase::OpenKept()
{
    m_isKeptOpen = true;
    m_keptName = KeepingBetweenStarts().name;
    CachingToolsSet tools;
    bool isKept = false;
    if (!m_keptName.empty()) {
        Guarded("Opening kept containers", [&] {
            tools = CacheHelper::GetCachingToolsSet(KEPT_DIRECTORY);
            isKept = tools.checker(m_keptName);
        });
    }
    if (!isKept)
        return;
    m_isReadingKept = true;
    const auto file = std::make_shared<KeptFile>();
    const auto read = [this, file, name = m_keptName, generation = m_keptGeneration](const CachingToolsSet& tools,
                                                                                     const CacheLoadingFinished&) {
        // A file that does not read costs only itself: everything in it is downloaded again.
        try {
            const Json kept = ParseJson(tools.reader(name));
            const auto checked = Read<std::int64_t>(kept, "checked");
            // Packed here, so that the main thread holds no parsed copy of what it may never take.
            for (const auto& [key, envelope] : As<JsonObject>(Member(kept, "entries"))) {
                const std::string uuid(key.data(), key.size());
                file->envelopes.Put(uuid, WriteJson(envelope));
                file->uuids.insert(uuid);
            }
            file->checked = checked;
        } catch (const std::exception& error) {
            file->envelopes.Clear();
            file->uuids.clear();
            LogWarning("The kept containers " + name + " are damaged; they will be downloaded again: " + error.what());
        }
        KilnMainThreadDispatcher::Enqueue({this, [this, file, generation] {
                                               if (generation == m_keptGeneration)
                                                   TakeKept(std::move(*file));
                                           }});
    };
    BackgroundCachingRunner::Run(tools, {}, {this, read});
}

void ContainerCacheBase::TakeKept(KeptFile file)
{
    m_isReadingKept = false;
    m_checkedAt = ServerNow();
    MarkKeptDirty();
    if (file.checked && m_checkedAt && !file.envelopes.IsEmpty()) {
        // What arrived while the file was read is newer than the file.
        for (const std::string& uuid : m_envelopes.Keys()) {
            file.envelopes.Put(uuid, m_envelopes.Text(uuid));
            if (m_entries.Contains(uuid))
                file.uuids.erase(uuid);
        }
        m_envelopes = std::move(file.envelopes);
        m_kept = std::move(file.uuids);
        m_keptSince = DateTime::FromUnixSeconds(*file.checked - CLOCK_ALLOWANCE_SECONDS);
        return CheckKept();
    }
    SendQueued();
}

void ContainerCacheBase::CheckKept(std::size_t offset)
{
    // One search tells which of the kept copies changed, however many are kept: its pages hold only the changes.
    UrlFields fields = KeepingBetweenStarts().changes;
    if (fields.empty()) {
        for (const std::string& uuid : m_kept)
            fields.emplace_back(SEARCH_UUID, uuid);
    }
    fields.emplace_back(Constants::FIND_PARAM_MODIFIED_AFTER, m_keptSince.ToString(DATE_PATTERN));
    if (offset > 0)
        fields.emplace_back(Constants::FIND_PARAM_OFFSET, std::to_string(offset));
    fields.emplace_back(Constants::FIND_PARAM_LIMIT, std::to_string(SEARCH_SIZE));
    const HttpRequestPtr request = ContainerRequests::PaginatedFindByPost(fields);
    request->OnFinished.Add(this, [this, offset](const HttpRequestPtr& finished, const HttpResponsePtr& response) {
        DoOnKeptChecked(offset, finished, response);
    });
    m_keptCheck = request;
    Auth::Instance().Send(request, {.authorized = SearchesAuthorized()});
}

void ContainerCacheBase::DoOnKeptChecked(std::size_t offset, const HttpRequestPtr& request,
                                         const HttpResponsePtr& response)
{
    if (request != m_keptCheck)
        return;
    std::optional<std::pair<JsonArray, bool>> page;
    if (IsSuccess(response))
        Guarded("Reading the changes of kept containers", [&] { page = ReadPage(response); });
    // A page that says there is more but brings nothing would never end.
    if (!page || (page->second && page->first.empty())) {
        // Nothing kept can be trusted now, so all of it is downloaded afresh.
        for (const std::string& uuid : m_kept)
            m_envelopes.Erase(uuid);
        m_kept.clear();
    } else {
        for (const Json& envelope : page->first) {
            Guarded("Reading a changed container", [&] {
                if (const std::string uuid = ReadEntry(envelope)->UUID(); m_kept.contains(uuid))
                    m_envelopes.Put(uuid, WriteJson(envelope));
            });
        }
        // More changes than a page holds come page after page, posted again: the next page's address would carry
        // every uuid of the search.
        if (page->second)
            return CheckKept(offset + page->first.size());
    }
    m_keptCheck = nullptr;
    SendQueued();
}

void ContainerCacheBase::MarkKeptDirty()
{
    m_isKeptDirty = true;
    // What arrives in one turn is written together, once nothing is on its way; an arrival that no answer follows,
    // such as an `Add`, is written all the same.
    if (std::exchange(m_isStoreScheduled, true))
        return;
    KilnMainThreadDispatcher::Enqueue({this, [this] {
                                           m_isStoreScheduled = false;
                                           StoreWhenIdle();
                                       }});
}

void ContainerCacheBase::StoreWhenIdle()
{
    // One write at a time: the workers run in no particular order, and an older text written last would win.
    if (!m_isKeptDirty || m_isStoring || m_keptName.empty() || !m_checkedAt || m_isReadingKept || m_keptCheck ||
        !m_queued.empty() ||
        std::ranges::any_of(m_downloads, [](const auto& download) { return download.second.request != nullptr; }))
        return;
    m_isKeptDirty = false;
    // The blocks are shared with the worker as they stand, which writes them out one by one: nothing is joined here.
    const auto pieces = std::make_shared<const PackedRecords::Pieces>(m_envelopes.Take());
    const std::string head = fmt::format(R"({{"checked":{},"entries":{{)", m_checkedAt->ToUnixSeconds());
    // On a worker of its own, so that a large file holds up neither the screen nor the other caches' writes.
    const auto store = [this, name = m_keptName, head, pieces](const CachingToolsSet&) {
        // One that fails part-way leaves the file as the last write left it.
        Guarded("Keeping containers " + name, [&] {
            CacheHelper::WriteInPieces(KEPT_DIRECTORY, name, [&](const PackedRecords::Sink& sink) {
                sink(head);
                pieces->WriteTo(sink);
                sink("}}");
            });
        });
        // What changed during the write is written next.
        KilnMainThreadDispatcher::Enqueue({this, [this] {
                                               m_isStoring = false;
                                               StoreWhenIdle();
                                           }});
    };
    m_isStoring = Guarded("Keeping containers " + m_keptName, [&] {
        BackgroundCachingRunner::Run(CacheHelper::GetCachingToolsSet(KEPT_DIRECTORY), {this, store});
    });
}

std::optional<DateTime> ContainerCacheBase::ServerNow()
{
    const ServerTimeState& clock = ServerTimeState::Instance();
    return clock.IsServerTimeValid() ? std::optional(clock.Value()) : std::nullopt;
}

} // namespace orbisk::qel3
