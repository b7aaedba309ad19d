#pragma once

#include "platform/crypto/bytes.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace orbisk::qel3 {

/// The content of a file, shared by all who use it; null if there is none.
using FileBytes = std::shared_ptr<const Bytes>;

/// Files by uuid, up to a number of bytes. The one that entered first leaves first. Safe on any thread.
class RamCache {
public:
    FileBytes Find(const std::string& uuid) const;
    /// False for a file larger than the capacity, and for one that is there already unless `forceRewrite`.
    bool Add(const std::string& uuid, FileBytes bytes, bool forceRewrite);
    /// The uuid keeps its place in the order, should it be added again.
    bool Remove(const std::string& uuid);

    std::int64_t Size() const;
    std::int64_t Capacity() const;
    /// Evicts at once. Throws OutOfRangeError if it is negative.
    void SetCapacity(std::int64_t capacity);

private:
    bool Drop(const std::string& uuid);
    void Squeeze();

    mutable std::mutex m_mutex;
    std::map<std::string, FileBytes> m_files;
    std::deque<std::string> m_order;
    std::int64_t m_size = 0;
    std::int64_t m_capacity = 10 * 1024 * 1024;
};

} // namespace orbisk::qel3
