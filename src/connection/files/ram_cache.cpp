#include "connection/files/ram_cache.h"

#include "core/log/debugging.h"
#include "platform/errors.h"

#include <fmt/format.h>

namespace orbisk::qel3 {

FileBytes RamCache::Find(const std::string& uuid) const
{
    const std::scoped_lock lock(m_mutex);
    const auto file = m_files.find(uuid);
    return file == m_files.end() ? nullptr : file->second;
}

bool RamCache::Add(const std::string& uuid, FileBytes bytes, bool forceRewrite)
{
    const std::scoped_lock lock(m_mutex);
    if (std::ssize(*bytes) > m_capacity || (!forceRewrite && m_files.contains(uuid)))
        return false;

    const bool isRewrite = Drop(uuid);
    m_size += std::ssize(*bytes);
    m_files.emplace(uuid, std::move(bytes));
    Squeeze();
    if (!isRewrite)
        m_order.push_back(uuid);
    return true;
}

bool RamCache::Remove(const std::string& uuid)
{
    const std::scoped_lock lock(m_mutex);
    return Drop(uuid);
}

std::int64_t RamCache::Size() const
{
    const std::scoped_lock lock(m_mutex);
    return m_size;
}

std::int64_t RamCache::Capacity() const
{
    const std::scoped_lock lock(m_mutex);
    return m_capacity;
}

void RamCache::SetCapacity(std::int64_t capacity)
{
    if (capacity < 0)
        throw OutOfRangeError(
            fmt::format(Debugging::X_00003_PARAMETER_CAN_NOT_BE_LESS_THAN__0_VALUE__1_PARAM, 0, "capacity"));
    const std::scoped_lock lock(m_mutex);
    m_capacity = capacity;
    Squeeze();
}

bool RamCache::Drop(const std::string& uuid)
{
    const auto file = m_files.extract(uuid);
    if (file)
        m_size -= std::ssize(*file.mapped());
    return !file.empty();
}

void RamCache::Squeeze()
{
    for (; m_size > m_capacity; m_order.pop_front())
        Drop(m_order.front());
}

} // namespace orbisk::qel3
