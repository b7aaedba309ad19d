#include "data/catalogue/games/games.h"

#include "connection/time/server_time_state.h"
#include "core/cache/cache_helper.h"
#include "core/log/debugger.h"
#include "core/paging/answer_parsing.h"
#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/serial_work.h"
#include "data/catalogue/general/search_item.h"
#include "data/economy/packed_text.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/workers.h"

#include <condition_variable>

namespace orbisk::qel3 {

namespace {

constexpr char ANSWER_FILE[] = "games_cache_f13fb5f9eed5408286aaa4694365a9e9_0013_banner_panel_content_gamedata.txt";
constexpr char PART_FILE[] = "games_cache_f13fb5f9eed5408286aaa4694365a9e9_part_gamedata_{}.txt";
constexpr char DATE_PATTERN[] = "yyyy-MM-ddTHH:mm:ss.ffffffZ";
constexpr char ORDERING[] = "payload.value.order";
/// Room for an entry written while the kept answer was being given, or by a server whose clocks differ a little: an
/// entry asked for again costs only bytes.
constexpr std::int64_t CHANGE_ALLOWANCE_SECONDS = 300;
/// The member of a kept answer of several pages that tells when its first page was asked for, in seconds of the
/// school's clock since 1970.
constexpr char ASKED_AT[] = "asked_at";

UrlFields CatalogueQuery(UrlFields before, const UrlFields& after)
{
    before.insert(before.end(),
                  {{Constants::FIND_PARAM_CONTAINER_NAME, Constants::USER_PUBLIC_DATA_GAME_DESCRIPTION_KEY},
                   PayloadTypeField(ContainerType::GameData),
                   {Constants::FIND_PARAM_PERM, Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY}});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

bool IsOfferedHere(const Json& envelope)
{
    const Json& platforms = Member(Member(Member(envelope, "payload"), "value"), "platforms");
    const Json* platform = FindMember(platforms, Helper::GetPlatform());
    return platform && ReadOr(*platform, "show_in_banner_network", false);
}

/// What the catalogue's search asks of the flag that the service indexes.
bool IsListed(const Json& envelope)
{
    const Json* platform = FindMember(Member(Member(envelope, "payload"), "value"), "platforms");
    const Json* android = platform ? FindMember(*platform, "android") : nullptr;
    return android && ReadOr(*android, "show_in_banner_network", false);
}

double OrderOf(const Json& envelope)
{
    const Json* value = FindMember(Member(envelope, "payload"), "value");
    const Json* order = value ? FindMember(*value, "order") : nullptr;
    return order && order->is_number() ? order->to_number<double>() : 0;
}

/// In the catalogue's order; equal orders keep the order in which the school gave them. Each order is read once: a
/// comparison that looked it up in both envelopes took most of the time at thousands of entries.
void SortByOrder(JsonArray& envelopes)
{
    std::vector<std::pair<double, std::size_t>> places;
    places.reserve(envelopes.size());
    for (std::size_t place = 0; place < envelopes.size(); ++place)
        places.emplace_back(OrderOf(envelopes[place]), place);
    std::ranges::stable_sort(places, {}, &std::pair<double, std::size_t>::first);
    JsonArray sorted;
    sorted.reserve(envelopes.size());
    for (const auto& [order, place] : places)
        sorted.push_back(std::move(envelopes[place]));
    envelopes = std::move(sorted);
}

std::string UuidOf(const Json& envelope)
{
    return ContainerEnvelope::GetUUIDFromUrl(Read<std::string>(envelope, "url"));
}

int LoadIcons(const std::vector<std::shared_ptr<GameDescriptionData>>& entries, const CachingToolsSet& toolSet)
{
    int count = 0;
    for (const auto& entry : entries) {
        if (entry->LoadCache(toolSet))
            ++count;
        else
            LogInfo("Can't load texture from cache: " + entry->TechnicalName());
    }
    return count;
}

/// The catalogue's work that is too large for a frame: joining and packing the answers, and storing them, in the order
/// given.
struct CatalogueWork : SerialWork<CatalogueWork> {
    static constexpr const char* THREAD = "catalogue";
    static constexpr const char* WHAT = "The catalogue's work";
};

void Schedule(std::function<void()> work)
{
    Runtime::Get<CatalogueWork>().Add(std::move(work));
}

/// What the catalogue's worker joined into one answer: the entries of every page, in their order, in the last page.
Json JoinPages(std::vector<Json> pages, Json last, std::optional<std::int64_t> askedAt)
{
    JsonArray& results = AsArray(AsObject(last)[Constants::RESPONSE_FIELD_RESULTS]);
    std::size_t count = results.size();
    for (const Json& page : pages)
        count += AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)).size();
    JsonArray joined;
    joined.reserve(count);
    for (Json& page : pages) {
        for (Json& envelope : AsArray(AsObject(page)[Constants::RESPONSE_FIELD_RESULTS]))
            joined.push_back(std::move(envelope));
    }
    for (Json& envelope : results)
        joined.push_back(std::move(envelope));
    results = std::move(joined);
    AsObject(last)[Constants::RESPONSE_FIELD_NEXT] = nullptr;
    if (askedAt)
        AsObject(last)[ASKED_AT] = *askedAt;
    return last;
}

} // namespace

/// The last good answer, and what the cache holds of it. Safe on any thread.
struct KeptAnswer {
    std::mutex mutex;
    std::condition_variable built;
    /// Packed, and only until the cache holds it: it is read only to be written there, and a large school's is
    /// several megabytes even packed.
    PackedText text;
    /// Counts the answers given, and the one that is held; while they differ, the worker is joining the last.
    std::uint64_t given = 0;
    std::uint64_t held = 0;
    /// The cache holds the answer of that number, read from there or written there last, and it is not written again.
    std::optional<std::uint64_t> cached;
    /// Where the cache holds the answer held, once `text` has let it go.
    std::optional<CachingToolsSet> cachedIn;

    /// Gives the number of an answer to come.
    std::uint64_t Give()
    {
        const std::scoped_lock lock(mutex);
        return ++given;
    }

    /// An answer given before the one held is dropped.
    void Hold(std::uint64_t number, PackedText packed)
    {
        {
            const std::scoped_lock lock(mutex);
            if (number <= held)
                return;
            text = std::move(packed);
            held = number;
            cachedIn.reset();
        }
        built.notify_all();
    }

    /// The answer of that number, which `toolSet` holds: it is read from there when asked for.
    void HoldCached(std::uint64_t number, const CachingToolsSet& toolSet)
    {
        {
            const std::scoped_lock lock(mutex);
            if (number <= held)
                return;
            held = number;
            MarkCached(toolSet);
        }
        built.notify_all();
    }

    /// Under the lock: the cache of `toolSet` holds the answer held.
    void MarkCached(const CachingToolsSet& toolSet)
    {
        cached = held;
        // Moved out, so that its bytes are freed: assigning an empty text would keep the room it had.
        const PackedText letGo = std::move(text);
        text = PackedText();
        cachedIn = toolSet;
    }

    /// Under the lock, once the worker has built the answer held. Empty if there is none.
    std::string Text() const
    {
        if (!cachedIn)
            return text.Text();
        // Written by this catalogue alone, so the file is the answer as it was held.
        return cachedIn->checker(ANSWER_FILE) ? cachedIn->reader(ANSWER_FILE) : std::string();
    }
};

namespace {

using IconList = std::vector<std::shared_ptr<IconData>>;

/// On the catalogue's worker, after the answers given before the store was asked for are built. An icon set touches
/// only its own fields, under its own lock, as its entry may be given up meanwhile.
void Store(KeptAnswer& kept, const IconList& icons, const CachingToolsSet& toolSet, const std::string& server)
{
    std::string answer;
    std::uint64_t number = 0;
    {
        const std::scoped_lock lock(kept.mutex);
        if (kept.held == 0)
            return;
        number = kept.held;
        if (kept.cached != number)
            answer = kept.text.Text();
    }
    if (server != CacheHelper::GetMD5DirectoryName())
        return LogInfo("Another server was chosen before the catalogue was stored, which is left out");
    if (!answer.empty()) {
        toolSet.writer(ANSWER_FILE, answer);
        const std::scoped_lock lock(kept.mutex);
        // A newer answer held meanwhile is the next store's to write.
        if (kept.held == number)
            kept.MarkCached(toolSet);
    }
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogInfo("Main cache stored - try to store icons");
    for (const auto& icon : icons)
        icon->StoreCache(toolSet);
}

} // namespace

Games::Games() : m_kept(std::make_shared<KeptAnswer>()) {}

void Games::AwaitWork()
{
    Runtime::Get<CatalogueWork>().AwaitAll();
}

std::shared_ptr<GameDescriptionData> IGames::Item(std::string_view technicalName) const
{
    const auto games = Containers();
    const auto found = std::ranges::find(games, technicalName, &ContainerEnvelope::OwnerLogin);
    return found == games.end() ? nullptr : (*found)->Payload();
}

std::vector<IGames::GamePtr> Games::Containers() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_games).Values();
}

std::shared_ptr<GameDescriptionData> Games::Item(std::string_view technicalName) const
{
    const std::scoped_lock lock(m_mutex);
    if (std::exchange(m_isByOwnerStale, false)) {
        m_byOwner.clear();
        m_ownersIndexed = 0;
    }
    // Entries are only ever added at the end, so only those added since the last look-up are indexed.
    const auto& games = Checked(m_games);
    for (auto next = m_ownersIndexed == 0 ? games.begin() : std::next(m_lastOwnerIndexed); next != games.end();
         ++next) {
        m_byOwner.try_emplace(next->second->OwnerLogin(), next->second);
        m_lastOwnerIndexed = next;
        ++m_ownersIndexed;
    }
    const auto found = m_byOwner.find(technicalName);
    return found == m_byOwner.end() ? nullptr : found->second->Payload();
}

std::vector<std::shared_ptr<GameDescriptionData>> Games::Entries() const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<std::shared_ptr<GameDescriptionData>> entries;
    for (const auto& [uuid, game] : m_games)
        entries.push_back(game->Payload());
    return entries;
}

std::string Games::ToJson() const
{
    std::unique_lock lock(m_kept->mutex);
    m_kept->built.wait(lock, [&] { return m_kept->held == m_kept->given; });
    return m_kept->Text();
}

std::size_t Games::KeptSize() const
{
    const std::scoped_lock lock(m_kept->mutex);
    return m_kept->text.PackedSize();
}

std::unordered_set<std::string> Games::GatheredUuids() const
{
    std::unordered_set<std::string> uuids;
    for (const Json& page : m_pages) {
        for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)))
            uuids.insert(UuidOf(envelope));
    }
    return uuids;
}

std::size_t Games::GatheredCount() const
{
    std::size_t count = 0;
    for (const Json& page : m_pages)
        count += AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS)).size();
    return count;
}

void Games::DoLoad()
{
    m_pages.clear();
    m_rest.reset();
    m_restPlaces.clear();
    const ServerTimeState& clock = ServerTimeState::Instance();
    m_askedAt = clock.IsServerTimeValid() ? std::optional(clock.Value()) : std::nullopt;
    // The service indexes the Android flag alone; that of this platform is checked in the answer.
    Send(ContainerRequests::PaginatedFind(
        CatalogueQuery({}, {{Constants::FIND_PARAM_OFFSET, "0"},
                            {"payload__value__platforms__android__show_in_banner_network", "true"},
                            {Constants::FIND_PARAM_LIMIT, std::to_string(Constants::MAX_LIMIT_VALUE)},
                            {Constants::FIND_PARAM_ORDERING, ORDERING}})));
}

void Games::RevalidateWith(const CachingToolsSet& toolSet)
{
    m_keptTools = toolSet;
}

/// A page of the catalogue's answer as read, with the entries that are offered here made from it, in its order. A large
/// school's page of a thousand entries takes longer than a frame to read, so a long one is read on a worker.
struct Games::PageReading {
    HttpResponsePtr response;
    Json page;
    /// Null for a page without results.
    std::optional<std::vector<GamePtr>> offered;

    /// The entries are made only if `withEntries`: a page of changes since the kept answer is read as text.
    static PageReading Read(HttpResponsePtr response, bool withEntries)
    {
        Json page = TryParseJson(response->Text()).value_or(Json());
        PageReading reading = withEntries ? WithEntries(std::move(page)) : PageReading{.page = std::move(page)};
        reading.response = std::move(response);
        return reading;
    }

    static PageReading WithEntries(Json page)
    {
        PageReading reading{.page = std::move(page)};
        const Json* results = FindMember(reading.page, Constants::RESPONSE_FIELD_RESULTS);
        if (!results || !results->is_array())
            return reading;
        reading.offered.emplace();
        for (const Json& envelope : results->get_array()) {
            ReadOrSkip("Games", [&] {
                if (IsOfferedHere(envelope))
                    reading.offered->push_back(Make<GameContainer>(envelope));
            });
        }
        return reading;
    }
};

/// What a start keeps of the catalogue beyond its first page, read on the catalogue's worker.
struct Games::KeptRest {
    JsonArray entries;
    std::int64_t askedAt = 0;

    /// Nothing if nothing is kept, the kept answer does not read or does not tell when it was asked for.
    static std::optional<KeptRest> Read(const CachingToolsSet& tools, const std::unordered_set<std::string>& shown)
    {
        std::optional<KeptRest> rest;
        Guarded("Reading the kept catalogue", [&] {
            if (!tools.checker(ANSWER_FILE))
                return;
            Json kept = ParseJson(tools.reader(ANSWER_FILE));
            // An answer kept without the time it was asked for, as one of a single page, is not checked by its changes.
            const Json* asked = FindMember(kept, ASKED_AT);
            if (!asked || !asked->is_number())
                return;
            KeptRest read{.askedAt = asked->to_number<std::int64_t>()};
            for (Json& envelope : AsArray(AsObject(kept)[Constants::RESPONSE_FIELD_RESULTS])) {
                if (!shown.contains(UuidOf(envelope)))
                    read.entries.push_back(std::move(envelope));
            }
            rest = std::move(read);
        });
        return rest;
    }
};

Callback<> Games::ForThisLoad(std::function<void()> step)
{
    return {this, [this, step = std::move(step), load = LoadGeneration()] {
                if (IsDisposed() || load != LoadGeneration() || !IsLoading())
                    return;
                try {
                    step();
                } catch (...) {
                    // As in the answer's turn: the load fails, and the error is logged.
                    SetIsReady(false);
                    throw;
                }
            }};
}

void Games::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);
    const bool withEntries = !m_rest;
    if (response->Text().size() < PARSED_AWAY_FROM)
        return TakePage(PageReading::Read(response, withEntries));

    // Handed back only to the load that asked for the page: an abort, a dispose or another load meanwhile drops it. The
    // pages come one after another, each asked for once the one before is taken, so they are taken in their order.
    const auto reading = std::make_shared<PageReading>();
    const Callback<> done = ForThisLoad([this, reading] { TakePage(std::move(*reading)); });
    // A closing runtime starts no thread, and would run no post either: nobody is left to wait for the load.
    // A page that could not be read at all is handed back all the same, with nothing in it, and fails the load there.
    // The entries are data items, let go on the main thread: the post is the worker's last hold on them.
    Workers::Instance().Start("catalogue page", [held = reading, done, response, withEntries](std::stop_token) mutable {
        Guarded("Reading a page of the catalogue", [&] { *held = PageReading::Read(response, withEntries); });
        held.reset();
        KilnMainThreadDispatcher::Enqueue(std::move(done));
    });
}

void Games::TakePage(PageReading reading)
{
    Json& page = reading.page;
    if (m_rest) {
        bool isTaken = false;
        ReadOrSkip("Games", [&] {
            TakeChanges(page);
            isTaken = true;
        });
        return isTaken ? void() : SetIsReady(false);
    }
    if (!reading.offered) {
        LogWarning("The catalogue's answer has no results");
        return SetIsReady(false);
    }
    for (const GamePtr& game : *reading.offered)
        AddGame(game);
    const HttpResponsePtr& response = reading.response;
    // A school with more entries than one page holds gives the rest page after page.
    const Json* next = FindMember(page, Constants::RESPONSE_FIELD_NEXT);
    if (const auto* address = next ? next->if_string() : nullptr) {
        const std::string following(*address);
        const bool isFirst = m_pages.empty();
        m_pages.push_back(std::move(page));
        if (isFirst && StartRevalidation(m_pages.front()))
            return;
        return Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(following)));
    }
    if (m_pages.empty()) {
        const std::uint64_t number = m_kept->Give();
        Schedule([kept = m_kept, number, text = response->Text()] { kept->Hold(number, PackedText(text)); });
        return SetIsReady(true);
    }
    Finish(std::move(page));
}

void Games::Finish(Json last)
{
    // The kept answer is read back as one page, so it holds the entries of all of them. Joining, writing and packing
    // a large school's take longer than a frame, and are the worker's.
    const std::uint64_t number = m_kept->Give();
    const auto askedAt = m_askedAt ? std::optional(m_askedAt->ToUnixSeconds()) : std::nullopt;
    auto pages = std::make_shared<std::vector<Json>>(std::exchange(m_pages, {}));
    auto joined = std::make_shared<Json>(std::move(last));
    Schedule([kept = m_kept, number, pages, joined, askedAt] {
        kept->Hold(number, PackedText(WriteJson(JoinPages(std::move(*pages), std::move(*joined), askedAt))));
    });
    SetIsReady(true);
}

bool Games::StartRevalidation(const Json& firstPage)
{
    const Json* count = FindMember(firstPage, "count");
    if (!m_keptTools || !count || !count->is_number())
        return false;
    m_listedCount = static_cast<std::size_t>(count->to_number<std::int64_t>());
    // The changes are one search at least: with no more than one page still to come, that page is asked for.
    if (*m_listedCount <= 2 * GatheredCount())
        return false;
    m_secondPage = Read<std::string>(firstPage, Constants::RESPONSE_FIELD_NEXT);
    // A large school's kept answer is megabytes, read on the catalogue's worker, after the stores asked for before, so
    // that it is what this start kept last.
    auto rest = std::make_shared<std::optional<KeptRest>>();
    const Callback<> done = ForThisLoad([this, rest] {
        if (!*rest)
            return Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(m_secondPage)));
        AskForChanges(std::move(**rest));
    });
    Schedule([tools = *m_keptTools, shown = GatheredUuids(), rest, done] {
        *rest = KeptRest::Read(tools, shown);
        KilnMainThreadDispatcher::Enqueue(done);
    });
    return true;
}

void Games::AskForChanges(KeptRest rest)
{
    // The first page is as the school has it now, and the entries beyond it come after it in the catalogue's order:
    // those kept, as changed since, and those that are new.
    m_rest = std::move(rest.entries);
    m_restPlaces.clear();
    for (std::size_t place = 0; place < m_rest->size(); ++place)
        m_restPlaces.emplace(UuidOf((*m_rest)[place]), place);

    // Without the indexed flag, so that an entry the school has since taken off the catalogue is heard of too.
    const DateTime since = DateTime::FromUnixSeconds(rest.askedAt - CHANGE_ALLOWANCE_SECONDS);
    Send(ContainerRequests::PaginatedFind(
        CatalogueQuery({}, {{Constants::FIND_PARAM_OFFSET, "0"},
                            {Constants::FIND_PARAM_LIMIT, std::to_string(Constants::MAX_LIMIT_VALUE)},
                            {Constants::FIND_PARAM_ORDERING, ORDERING},
                            {Constants::FIND_PARAM_MODIFIED_AFTER, since.ToString(DATE_PATTERN)}})));
}

void Games::TakeChanges(const Json& page)
{
    const std::unordered_set<std::string> shown = GatheredUuids();
    std::unordered_set<std::string> dropped;
    for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        const std::string uuid = UuidOf(envelope);
        if (shown.contains(uuid))
            continue;
        const auto place = m_restPlaces.find(uuid);
        if (!IsListed(envelope)) {
            if (place != m_restPlaces.end())
                dropped.insert(uuid);
        } else if (place != m_restPlaces.end()) {
            (*m_rest)[place->second] = envelope;
            dropped.erase(uuid);
        } else {
            m_restPlaces.emplace(uuid, m_rest->size());
            m_rest->push_back(envelope);
        }
    }
    for (const std::string& uuid : dropped) {
        (*m_rest)[m_restPlaces.at(uuid)] = nullptr;
        m_restPlaces.erase(uuid);
    }
    if (const Json& next = Member(page, Constants::RESPONSE_FIELD_NEXT); next.is_string())
        return Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(std::string(next.get_string()))));

    JsonArray rest = std::move(*m_rest);
    m_rest.reset();
    m_restPlaces.clear();
    rest.erase(std::remove_if(rest.begin(), rest.end(), [](const Json& envelope) { return envelope.is_null(); }),
               rest.end());
    if (rest.size() + GatheredCount() != m_listedCount) {
        LogInfo(fmt::format("The kept catalogue and its changes hold {} entries where the school lists {}: every page "
                            "is fetched",
                            rest.size() + GatheredCount(), m_listedCount.value_or(0)));
        return Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(m_secondPage)));
    }
    // Sorting the thousands beyond the first page and making their entries are the worker's, as a long page's are.
    auto reading = std::make_shared<PageReading>(
        PageReading{.page = JsonObject{{Constants::RESPONSE_FIELD_NEXT, nullptr},
                                       {Constants::RESPONSE_FIELD_RESULTS, std::move(rest)}}});
    const Callback<> done = ForThisLoad([this, reading] {
        if (!reading->offered)
            return SetIsReady(false);
        for (const GamePtr& game : *reading->offered)
            AddGame(game);
        Finish(std::move(reading->page));
    });
    Workers::Instance().Start("catalogue entries", [reading, done](std::stop_token) mutable {
        Guarded("Reading the catalogue beyond its first page", [&] {
            SortByOrder(AsArray(AsObject(reading->page)[Constants::RESPONSE_FIELD_RESULTS]));
            *reading = PageReading::WithEntries(std::move(reading->page));
        });
        // As for a page: the post is the worker's last hold on the entries.
        reading.reset();
        KilnMainThreadDispatcher::Enqueue(std::move(done));
    });
}

std::optional<std::vector<std::shared_ptr<GameDescriptionData>>> Games::TakeResults(const Json& answer)
{
    const Json* results = FindMember(answer, Constants::RESPONSE_FIELD_RESULTS);
    if (!results || !results->is_array()) {
        LogWarning("The catalogue's answer has no results");
        return std::nullopt;
    }
    std::vector<std::shared_ptr<GameDescriptionData>> entries;
    for (const Json& envelope : results->get_array()) {
        ReadOrSkip("Games", [&] {
            if (IsOfferedHere(envelope))
                entries.push_back(AddGame(Make<GameContainer>(envelope)));
        });
    }
    return entries;
}

std::optional<std::vector<std::shared_ptr<GameDescriptionData>>> Games::TakeAnswer(const std::string& text,
                                                                                   const CachingToolsSet& toolSet)
{
    auto entries = TakeResults(TryParseJson(text).value_or(Json()));
    if (entries)
        m_kept->HoldCached(m_kept->Give(), toolSet);
    return entries;
}

std::shared_ptr<GameDescriptionData> Games::AddGame(const GamePtr& game)
{
    const std::scoped_lock lock(m_mutex);
    GamePtr& held = m_games.try_emplace(game->UUID(), game).first->second;
    // A newer version may have another owner, or be the first of its owner's in the index.
    if (held->LastModified() < game->LastModified()) {
        std::exchange(held, game)->Dispose();
        m_isByOwnerStale = true;
    }
    return held->Payload();
}

void Games::LoadSingleGameDescription(const GameDescriptionsSet& set)
{
    CheckDisposed();
    Send(ContainerRequests::PaginatedFind(CatalogueQuery({{Constants::FIND_PARAM_OWNER_USERNAME, set.Username()}}, {})),
         {this, &Games::DoOnSingleGameDescriptionLoaded});
}

void Games::DoOnSingleGameDescriptionLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsLoading() || !IsSuccess(response))
        return;
    ReadOrSkip("Games", [&] {
        const auto results = Read<JsonArray>(ParseJson(response->Text()), Constants::RESPONSE_FIELD_RESULTS);
        if (!results.empty())
            AddGame(Make<GameContainer>(results.front()));
    });
}

void Games::SetIsReady(bool ready)
{
    m_isReadyOrLoading = ready;
    DataItem::SetIsReady(ready);
}

void Games::OnLoadingStartedHandler()
{
    m_isReadyOrLoading = true;
    DataItem::OnLoadingStartedHandler();
}

bool Games::LoadCache(const CachingToolsSet& toolSet)
{
    CheckDisposed();
    if (!m_isReadyOrLoading)
        AwaitWork();
    const bool mayRead = !m_isReadyOrLoading && toolSet.checker(ANSWER_FILE);
    const auto entries = mayRead ? TakeAnswer(toolSet.reader(ANSWER_FILE), toolSet) : std::nullopt;
    SetIsCacheLoaded(entries.has_value());
    if (!entries) {
        LogInfo("Games from cache loaded failed (0)");
        return false;
    }

    LogInfo(fmt::format("Games from cache loaded successfull ({})", LoadIcons(*entries, toolSet)));
    if (KilnMainThreadDispatcher::IsMainThread())
        BecomeReadyFromCache();
    else
        KilnMainThreadDispatcher::Enqueue({this, &Games::BecomeReadyFromCache});
    return true;
}

void Games::BecomeReadyFromCache()
{
    // A load that began while the cache was being read announces its own end.
    if (IsDisposed() || m_isReadyOrLoading)
        return;
    const auto self = KeepAlive();
    SetIsReady(true);
    OnLoaded.Raise(*this);
}

void Games::StoreCache(const CachingToolsSet& toolSet)
{
    // The catalogue is stored after every load of it, mostly with the answer that the cache holds already.
    {
        const std::scoped_lock lock(m_kept->mutex);
        if (m_kept->given == 0)
            return;
    }
    // In one pass: a large school's thousands of entries are listed at every store, on the main thread.
    auto icons = std::make_shared<IconList>();
    {
        const std::scoped_lock lock(m_mutex);
        icons->reserve(m_games.size());
        for (const auto& [uuid, game] : m_games)
            icons->push_back(game->Payload()->Icon());
    }
    // For the server selected now, and for no other.
    Schedule([kept = m_kept, icons, toolSet, server = CacheHelper::GetMD5DirectoryName()]() mutable {
        Store(*kept, *icons, toolSet, server);
        // The icon sets are data items, which are let go on the main thread.
        KilnMainThreadDispatcher::Enqueue(Callback<>::Unowned([held = std::exchange(icons, nullptr)] {}));
    });
}

void Games::ClearCache(const CachingToolsSet& toolSet)
{
    CheckDisposed();
    AwaitWork();
    {
        // What the cache held is held here again, for the next store.
        const std::scoped_lock lock(m_kept->mutex);
        if (m_kept->cachedIn) {
            m_kept->text = PackedText(m_kept->Text());
            m_kept->cachedIn.reset();
        }
        m_kept->cached.reset();
    }
    for (const auto& entry : Entries())
        entry->ClearCache(toolSet);
    for (int number = 1; toolSet.checker(fmt::format(PART_FILE, number)); ++number)
        toolSet.cleaner(fmt::format(PART_FILE, number));
    if (toolSet.checker(ANSWER_FILE))
        toolSet.cleaner(ANSWER_FILE);
}

} // namespace orbisk::qel3
