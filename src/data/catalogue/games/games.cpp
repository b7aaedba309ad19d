#include "data/catalogue/games/games.h"

#include "core/log/debugger.h"
#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/catalogue/general/search_item.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {

namespace {

constexpr char ANSWER_FILE[] = "games_cache_f13fb5f9eed5408286aaa4694365a9e9_0013_banner_panel_content_gamedata.txt";
constexpr char PART_FILE[] = "games_cache_f13fb5f9eed5408286aaa4694365a9e9_part_gamedata_{}.txt";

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

} // namespace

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
        for (const auto& [uuid, game] : Checked(m_games))
            m_byOwner.try_emplace(game->OwnerLogin(), game);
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
    const std::scoped_lock lock(m_mutex);
    return m_answer.Text();
}

void Games::DoLoad()
{
    m_gathered.clear();
    // The service indexes the Android flag alone; that of this platform is checked in the answer.
    Send(ContainerRequests::PaginatedFind(
        CatalogueQuery({}, {{Constants::FIND_PARAM_OFFSET, "0"},
                            {"payload__value__platforms__android__show_in_banner_network", "true"},
                            {Constants::FIND_PARAM_LIMIT, std::to_string(Constants::MAX_LIMIT_VALUE)},
                            {Constants::FIND_PARAM_ORDERING, "payload.value.order"}})));
}

void Games::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);
    Json page = TryParseJson(response->Text()).value_or(Json());
    if (!TakeResults(page))
        return SetIsReady(false);
    // A school with more entries than one page holds gives the rest page after page.
    const Json* next = FindMember(page, Constants::RESPONSE_FIELD_NEXT);
    if (const auto* address = next ? next->if_string() : nullptr) {
        for (const Json& envelope : Member(page, Constants::RESPONSE_FIELD_RESULTS).get_array())
            m_gathered.push_back(envelope);
        return Send(Make<HttpRequest>(Helper::LinkOnSelectedServer(std::string(*address))));
    }
    std::string answer = response->Text();
    if (!m_gathered.empty()) {
        // The kept answer is read back as one page, so it holds the entries of all of them.
        JsonArray& results = AsArray(AsObject(page)[Constants::RESPONSE_FIELD_RESULTS]);
        results.insert(results.begin(), m_gathered.begin(), m_gathered.end());
        m_gathered.clear();
        answer = WriteJson(page);
    }
    PackedText packed(answer);
    {
        const std::scoped_lock lock(m_mutex);
        m_answer = std::move(packed);
        ++m_answerNumber;
    }
    SetIsReady(true);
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
                entries.push_back(CreateAndAddGame(envelope));
        });
    }
    return entries;
}

std::optional<std::vector<std::shared_ptr<GameDescriptionData>>> Games::TakeAnswer(const std::string& text)
{
    auto entries = TakeResults(TryParseJson(text).value_or(Json()));
    if (entries) {
        PackedText packed(text);
        const std::scoped_lock lock(m_mutex);
        m_answer = std::move(packed);
        m_cachedAnswer = ++m_answerNumber;
    }
    return entries;
}

std::shared_ptr<GameDescriptionData> Games::CreateAndAddGame(const Json& envelope)
{
    const auto game = Make<GameContainer>(envelope);
    const std::scoped_lock lock(m_mutex);
    GamePtr& held = m_games.try_emplace(game->UUID(), game).first->second;
    m_isByOwnerStale = true;
    if (held->LastModified() < game->LastModified())
        std::exchange(held, game)->Dispose();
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
            CreateAndAddGame(results.front());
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
    const bool mayRead = !m_isReadyOrLoading && toolSet.checker(ANSWER_FILE);
    const auto entries = mayRead ? TakeAnswer(toolSet.reader(ANSWER_FILE)) : std::nullopt;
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
    std::string answer;
    std::uint64_t number = 0;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_answer.IsEmpty())
            return;
        number = m_answerNumber;
        if (m_cachedAnswer != number)
            answer = m_answer.Text();
    }
    if (!answer.empty()) {
        toolSet.writer(ANSWER_FILE, answer);
        const std::scoped_lock lock(m_mutex);
        m_cachedAnswer = number;
    }
    if constexpr (Constants::QEL_DEBUG_CONSOLE)
        LogInfo("Main cache stored - try to store icons");
    for (const auto& entry : Entries()) {
        if constexpr (Constants::QEL_DEBUG_CONSOLE)
            LogInfo("Storing Icons for " + entry->TechnicalName());
        entry->StoreCache(toolSet);
    }
}

void Games::ClearCache(const CachingToolsSet& toolSet)
{
    CheckDisposed();
    {
        const std::scoped_lock lock(m_mutex);
        m_cachedAnswer.reset();
    }
    for (const auto& entry : Entries())
        entry->ClearCache(toolSet);
    for (int number = 1; toolSet.checker(fmt::format(PART_FILE, number)); ++number)
        toolSet.cleaner(fmt::format(PART_FILE, number));
    if (toolSet.checker(ANSWER_FILE))
        toolSet.cleaner(ANSWER_FILE);
}

} // namespace orbisk::qel3
