#pragma once

#include "core/containers/json_container.h"
#include "data/catalogue/general/search_item.h"
#include "data/economy/items/item_payload.h"
#include "data/economy/packed_records.h"
#include "platform/collections/ordered_map.h"

#include <mutex>

namespace orbisk::qel3 {

using ItemContainer = JsonContainer<ItemPayload>;

/// Everything that a user can own.
class IItems : public virtual IDownloadable<IItems>, public virtual ICachable {
public:
    using ItemPtr = std::shared_ptr<ItemContainer>;

    /// Null for an unknown uuid.
    virtual ItemPtr Item(const std::string& uuid) const = 0;
    virtual int Count() const = 0;
    virtual std::vector<ItemPtr> Containers() const = 0;
    /// When the most recently changed item was changed.
    virtual DateTime MinDate() const = 0;
};

/// The server's items. They accumulate: a container gives way only to a newer version of itself, which disposes it.
/// The cache fills the list without making it ready; its operations may run on any thread.
class Items : public SearchItem<IItems>, public virtual IItems {
public:
    explicit Items(DateTime minDate = DateTime(DateTime::UNIX_EPOCH_TICKS)) : m_minDateTime(minDate) {}

    ItemPtr Item(const std::string& uuid) const override;
    int Count() const override;
    std::vector<ItemPtr> Containers() const override;
    DateTime MinDate() const override;
    /// An earlier date is ignored.
    void SetMinDate(DateTime date);

    /// Once the list is ready, these only warn, and call nothing back.
    void Load() override;
    void Load(const Loaded<IItems>& success, const LoadingFailed<IItems>& fail) override;

    void AddItem(const Json& envelope);

    /// What the envelopes kept for the cache hold, in bytes.
    std::size_t KeptSize() const;

    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;

protected:
    void DoLoad() override;
    void AddResult(const Json& envelope) override { AddItem(envelope); }
    void OnDispose() override;

private:
    /// Whether the list holds the envelope's container in its version or a newer one.
    bool HoldsAsNew(const Json& envelope) const;

    /// Held across file operations, and taken before `m_mutex`, so that a lookup never waits for the disk.
    std::mutex m_filesMutex;
    mutable std::mutex m_mutex;
    DateTime m_minDateTime;
    /// A newer version moves to the end of the first, and keeps its place in the second.
    OrderedMap<std::string, ItemPtr> m_items;
    /// Each envelope as it came, as compact text packed with the others for the cache: a parsed copy beside the
    /// container read from it would hold several times the memory, and one packed by itself twice what this does.
    PackedRecords m_containersCache;
};

} // namespace orbisk::qel3
