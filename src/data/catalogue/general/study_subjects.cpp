#include "data/catalogue/general/study_subjects.h"

#include "connection/time/server_time_state.h"
#include "core/cache/background_caching_runner.h"
#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/catalogue/general/parts_cache.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

namespace {

constexpr char CACHE_STEM[] = "subjects_cache_7c7f389b8ffa4591b4c9499fe640a58b";
constexpr char DATE_PATTERN[] = "yyyy-MM-ddTHH:mm:ss.ffffffZ";
/// Room for a subject written while the last load was being answered, or by a server whose clocks differ a little: a
/// subject asked for again costs only bytes.
constexpr std::int64_t CHANGE_ALLOWANCE_SECONDS = 300;
const DateTime NEVER{DateTime::UNIX_EPOCH_TICKS};

/// `path` holds the subjects below `subject`, so that a loop in the server's data ends.
void AppendSubtree(const StudySubjectPayload::Ptr& subject, std::vector<StudySubjectPayload::Ptr> path,
                   std::vector<StudySubjectPayload::Ptr>& subtree)
{
    if (std::ranges::find(path, subject) != path.end())
        return;
    path.push_back(subject);
    subtree.push_back(subject);
    for (const auto& parent : subject->Parents())
        AppendSubtree(parent, path, subtree);
}

} // namespace

std::shared_ptr<IStudySubjects> ReadyStudySubjects()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto subjects = general ? general->Subjects() : nullptr;
    return subjects && subjects->IsReady() ? subjects : nullptr;
}

std::shared_ptr<StudySubjectContainer> StudySubjects::Item(int id) const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_subjects).at(id).container;
}

bool StudySubjects::Contains(int id) const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_subjects).contains(id);
}

int StudySubjects::Count() const
{
    return static_cast<int>(Ids().size());
}

std::vector<int> StudySubjects::Ids() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_subjects).Keys();
}

std::vector<StudySubjectPayload::Ptr> StudySubjects::GetSubtree(const StudySubjectPayload::Ptr& leaf) const
{
    std::vector<StudySubjectPayload::Ptr> subtree;
    AppendSubtree(leaf, {}, subtree);
    return subtree;
}

DateTime StudySubjects::MinDate() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_minDateTime);
}

void StudySubjects::SetMinDate(DateTime date)
{
    const std::scoped_lock lock(m_mutex);
    m_minDateTime = std::max(Checked(m_minDateTime), date);
}

void StudySubjects::DoLoad()
{
    // A reading of the cache that has not ended by now would be taken for the server's answer.
    ++m_cacheReading;
    UrlFields query = ServiceContainersQuery(ContainerType::QEL3StudySubject);
    // The service has always been sent the owner twice.
    query.emplace_back(Constants::FIND_PARAM_OWNER_USERNAME, "0");
    // The subjects held are those of a load that ended, as the school had them when that load asked for them (the
    // minimum date): only the subjects changed since are asked for, so that a start with the subjects kept costs one
    // page however many the school has. A date in the school's past says nothing of when they were written, which for
    // a school that wrote them all at once would be asked for again at every start.
    UrlFields since;
    if (const DateTime asked = MinDate(); asked > NEVER && Count() > 0) {
        const DateTime from = DateTime::FromUnixSeconds(asked.ToUnixSeconds() - CHANGE_ALLOWANCE_SECONDS);
        since.emplace_back(Constants::FIND_PARAM_MODIFIED_AFTER, from.ToString(DATE_PATTERN));
    }
    const ServerTimeState& clock = ServerTimeState::Instance();
    m_askedAt = clock.IsServerTimeValid() ? std::optional(clock.Value()) : std::nullopt;
    const HttpRequestPtr request = FirstPageRequest(std::move(query), since);

    Debugger::Log(fmt::format("Load additional subjects: {} current loaded subjects: {}",
                              Helper::PrepareURI(request->GetUri()).ToString(),
                              Join(Ids(), "", [](int id) { return fmt::format("[{}] ", id); })));
    Send(request);
}

void StudySubjects::AddLoadedSubject(const Json& envelope, bool rewrite)
{
    const auto container = Make<StudySubjectContainer>(envelope);
    const int id = container->Payload()->Id();
    if (!rewrite && Contains(id)) {
        // Reading has made the newcomer the subject that links lead to.
        Item(id)->Payload()->UpdateCache();
        return Debugger::AutoLog(Debugging::W_QEL_00004_STUDY_SUBJECT_WITH_SAME_ID_ALREADY_LOADED);
    }
    const std::scoped_lock lock(m_mutex);
    m_subjects.insert_or_assign(id, {container, PackedText(WriteJson(envelope))});
}

void StudySubjects::FinishLoading()
{
    for (const int id : Ids())
        Item(id)->Payload()->Link();
    // Every subject changed before the load asked is now held.
    if (const auto asked = std::exchange(m_askedAt, std::nullopt))
        SetMinDate(*asked);
    SetIsReady(true);
}

StudySubjects::KeptList StudySubjects::ReadKept(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(Checked(m_filesMutex));
    const PartsCache cache(toolSet, CACHE_STEM);
    KeptList kept{.exists = cache.Exists()};
    if (kept.exists) {
        // A subject left out would never be asked for again, unless it changed: without it the list is not current.
        const bool isWhole = cache.ReadParts([&kept](const Json& envelope) {
            auto container = Make<StudySubjectContainer>(envelope);
            const int id = container->Payload()->Id();
            kept.entries.emplace_back(id, Entry{std::move(container), PackedText(WriteJson(envelope))});
        });
        kept.minDate = isWhole ? cache.ReadMinDate().value_or(NEVER) : NEVER;
    }
    return kept;
}

void StudySubjects::TakeKept(KeptList kept)
{
    for (auto& [id, entry] : kept.entries) {
        if (Contains(id)) {
            // Reading has made the newcomer the subject that links lead to.
            Item(id)->Payload()->UpdateCache();
            Debugger::AutoLog(Debugging::W_QEL_00004_STUDY_SUBJECT_WITH_SAME_ID_ALREADY_LOADED);
            continue;
        }
        const std::scoped_lock lock(m_mutex);
        m_subjects.insert_or_assign(id, std::move(entry));
    }
    if (kept.exists)
        SetMinDate(kept.minDate);
    SetIsCacheLoaded(kept.exists);
}

bool StudySubjects::LoadCache(const CachingToolsSet& toolSet)
{
    KeptList kept = ReadKept(toolSet);
    const bool exists = kept.exists;
    TakeKept(std::move(kept));
    return exists;
}

void StudySubjects::LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback)
{
    CheckDisposed();
    const unsigned reading = ++m_cacheReading;
    // A large school keeps thousands of subjects, whose reading would hold the screen for a second.
    const auto read = [this, reading](const CachingToolsSet& tools, const CacheLoadingFinished& onFinished) {
        auto kept = std::make_shared<KeptList>();
        try {
            *kept = ReadKept(tools);
        } catch (const std::exception& error) {
            // A reading that fails still ends, with nothing read.
            LogError(fmt::format("Reading the kept subjects: {}", error.what()));
            *kept = {};
        }
        // The subjects are let go on the main thread: the post is the worker's last hold on them.
        KilnMainThreadDispatcher::Enqueue({this, [this, reading, kept = std::move(kept), onFinished] {
                                               const bool isWanted = reading == m_cacheReading && !IsDisposed();
                                               const bool exists = isWanted && kept->exists;
                                               if (isWanted)
                                                   TakeKept(std::move(*kept));
                                               if (onFinished)
                                                   onFinished({exists});
                                           }});
    };
    BackgroundCachingRunner::Run(toolSet, std::move(callback), {this, read});
}

void StudySubjects::StoreCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock filesLock(m_filesMutex);
    std::unique_lock lock(m_mutex);
    // A store that disposal has overtaken must not replace the cache by an empty list.
    if (m_subjects.empty())
        return;
    std::vector<std::string> sources;
    for (const auto& [id, entry] : m_subjects)
        sources.push_back(entry.source.Text());
    const DateTime minDate = m_minDateTime;
    lock.unlock();

    PartsCache(toolSet, CACHE_STEM).Write(sources, minDate);
}

void StudySubjects::ClearCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(Checked(m_filesMutex));
    PartsCache(toolSet, CACHE_STEM).Clear();
}

void StudySubjects::OnDispose()
{
    ++m_cacheReading;
    SearchItem::OnDispose();
    const std::scoped_lock lock(m_mutex);
    m_subjects.clear();
}

} // namespace orbisk::qel3
