/*
 * Gathers items from the cache and from the server into one list, both by way of `AddItem`, which
 * keeps the newest version of each. Beside the containers it keeps each envelope's text, from
 * which `StoreCache` writes the files. `m_mutex` guards the list, the texts and the date, and
 * `m_filesMutex` the file operations; where both are needed, `m_filesMutex` is taken first.
 */
#include "data/catalogue/items/items.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "data/catalogue/general/parts_cache.h"

namespace orbisk::qel3 {

namespace {

// Shared by reading, writing and clearing. With another stem, the files already stored would no
// longer be found.
constexpr char CACHE_STEM[] = "items_cache_f13fb5f9eed5408286aaa4694365a9e9";

} // namespace

IItems::ItemPtr Items::Item(const std::string& uuid) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = Checked(m_items).find(uuid);
    return found == m_items.end() ? nullptr : found->second;
}

int Items::Count() const
{
    // `Containers()` takes the lock. Taking it here as well would deadlock, as the mutex is not
    // recursive.
    return static_cast<int>(Containers().size());
}

std::vector<IItems::ItemPtr> Items::Containers() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_items).Values();
}

DateTime Items::MinDate() const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_minDateTime);
}

void Items::SetMinDate(DateTime date)
{
    const std::scoped_lock lock(m_mutex);
    m_minDateTime = std::max(Checked(m_minDateTime), date);
}

void Items::Load()
{
    if (IsReady())
        Debugger::AutoLog(Debugging::W_QEL_00001_ITEMS_ALREADY_LOADED);
    else
        SearchItem::Load();
}

void Items::Load(const Loaded<IItems>& success, const LoadingFailed<IItems>& fail)
{
    if (IsReady())
        Load();
    else
        SearchItem::Load(success, fail);
}

void Items::DoLoad()
{
    Send(FirstPageRequest(ServiceContainersQuery(ContainerType::QEL3Item)));
}

bool Items::HoldsAsNew(const Json& envelope) const
{
    const Json* modified = FindMember(envelope, "last_modified");
    // An envelope without either member is not judged here but goes the full way through
    // `AddItem`.
    if (!modified || !FindMember(envelope, "url"))
        return false;
    const std::string uuid = ContainerEnvelope::GetUUIDFromUrl(Read<std::string>(envelope, "url"));
    const auto date = As<DateTime>(*modified);
    const std::scoped_lock lock(m_mutex);
    const auto held = Checked(m_items).find(uuid);
    // An equal date counts as held: with a version of 10:00 in the list, an envelope of 10:00 is
    // passed over and one of 10:01 is not.
    return held != m_items.end() && held->second->LastModified() >= date;
}

void Items::AddItem(const Json& envelope)
{
    // Every start after the cache was read brings the whole list again, mostly as it is held: such an envelope is
    // passed over before its payload is read or its text written out.
    if (HoldsAsNew(envelope))
        return;
    // Reading the payload and writing the text are the slow steps, so they are done before the
    // lock is taken.
    const auto item = Make<ItemContainer>(envelope);
    const std::string uuid = item->UUID();
    const std::string source = WriteJson(envelope);

    const std::scoped_lock lock(m_mutex);
    if (const auto held = Checked(m_items).find(uuid); held != m_items.end()) {
        // Asked a second time, because the lock was free since `HoldsAsNew` and another thread may
        // have added this version or a newer one.
        if (held->second->LastModified() >= item->LastModified())
            return;
        // Runs under `m_mutex`, so nothing called from this `Dispose` may look up an item here on
        // the same thread.
        held->second->Dispose();
        m_items.erase(held);
    }
    m_items.emplace(uuid, item);
    // A newer version keeps its place in the cache, whose envelopes are a file each.
    m_containersCache.Put(uuid, source, PackedRecords::Replacing::InPlace);
    m_minDateTime = std::max(m_minDateTime, item->LastModified());
}

std::size_t Items::KeptSize() const
{
    const std::scoped_lock lock(m_mutex);
    return m_containersCache.PackedSize();
}

bool Items::LoadCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(Checked(m_filesMutex));
    const PartsCache cache(toolSet, CACHE_STEM);
    const bool exists = cache.Exists();
    if (exists) {
        SetMinDate(cache.ReadMinDate().value_or(DateTime()));
        // Each envelope takes `m_mutex` only briefly, so lookups go on during the read. `AddItem`
        // also keeps the texts again, so a later `StoreCache` writes these items too.
        cache.ReadParts([this](const Json& envelope) { AddItem(envelope); });
    }
    SetIsCacheLoaded(exists);
    return exists;
}

void Items::StoreCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock filesLock(m_filesMutex);
    std::unique_lock lock(m_mutex);
    // The texts and the date are taken under one lock so that they belong together. It is released
    // before the unpacking and the writing, which would otherwise hold up every lookup.
    const PackedRecords::Pieces packed = m_containersCache.Take();
    const DateTime minDate = m_minDateTime;
    lock.unlock();

    std::vector<std::string> sources;
    sources.reserve(packed.Count());
    packed.EachText([&sources](std::string_view source) { sources.emplace_back(source); });

    PartsCache(toolSet, CACHE_STEM).Write(sources, minDate);
}

void Items::ClearCache(const CachingToolsSet& toolSet)
{
    const std::scoped_lock lock(Checked(m_filesMutex));
    PartsCache(toolSet, CACHE_STEM).Clear();
}

void Items::OnDispose()
{
    // The base is disposed without the lock, so what it calls can still use the list.
    SearchItem::OnDispose();
    const std::scoped_lock lock(m_mutex);
    m_items.clear();
}

} // namespace orbisk::qel3
