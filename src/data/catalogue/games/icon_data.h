#pragma once

#include "connection/files/ram_cache.h"
#include "core/loading/data_item.h"
#include "data/economy/versioned_value.h"

#include <array>
#include <mutex>
#include <optional>

namespace orbisk::qel3 {

/// One picture in three sizes, any of which may be missing. Loading it downloads the one size that the hub's cells
/// show: SD, or the next larger one when there is no SD. The set is ready once that picture is there; the other sizes
/// stay as the cache left them, and every reader takes the size it prefers or else the one there is.
/// The cache fills the pictures without making the set ready; its operations may run on any thread.
class IconData : public DataItem<IconData>, public VersionedValue {
public:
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

    Slot Get(Size size) const;
    /// The size a load fetches; none when the set names no picture at all.
    std::optional<Size> ShownSize() const;
    void SetUuid(Size size, std::string uuid);
    void SetTexture(Size size, FileBytes bytes);
    void SetCached(Size size, FileBytes bytes);
    void DoOnDownloaded(Size size, const FileBytes& bytes);
    void CheckIfLoaded();

    mutable std::mutex m_mutex;
    std::array<Slot, SIZES.size()> m_slots;
};

} // namespace orbisk::qel3
