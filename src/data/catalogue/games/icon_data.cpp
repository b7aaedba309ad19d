#include "data/catalogue/games/icon_data.h"

#include "connection/files/files_downloader.h"
#include "core/files/kept_bytes.h"
#include "core/service/constants.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/crypto/crypto.h"
#include "platform/log.h"
#include "platform/storage/files.h"

#include <algorithm>

namespace orbisk::qel3 {

namespace {

/// Nothing for a size that does not exist, and for a uuid that would lead out of the cache's folder.
std::optional<std::string> CacheKey(const std::string& uuid)
{
    return IsSafeFileName(uuid) ? std::optional(uuid + ".png") : std::nullopt;
}

void Trace(bool isWanted, const std::string& line)
{
    if (Constants::QEL_DEBUG_CONSOLE && isWanted)
        LogInfo(line);
}

} // namespace

using KeptIcons = KeptBytes<IconData, IconData::KEPT_BYTES>;

IconData::~IconData()
{
    KeptIcons::Forget(*this);
}

void IconData::Release(bool keep)
{
    KeptIcons::Forget(*this);
    // A set still loading keeps what has come, and is counted again as its next size comes.
    if (keep || IsLoading())
        return;
    {
        // What the cache was given goes too, being mostly the same bytes; a picture downloaded again is written again.
        const std::scoped_lock lock(m_mutex);
        for (Slot& slot : m_slots) {
            slot.texture = nullptr;
            slot.cached = nullptr;
        }
    }
    if (!IsDisposed() && IsReady() && !IsLoading())
        SetIsReady(false);
}

void IconData::CountHeld()
{
    if (!KilnMainThreadDispatcher::IsMainThread())
        return KilnMainThreadDispatcher::Enqueue({this, &IconData::CountHeld});
    std::size_t bytes = 0;
    {
        const std::scoped_lock lock(m_mutex);
        for (const Slot& slot : m_slots)
            bytes += slot.texture ? slot.texture->size() : 0;
    }
    KeptIcons::Add(*this, bytes);
}

bool IconData::ReadAgain(Size size)
{
    std::function<bool(const std::string&)> checker;
    std::function<Bytes(const std::string&)> reader;
    {
        const std::scoped_lock lock(m_mutex);
        checker = m_keptChecker;
        reader = m_keptReader;
    }
    const auto key = CacheKey(Get(size).uuid);
    if (!key || !checker || !reader)
        return false;
    bool isRead = false;
    Guarded("Reading an icon from the cache again", [&] {
        if (!checker(*key))
            return;
        const auto bytes = std::make_shared<const Bytes>(reader(*key));
        SetTexture(size, bytes);
        SetCached(size, bytes);
        isRead = true;
    });
    return isRead;
}

std::string IconData::DigestHD()
{
    const std::scoped_lock lock(m_mutex);
    Slot& slot = m_slots[SIZE_HD];
    if (slot.digest.empty() && slot.texture && !slot.uuid.empty())
        slot.digest = ToHex(Md5(ByteView(*slot.texture)));
    return slot.digest;
}

IconData::Slot IconData::Get(Size size) const
{
    const std::scoped_lock lock(m_mutex);
    return Checked(m_slots)[size];
}

void IconData::SetUuid(Size size, std::string uuid)
{
    const std::scoped_lock lock(m_mutex);
    Slot& slot = Checked(m_slots)[size];
    // The cache holds a picture under its uuid.
    if (slot.uuid != uuid) {
        slot.cached = nullptr;
        slot.digest.clear();
    }
    slot.uuid = std::move(uuid);
}

void IconData::SetTexture(Size size, FileBytes bytes)
{
    const std::scoped_lock lock(m_mutex);
    Slot& slot = m_slots[size];
    // Other bytes are digested anew when asked for; none keep the digest of those let go.
    if (bytes && bytes != slot.texture)
        slot.digest.clear();
    slot.texture = std::move(bytes);
}

void IconData::SetCached(Size size, FileBytes bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_slots[size].cached = std::move(bytes);
}

void IconData::Deserialize(const Json& json)
{
    if (HasKey(json, SERIALIZER_VERSION_KEY))
        VersionedValue::Deserialize(json);
    else
        DeserializeVersion(json, 0);
}

void IconData::MapFields(const JsonFields& fields)
{
    const std::scoped_lock lock(m_mutex);
    fields.Optional("hd", m_slots[SIZE_HD].uuid);
    fields.Optional("xhd", m_slots[SIZE_XHD].uuid);
    fields.Optional("sd", m_slots[SIZE_SD].uuid);
}

void IconData::DoLoad()
{
    const unsigned generation = LoadGeneration();
    const auto isCurrent = [this, generation] { return generation == LoadGeneration(); };

    bool isAnyRead = false;
    for (const Size size : SIZES) {
        // A download may end inside the call, and the whole load with it.
        const Slot slot = isCurrent() && IsLoading() ? Get(size) : Slot();
        if (slot.uuid.empty())
            continue;
        // A set let go past the budget takes its pictures from the cache again where it can.
        if (!slot.texture && ReadAgain(size)) {
            isAnyRead = true;
            continue;
        }
        const auto onDownloaded = [this, size, isCurrent](const std::string&, const FileBytes& bytes) {
            if (isCurrent())
                DoOnDownloaded(size, bytes);
        };
        FilesDownloader::Instance().DownloadOrGetFromCache(slot.uuid, {this, onDownloaded});
    }
    if (isAnyRead)
        CountHeld();
    if (isCurrent())
        CheckIfLoaded();
}

void IconData::DoOnDownloaded(Size size, const FileBytes& bytes)
{
    SetTexture(size, bytes);
    if (bytes) {
        CountHeld();
        CheckIfLoaded();
    } else {
        SetIsReady(false);
    }
}

void IconData::CheckIfLoaded()
{
    const auto isThere = [this](Size size) {
        const Slot slot = Get(size);
        return slot.uuid.empty() || slot.texture;
    };
    if (IsLoading() && std::ranges::all_of(SIZES, isThere))
        SetIsReady(true);
}

bool IconData::LoadCache(const CachingToolsSet& toolSet)
{
    bool isAnyFound = false;
    for (const Size size : SIZES) {
        const std::string uuid = Get(size).uuid;
        const auto key = CacheKey(uuid);
        if (!key)
            continue;
        if (!toolSet.checker(*key)) {
            Trace(size == SIZE_SD, "Error load SD texture from cache " + *key);
            continue;
        }
        const auto bytes = std::make_shared<const Bytes>(toolSet.readerBin(*key));
        SetTexture(size, bytes);
        SetCached(size, bytes);
        FilesDownloader::Instance().AddToRamCache(uuid, bytes, true);
        Trace(size == SIZE_SD, "Success load SD texture from cache");
        isAnyFound = true;
    }
    // Read at a start for every entry of the catalogue, they count in the budget as downloaded ones do; one let go
    // is read again from here.
    if (isAnyFound) {
        {
            const std::scoped_lock lock(m_mutex);
            m_keptChecker = toolSet.checker;
            m_keptReader = toolSet.readerBin;
        }
        CountHeld();
    }
    SetIsCacheLoaded(isAnyFound);
    return isAnyFound;
}

void IconData::StoreCache(const CachingToolsSet& toolSet)
{
    for (const Size size : SIZES) {
        Slot slot;
        {
            // The catalogue is stored after every load, and its pictures are mostly in the cache already.
            const std::scoped_lock lock(m_mutex);
            if (m_slots[size].texture && m_slots[size].texture == m_slots[size].cached)
                continue;
            slot = m_slots[size];
        }
        const auto key = CacheKey(slot.uuid);
        if (key && slot.texture && !slot.texture->empty()) {
            Trace(size == SIZE_SD, "Write SD icon with key " + *key);
            toolSet.writerBin(*key, *slot.texture);
            SetCached(size, slot.texture);
        } else {
            Trace(size == SIZE_SD, "SD icon is not loaded yet with key " + slot.uuid + ".png");
        }
    }
}

void IconData::ClearCache(const CachingToolsSet& toolSet)
{
    for (const Size size : SIZES) {
        SetCached(size, nullptr);
        if (const auto key = CacheKey(Get(size).uuid); key && toolSet.checker(*key))
            toolSet.cleaner(*key);
    }
}

} // namespace orbisk::qel3
