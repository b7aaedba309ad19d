/*
 * Fetches a server's list of curriculums with one request, then loads the tree of each distinct
 * active entry. A server's answer and a cached text both pass through TakeSource, which fills the
 * default entry and the list and keeps the raw text that StoreCache writes later. One recursive
 * lock guards these three; lookups copy the shared pointers under it and go on without it.
 */
#include "data/catalogue/curriculum/curriculums.h"

#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/catalogue/general/search_item.h"
#include "platform/http/http_request.h"
#include "platform/log.h"

namespace orbisk::qel3 {

namespace {

// Storing, loading and clearing share this key; under a changed one, lists stored before are no
// longer found.
constexpr char CACHE_KEY[] = "curriculums_6c342fb68cfe449898b70c6510e22161.txt";

template <class Key>
ICurriculums::EntryPtr FindOrDefault(const ICurriculums& list, std::string_view wanted, Key key)
{
    // Content returns a copy made under the lock, so the search itself runs unlocked, and the
    // shared pointer returned outlives that copy. An empty list ends at the default entry too.
    const auto content = list.Content();
    const auto found = std::ranges::find(content, wanted, key);
    return found == content.end() ? list.Default() : *found;
}

} // namespace

ICurriculums::EntryPtr ICurriculums::Item(std::string_view techName) const
{
    return FindOrDefault(*this, techName, &SingleCurriculumData::TechName);
}

ICurriculums::EntryPtr ICurriculums::GetCurriculumByUUID(std::string_view uuid) const
{
    return FindOrDefault(*this, uuid, &SingleCurriculumData::UUID);
}

Curriculums::Curriculums() : m_default(Make<SingleCurriculumData>()) {}

ICurriculums::EntryPtr Curriculums::Default() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_default);
}

void Curriculums::SetDefault(EntryPtr entry)
{
    const std::scoped_lock lock(m_mutex);
    Checked(m_default) = std::move(entry);
}

std::vector<ICurriculums::EntryPtr> Curriculums::Content() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_content);
}

void Curriculums::SetContent(std::vector<EntryPtr> content)
{
    const std::scoped_lock lock(m_mutex);
    Checked(m_content) = std::move(content);
}

// The entry's own name is tested first, so `entry` must not be null. With default "a" and list
// "b", "c", SetItem("b", entry named "a") replaces the default and leaves "b" alone; SetItem("x",
// entry named "y") changes nothing.
void Curriculums::SetItem(std::string_view techName, EntryPtr entry)
{
    const std::scoped_lock lock(m_mutex);
    const auto named = std::ranges::find(Checked(m_content), techName, &SingleCurriculumData::TechName);
    if (entry->TechName() == m_default->TechName())
        m_default = std::move(entry);
    else if (named != m_content.end())
        *named = std::move(entry);
}

std::vector<ICurriculums::EntryPtr> Curriculums::AllEntries() const
{
    // Held across both reads, so that the default and the list come from the same state; Content
    // takes it a second time.
    const std::scoped_lock lock(m_mutex);
    std::vector<EntryPtr> entries = Content();
    entries.insert(entries.begin(), m_default);
    return entries;
}

float Curriculums::Progress01() const
{
    float progress = Default()->Progress01();
    if (!m_singleCurriculumMode) {
        // Each step halves what came before, so later entries weigh more: a default at 1 and two
        // entries at 0 give 0.5, then 0.25.
        for (const EntryPtr& entry : Content())
            progress = (progress + entry->Progress01()) / 2;
    }
    return progress;
}

std::vector<std::shared_ptr<ICurriculumNode>> Curriculums::Children() const
{
    std::vector<std::shared_ptr<ICurriculumNode>> children;
    for (const EntryPtr& entry : Content()) {
        if (const auto curriculum = entry->Curriculum())
            children.push_back(curriculum->Payload());
    }
    return children;
}

void Curriculums::MapFields(const JsonFields& fields)
{
    const std::scoped_lock lock(m_mutex);
    fields.Required("default", m_default);
    fields.Required("content", m_content);
}

void Curriculums::DoLoad()
{
    Send(ContainerRequests::Find({{Constants::FIND_PARAM_OWNER_USERNAME, Constants::SPECIAL_USERNAME},
                                  {Constants::FIND_PARAM_CONTAINER_NAME, Constants::CONTAINER_CURRICULUMS}}),
         SendMode{.authorized = false});
}

void Curriculums::DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);
    TakeSource(response->Text());

    if (!Default()->IsActive()) {
        LogWarning("The server has no active default curriculum");
        return SetIsReady(false);
    }
    std::vector<EntryPtr> entries = AllEntries();
    // An inactive entry throws when it is asked to load, so none may reach LoadAll.
    std::erase_if(entries, [](const EntryPtr& entry) { return !entry->IsActive(); });
    std::vector<EntryPtr> distinct;
    // Compares pointers, not names, and so relies on ShareRepeatedEntries having run. Default D
    // with list D, A, A arrives as D, D, A, A and leaves as D, A.
    std::ranges::copy_if(entries, std::back_inserter(distinct),
                         [&](const EntryPtr& entry) { return std::ranges::find(distinct, entry) == distinct.end(); });
    entries = std::move(distinct);
    LoadAll(entries, [](const EntryPtr& entry) { return entry; });
}

void Curriculums::TakeSource(std::string source)
{
    // Parsing needs no member, so it is done before the lock is taken.
    const auto found = As<JsonArray>(ParseJson(source));
    if (found.empty())
        throw KeyNotFoundError("The server has no list of curriculums");

    const std::scoped_lock lock(m_mutex);
    Deserialize(Member(Member(found.front(), "payload"), "value"));
    ShareRepeatedEntries();
    // Set last: a text that fails to read is not kept, and LoadCache still sees the list as not
    // received.
    m_source = std::move(source);
}

void Curriculums::ShareRepeatedEntries()
{
    // The list names the default curriculum among the others too; one entry object is one download of its tree.
    const auto same = [](const EntryPtr& one, const EntryPtr& other) {
        return one->UUID() == other->UUID() && one->TechName() == other->TechName() &&
               one->IsActive() == other->IsActive();
    };
    // With default D, a list D2, A1, B, A2 whose like letters name the same curriculum becomes D,
    // A1, B, A1.
    for (auto entry = m_content.begin(); entry != m_content.end(); ++entry) {
        if (same(*entry, m_default)) {
            *entry = m_default;
            continue;
        }
        const auto earlier =
            std::find_if(m_content.begin(), entry, [&](const EntryPtr& each) { return same(*entry, each); });
        if (earlier != entry)
            *entry = *earlier;
    }
}

bool Curriculums::LoadCache(const CachingToolsSet& toolSet)
{
    {
        // The lock covers only the reading of the list and is released before the entries read
        // their larger trees.
        const std::scoped_lock lock(m_mutex);
        if (!Checked(m_source).empty() || !toolSet.checker(CACHE_KEY) ||
            !ReadOrSkip(CACHE_KEY, [&] { TakeSource(toolSet.reader(CACHE_KEY)); }))
            return false;
    }
    for (const EntryPtr& entry : AllEntries())
        entry->LoadCache(toolSet);
    // Tells that the list was read; an entry without a usable cache does not change the result.
    return true;
}

void Curriculums::StoreCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(m_mutex);
    if (m_source.empty())
        return;
    toolSet.writer(CACHE_KEY, m_source);
    for (const EntryPtr& entry : AllEntries())
        entry->StoreCache(toolSet);
}

void Curriculums::ClearCache(const CachingToolsSet& toolSet)
{
    if (toolSet.checker(CACHE_KEY))
        toolSet.cleaner(CACHE_KEY);
    // Reaches only the entries held now. The texts in memory stay, so a later StoreCache writes
    // them again.
    for (const EntryPtr& entry : AllEntries())
        entry->ClearCache(toolSet);
}

} // namespace orbisk::qel3
