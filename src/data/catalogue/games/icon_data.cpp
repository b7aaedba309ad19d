/*
 * Moves one icon's pictures between the downloader, a cache and a shared memory budget. `DoLoad`
 * takes each named size from the cache read before or asks the downloader, and `CheckIfLoaded`
 * ends the load once no named size is outstanding. Pictures that arrive are counted through
 * `CountHeld`, and `Release` gives them up again. The mutex guards the uuids, the pictures and
 * what is remembered of the cache; it is not held while a cache callback or a download runs.
 */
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
    // The budget was handed this set by reference, so it has to forget the set before the members
    // go.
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
        m_pictures = nullptr;
    }
    // Done outside the lock: the mutex is not recursive, and whatever reacts to the flag may call
    // a getter that locks it.
    if (!IsDisposed() && IsReady() && !IsLoading())
        SetIsReady(false);
}

void IconData::CountHeld()
{
    // A worker only queues the call. The sum is taken when the main thread runs it, so it reflects
    // what is held then.
    if (!KilnMainThreadDispatcher::IsMainThread())
        return KilnMainThreadDispatcher::Enqueue({this, &IconData::CountHeld});
    std::size_t bytes = 0;
    {
        const std::scoped_lock lock(m_mutex);
        // Only the textures are summed. The cached pointers mostly share the same bytes, so an
        // icon of 30,000 bytes just read from the cache counts as 30,000, not 60,000.
        if (m_pictures) {
            for (const FileBytes& texture : m_pictures->textures)
                bytes += texture ? texture->size() : 0;
        }
    }
    KeptIcons::Add(*this, bytes);
}

bool IconData::ReadAgain(Size size)
{
    // The callbacks are copied under the lock but called without it, because storing what they
    // return locks the mutex again.
    std::function<bool(const std::string&)> checker;
    std::function<Bytes(const std::string&)> reader;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_seen) {
            checker = m_seen->keptChecker;
            reader = m_seen->keptReader;
        }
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
        // Reached only when the reading succeeded; otherwise the result stays false and `DoLoad`
        // turns to the downloader.
        isRead = true;
    });
    return isRead;
}

std::string IconData::DigestHD()
{
    const std::scoped_lock lock(m_mutex);
    // The digest is computed once, then kept until the HD uuid changes or other HD bytes arrive.
    // With neither bytes nor an earlier digest the answer is empty, and no `Seen` is made for it.
    const FileBytes texture = m_pictures ? m_pictures->textures[SIZE_HD] : nullptr;
    if ((!m_seen || m_seen->digestHD.empty()) && texture && !UuidOf(SIZE_HD).empty())
        OwnSeen().digestHD = ToHex(Md5(ByteView(*texture)));
    return m_seen ? m_seen->digestHD : std::string();
}

bool IconData::Pictures::IsEmpty() const
{
    const auto isNull = [](const FileBytes& bytes) { return bytes == nullptr; };
    return std::ranges::all_of(textures, isNull) && std::ranges::all_of(cached, isNull);
}

std::string IconData::UuidOf(Size size) const
{
    // Each uuid runs from the end of the one before it. With SD "ab", HD "cde" and no XHD, the
    // string is "abcde" and the ends are 2, 5 and 5: HD starts at 2 with length 3, and XHD comes
    // out empty.
    const std::uint32_t begin = size == SIZE_SD ? 0 : m_uuidEnds[size - 1];
    return m_uuids.substr(begin, m_uuidEnds[size] - begin);
}

void IconData::StoreUuid(Size size, const std::string& uuid)
{
    // All sizes are read out before anything is joined, since a new length shifts every later end.
    // Changing SD from "ab" to "abcd" in front of "cde" moves the ends from 2, 5, 5 to 4, 7, 7.
    std::array<std::string, SIZES.size()> uuids;
    for (const Size each : SIZES)
        uuids[each] = each == size ? uuid : UuidOf(each);
    std::string joined;
    joined.reserve(uuids[SIZE_SD].size() + uuids[SIZE_HD].size() + uuids[SIZE_XHD].size());
    for (const Size each : SIZES) {
        joined += uuids[each];
        m_uuidEnds[each] = static_cast<std::uint32_t>(joined.size());
    }
    m_uuids = std::move(joined);
}

// The reference holds only while the lock does, since another thread may drop the pictures
// afterwards.
IconData::Pictures& IconData::OwnPictures()
{
    if (!m_pictures)
        m_pictures = std::make_unique<Pictures>();
    return *m_pictures;
}

void IconData::DropPicturesIfEmpty()
{
    if (m_pictures && m_pictures->IsEmpty())
        m_pictures = nullptr;
}

IconData::Seen& IconData::OwnSeen()
{
    if (!m_seen)
        m_seen = std::make_unique<Seen>();
    return *m_seen;
}

IconData::Slot IconData::Get(Size size) const
{
    // One lock covers the uuid and both pointers, so they belong together. The slot shares
    // ownership of the bytes, which stay alive for the caller even if the set lets go of them.
    const std::scoped_lock lock(m_mutex);
    CheckDisposed();
    Slot slot{.uuid = UuidOf(size)};
    if (m_pictures) {
        slot.texture = m_pictures->textures[size];
        slot.cached = m_pictures->cached[size];
    }
    return slot;
}

void IconData::SetUuid(Size size, std::string uuid)
{
    const std::scoped_lock lock(m_mutex);
    CheckDisposed();
    // The cache holds a picture under its uuid.
    if (UuidOf(size) != uuid) {
        // Reached only for a different uuid; setting the same one again keeps the cached mark and
        // the digest.
        if (m_pictures) {
            m_pictures->cached[size] = nullptr;
            DropPicturesIfEmpty();
        }
        if (size == SIZE_HD && m_seen)
            m_seen->digestHD.clear();
    }
    StoreUuid(size, uuid);
}

void IconData::SetTexture(Size size, FileBytes bytes)
{
    const std::scoped_lock lock(m_mutex);
    FileBytes& texture = OwnPictures().textures[size];
    // Other bytes are digested anew when asked for; none keep the digest of those let go.
    if (bytes && bytes != texture && size == SIZE_HD && m_seen)
        m_seen->digestHD.clear();
    texture = std::move(bytes);
    // Storing null may have made the holder for nothing, or emptied it; either way it goes here.
    DropPicturesIfEmpty();
}

void IconData::SetCached(Size size, FileBytes bytes)
{
    const std::scoped_lock lock(m_mutex);
    OwnPictures().cached[size] = std::move(bytes);
    DropPicturesIfEmpty();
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
    std::array<std::string, SIZES.size()> uuids;
    for (const Size size : SIZES)
        uuids[size] = UuidOf(size);
    fields.Optional("hd", uuids[SIZE_HD]);
    fields.Optional("xhd", uuids[SIZE_XHD]);
    fields.Optional("sd", uuids[SIZE_SD]);
    // The fields work on copies, which are stored back only when there is a source to read from.
    if (fields.Source()) {
        for (const Size size : SIZES)
            StoreUuid(size, uuids[size]);
    }
}

void IconData::DoLoad()
{
    // Download callbacks can come after this run is over, so they compare the generation captured
    // here and do nothing once another load has begun.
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
    // Sizes read from the cache are counted once, together; a downloaded one is counted in
    // `DoOnDownloaded`.
    if (isAnyRead)
        CountHeld();
    // Needed when nothing had to be downloaded, because no uuid is set or the cache held every
    // size: no callback would then end the load.
    if (isCurrent())
        CheckIfLoaded();
}

void IconData::DoOnDownloaded(Size size, const FileBytes& bytes)
{
    SetTexture(size, bytes);
    if (bytes) {
        // Counted before the load can end, because `Release` spares the pictures of a set that is
        // still loading.
        CountHeld();
        CheckIfLoaded();
    } else {
        // Null bytes stand for a failed download. A size that arrives later cannot make the set
        // ready, as `CheckIfLoaded` acts only during a load.
        SetIsReady(false);
    }
}

void IconData::CheckIfLoaded()
{
    // A size without a uuid counts as there: with SD and HD named and XHD empty, two pictures
    // complete the set.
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
            // Copies are kept because `toolSet` is only borrowed for this call.
            OwnSeen().keptChecker = toolSet.checker;
            OwnSeen().keptReader = toolSet.readerBin;
        }
        CountHeld();
    }
    // One size found is enough for this flag; the sizes still missing are left to a load.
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
            // Pointers are compared, not contents. `LoadCache`, `ReadAgain` and the write below
            // put one pointer in both places, so a match means the cache has this very picture.
            if (m_pictures && m_pictures->textures[size] && m_pictures->textures[size] == m_pictures->cached[size])
                continue;
            slot.uuid = UuidOf(size);
            if (m_pictures)
                slot.texture = m_pictures->textures[size];
        }
        const auto key = CacheKey(slot.uuid);
        if (key && slot.texture && !slot.texture->empty()) {
            Trace(size == SIZE_SD, "Write SD icon with key " + *key);
            toolSet.writerBin(*key, *slot.texture);
            // Marked only after the writer has returned, so that a write that throws is tried
            // again at the next store.
            SetCached(size, slot.texture);
        } else {
            Trace(size == SIZE_SD, "SD icon is not loaded yet with key " + slot.uuid + ".png");
        }
    }
}

void IconData::ClearCache(const CachingToolsSet& toolSet)
{
    for (const Size size : SIZES) {
        // The mark goes first, so that the next store writes the picture again instead of skipping
        // it.
        SetCached(size, nullptr);
        if (const auto key = CacheKey(Get(size).uuid); key && toolSet.checker(*key))
            toolSet.cleaner(*key);
    }
}

} // namespace orbisk::qel3
