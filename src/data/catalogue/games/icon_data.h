#pragma once

#include "connection/files/ram_cache.h"
#include "core/files/kept_bytes.h"
#include "core/loading/data_item.h"
#include "data/economy/versioned_value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace orbisk::qel3 {

/// One picture in three sizes, any of which may be missing. Loading it downloads every size that the set names, SD
/// first, then HD, then XHD; the set is ready once all of them are there, and a size that fails ends the load as
/// failed. The cache fills the pictures without making the set ready; its operations may run on any thread.
///
/// The downloaded icons of all sets hold their bytes together up to `KEPT_BYTES`. Past that, the set downloaded first
/// lets go of all its pictures and is no longer ready, so that whoever wants it next loads it again, from the cache it
/// was read from when that still holds them; a catalogue of thousands of entries then holds the icons of those shown
/// lately, not of every one ever shown. Create it with `Make`.
class IconData : public DataItem<IconData>, public VersionedValue {
public:
    static constexpr std::size_t KEPT_BYTES = 2 * 1024 * 1024;

    IconData() = default;
    ~IconData() override;
    IconData(const IconData&) = delete;
    IconData& operator=(const IconData&) = delete;

    /// The file uuids; empty for a size that does not exist.
    std::string SD() const { return Get(SIZE_SD).uuid; }
    std::string HD() const { return Get(SIZE_HD).uuid; }
    std::string XHD() const { return Get(SIZE_XHD).uuid; }
    void SetSD(std::string uuid) { SetUuid(SIZE_SD, std::move(uuid)); }
    void SetHD(std::string uuid) { SetUuid(SIZE_HD, std::move(uuid)); }
    void SetXHD(std::string uuid) { SetUuid(SIZE_XHD, std::move(uuid)); }

    /// The encoded pictures; null until fetched.
    FileBytes TextureSD() const { return Get(SIZE_SD).texture; }
    FileBytes TextureHD() const { return Get(SIZE_HD).texture; }
    FileBytes TextureXHD() const { return Get(SIZE_XHD).texture; }
    void SetTextureSD(FileBytes bytes) { SetTexture(SIZE_SD, std::move(bytes)); }
    void SetTextureHD(FileBytes bytes) { SetTexture(SIZE_HD, std::move(bytes)); }
    void SetTextureXHD(FileBytes bytes) { SetTexture(SIZE_XHD, std::move(bytes)); }

    /// The MD5 digest of the high-definition picture, in hex, as the pictures' cache names the pictures it holds: found
    /// from the bytes the first time it is asked for while they are held, and kept when the set lets go of them, so
    /// that a picture still cached is shown again without its bytes. Empty until then, and for a size that does not
    /// exist.
    std::string DigestHD();

    using VersionedValue::Deserialize;
    /// Takes an object without "sv" too, as the server writes it.
    void Deserialize(const Json& json) override;

    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;

protected:
    void MapFields(const JsonFields& fields) override;
    void DoLoad() override;

private:
    enum Size { SIZE_SD, SIZE_HD, SIZE_XHD };
    static constexpr std::array SIZES{SIZE_SD, SIZE_HD, SIZE_XHD};

    struct Slot {
        std::string uuid;
        FileBytes texture;
        /// The picture as the cache holds it, read from there or written there last; the catalogue is stored after
        /// every load, and a picture already there is not written again.
        FileBytes cached;
    };
    /// The pictures held, of each size. Made with the first and let go with the last, so that a set of the thousands
    /// never shown costs only its uuids.
    struct Pictures {
        std::array<FileBytes, SIZES.size()> textures;
        std::array<FileBytes, SIZES.size()> cached;

        bool IsEmpty() const;
    };
    /// What outlives the pictures once the set has had some.
    struct Seen {
        std::string digestHD;
        /// Of the cache that the set was read from, if it was.
        std::function<bool(const std::string&)> keptChecker;
        std::function<Bytes(const std::string&)> keptReader;
    };

    Slot Get(Size size) const;
    void SetUuid(Size size, std::string uuid);
    void SetTexture(Size size, FileBytes bytes);
    void SetCached(Size size, FileBytes bytes);
    void DoOnDownloaded(Size size, const FileBytes& bytes);
    void CheckIfLoaded();

    template <class, std::size_t>
    friend class KeptBytes;
    /// Takes the set out of the budget, and lets go of its pictures unless `keep`. Main thread only.
    void Release(bool keep);
    /// Counts the pictures it holds in the budget, on the main thread: at once there, else in a later turn.
    void CountHeld();

    /// Reads a size from the cache it was read from before, for a set that has let go of its pictures; false if the
    /// cache does not hold it.
    bool ReadAgain(Size size);

    /// Under the lock.
    std::string UuidOf(Size size) const;
    void StoreUuid(Size size, const std::string& uuid);
    Pictures& OwnPictures();
    void DropPicturesIfEmpty();
    Seen& OwnSeen();

    mutable std::mutex m_mutex;
    /// The uuids of the sizes one after another, each ending where `m_uuidEnds` says: one block, not three.
    std::string m_uuids;
    std::array<std::uint32_t, SIZES.size()> m_uuidEnds{};
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<Seen> m_seen;
    KeptShare m_kept;
};

} // namespace orbisk::qel3
