/*
 * Loads the tree of one curriculum by its uuid and keeps the answer's text for the cache. Read
 * builds the tree without touching the entry, either at once or on a worker, and HandOver then
 * stores it on the main thread and ends the load. The cache path goes through Read and Take as
 * well, but does not end a load. The lock guards the tree and its text.
 */
#include "data/catalogue/curriculum/single_curriculum_data.h"

#include "core/log/debugging.h"
#include "core/service/container_requests.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/catalogue/general/search_item.h"
#include "platform/http/http_request.h"
#include "platform/runtime/workers.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

namespace {

/// A small school's curriculum reads in under a millisecond, less than a worker's start and the turn that waits for
/// its hand-over; a large one's, of megabytes, takes a third of a second.
constexpr std::size_t READ_IN_PLACE_BELOW = 64 * 1024;

} // namespace

std::shared_ptr<CurriculumContainer> SingleCurriculumData::Curriculum() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_curriculum);
}

// The first tree is taken unchecked. Once one is held, null or a tree whose technical name differs
// from the entry's is refused.
void SingleCurriculumData::Replace(std::shared_ptr<CurriculumContainer> value)
{
    if (m_curriculum && (!value || value->Payload()->TechName() != TechName()))
        throw ArgumentError(Format(Debugging::E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM, "value"));
    Checked(m_curriculum) = std::move(value);
}

// Only the fields in MapFields pass through the JSON, so neither the tree nor its text is carried
// over.
std::shared_ptr<SingleCurriculumData> SingleCurriculumData::Copy() const
{
    return Make<SingleCurriculumData>(Serialize());
}

void SingleCurriculumData::MapFields(const JsonFields& fields)
{
    fields.Required("tech_name", m_techName);
    fields.Required("uuid", m_uuid);
    fields.Required("active", m_isActive);
}

void SingleCurriculumData::DoLoad()
{
    if (!m_isActive)
        throw NotImplementedError("An inactive curriculum is never loaded");
    Send(ContainerRequests::Get(m_uuid));
}

void SingleCurriculumData::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);
    // A text of 65,535 bytes is read here, and one of 65,536 goes to a worker.
    if (response->Text().size() < READ_IN_PLACE_BELOW) {
        Reading reading = Read(response->Text());
        return HandOver(reading, LoadGeneration());
    }
    // Shared by the worker, which fills it, and the callback, which empties it. The load's number
    // is taken now, so that HandOver can tell whether another load has begun since.
    const auto reading = std::make_shared<Reading>();
    const Callback<> done{this, [this, reading, load = LoadGeneration()] { HandOver(*reading, load); }};
    // A closing runtime starts no thread, and would run no post either: nobody is left to wait for the load.
    Workers::Instance().Start("curriculum", [reading, done, source = response->Text()](std::stop_token) {
        *reading = Read(source);
        // Posted only after the result is complete, so the main thread never sees a half-filled
        // one.
        KilnMainThreadDispatcher::Enqueue(done);
    });
}

SingleCurriculumData::Reading SingleCurriculumData::Read(std::string_view source)
{
    Reading reading;
    try {
        reading.curriculum = Make<CurriculumContainer>(source);
        reading.source = PackedText(source);
    } catch (...) {
        // Kept rather than thrown, so that a failure on the worker reaches the main thread.
        // Callers must look at the error before they use the tree.
        reading.error = std::current_exception();
    }
    return reading;
}

void SingleCurriculumData::HandOver(Reading& reading, unsigned load)
{
    if (IsDisposed() || load != LoadGeneration() || !IsLoading())
        return;
    try {
        if (reading.error)
            std::rethrow_exception(reading.error);
        // Lives only inside the try block, so the lock is free before either SetIsReady runs. The
        // mutex is not recursive: whoever called Curriculum() from there would otherwise block on
        // it.
        const std::scoped_lock lock(m_mutex);
        Take(std::move(reading));
    } catch (...) {
        // As an answer that cannot be read does: the load fails, and the error is logged.
        SetIsReady(false);
        throw;
    }
    SetIsReady(true);
}

void SingleCurriculumData::TakeSource(std::string_view source)
{
    Reading reading = Read(source);
    if (reading.error)
        std::rethrow_exception(reading.error);
    Take(std::move(reading));
}

void SingleCurriculumData::Take(Reading reading)
{
    // Reads the member directly, since Curriculum() would take the lock that the caller already
    // holds. A tree with an equal date does not replace the held one, so its users keep the same
    // object.
    if (!m_curriculum || m_curriculum->LastModified() < reading.curriculum->LastModified())
        Replace(std::move(reading.curriculum));
    m_source = std::move(reading.source);
}

std::optional<std::string> SingleCurriculumData::CacheKey() const
{
    if (!IsSafeFileName(UUID()))
        return std::nullopt;
    return fmt::format("curriculum_67de53f84bf2455994b06af5e3a92d44_{}.txt", m_uuid);
}

bool SingleCurriculumData::LoadCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(m_mutex);
    const auto key = CacheKey();
    // The order matters: the key is used only once it is known to exist, and storage is asked only
    // while no text is held.
    return key && m_source.IsEmpty() && toolSet.checker(*key) &&
           ReadOrSkip(*key, [&] { TakeSource(toolSet.reader(*key)); });
}

void SingleCurriculumData::StoreCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(m_mutex);
    if (const auto key = CacheKey(); key && !m_source.IsEmpty())
        toolSet.writer(*key, m_source.Text());
}

void SingleCurriculumData::ClearCache(const CachingToolsSet& toolSet)
{
    if (const auto key = CacheKey(); key && toolSet.checker(*key))
        toolSet.cleaner(*key);
}

} // namespace orbisk::qel3
