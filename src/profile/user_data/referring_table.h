#pragma once

#include "profile/user_data/named_items.h"

#include <set>
#include <unordered_map>

namespace orbisk::qel3 {

/// A private table whose rows name other containers, of the class `Entry`. It fetches them all at once through their
/// shared cache and is ready when the last has arrived. The first failure ends the load; later arrivals are still kept.
template <class T, class PAYLOAD, const char* KEY, class Entry>
class ReferringTable : public PrivateTable<T, PAYLOAD, KEY> {
protected:
    using EntryPtr = std::shared_ptr<Entry>;

    /// Null unless it has arrived for the current table.
    EntryPtr FindEntry(const std::string& uuid) const
    {
        const auto found = this->Checked(m_entries).find(uuid);
        return found == m_entries.end() ? nullptr : found->second;
    }

    /// One for each row of the held table. Several rows may name the same container.
    virtual std::vector<std::string> EntryUuids() const = 0;
    virtual void OnEntryArrived(const EntryPtr& /*entry*/) {}
    virtual void ForgetEntries() { m_entries.clear(); }

    void DoLoad() override
    {
        // What the last table still waits for must not end the load ahead of the next.
        ++m_tableNumber;
        PrivateTable<T, PAYLOAD, KEY>::DoLoad();
    }

private:
    void DoOnContainerTaken() override
    {
        ForgetEntries();
        const std::vector<std::string> uuids = EntryUuids();
        m_awaited = {uuids.begin(), uuids.end()};
        if (uuids.empty())
            return this->SetIsReady(true);

        const auto isCurrent = [this, table = ++m_tableNumber, load = this->LoadGeneration()] {
            return table == m_tableNumber && load == this->LoadGeneration();
        };
        for (const std::string& uuid : uuids) {
            if (isCurrent())
                Fetch(uuid, isCurrent);
        }
    }

    void Fetch(const std::string& uuid, const auto& isCurrent)
    {
        const auto take = [this, uuid, isCurrent](const EntryPtr& entry) {
            if (isCurrent() && m_awaited.erase(uuid) > 0)
                Take(uuid, entry);
        };
        const auto fail = [this, isCurrent] {
            if (isCurrent())
                this->SetIsReady(false);
        };
        if (const EntryPtr cached = Entry::GetFromCacheOnDownload(uuid, {this, take}, {this, fail}))
            take(cached);
    }

    void Take(const std::string& uuid, const EntryPtr& entry)
    {
        m_entries[uuid] = entry;
        OnEntryArrived(entry);
        if (m_awaited.empty())
            this->SetIsReady(true);
    }

    std::unordered_map<std::string, EntryPtr> m_entries;
    std::set<std::string> m_awaited;
    unsigned m_tableNumber = 0;
};

} // namespace orbisk::qel3
