#pragma once

#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>

namespace orbisk::qel3 {

/// What a holder of downloaded bytes has counted in the budget of its kind.
struct KeptShare {
    /// Nothing while it holds no downloaded bytes.
    std::size_t bytes = 0;
    /// Which of the budget's entries is the holder's present one.
    std::uint64_t ticket = 0;
};

/// The holders of downloaded bytes of one kind, oldest first, and how many bytes they hold together. Past `BUDGET`, the
/// one counted first lets go of its bytes, by its `Release(false)`, until the rest fit or only the newest is left; so a
/// list of thousands holds what was shown lately, not every one ever shown.
///
/// A holder comes from `Make`, has a `KeptShare m_kept`, and befriends this class. Holders are counted on the main
/// thread; the last owner of one may let it go on another, so the counts are atomic. Lives in the runtime scope.
template <class T, std::size_t BUDGET>
class KeptBytes {
public:
    /// Counts the holder's bytes, in place of what it had counted.
    static void Add(T& holder, std::size_t bytes)
    {
        Forget(holder);
        Runtime::Get<KeptBytes>().Count(holder, bytes);
    }

    /// Takes the holder's bytes out of the count. Safe while the scope closes, after the budget has gone.
    static void Forget(T& holder)
    {
        KeptShare& share = holder.m_kept;
        if (share.bytes == 0)
            return;
        if (const auto kept = Runtime::Find<KeptBytes>()) {
            kept->m_size -= share.bytes;
            --kept->m_counted;
        }
        share.bytes = 0;
    }

private:
    struct Entry {
        std::weak_ptr<T> holder;
        std::uint64_t ticket = 0;
    };

    void Count(T& holder, std::size_t bytes)
    {
        const std::shared_ptr<T> shared = SharedFrom(&holder);
        if (bytes == 0 || !shared)
            return;
        holder.m_kept = {bytes, ++m_lastTicket};
        m_size += bytes;
        m_entries.push_back({shared, holder.m_kept.ticket});
        ++m_counted;
        while (m_size > BUDGET && m_entries.front().ticket != holder.m_kept.ticket) {
            const Entry oldest = m_entries.front();
            m_entries.pop_front();
            if (const auto held = IsCounted(oldest))
                held->Release(false);
        }
        // Entries of holders that died or were counted again are dropped once they outnumber the counted ones.
        if (m_entries.size() > 2 * m_counted + 64)
            std::erase_if(m_entries, [](const Entry& entry) { return !IsCounted(entry); });
    }

    static std::shared_ptr<T> IsCounted(const Entry& entry)
    {
        auto holder = entry.holder.lock();
        return holder && holder->m_kept.bytes > 0 && holder->m_kept.ticket == entry.ticket ? holder : nullptr;
    }

    std::deque<Entry> m_entries;
    std::atomic<std::size_t> m_size = 0;
    std::atomic<std::size_t> m_counted = 0;
    std::uint64_t m_lastTicket = 0;
};

} // namespace orbisk::qel3
