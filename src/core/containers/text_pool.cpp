/*
 * Shares equal texts through a map of weak pointers, so the map keeps no shared copy alive. Find
 * looks up, refills and now and then sweeps the map under one lock.
 */
#include "core/containers/text_pool.h"

#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

std::shared_ptr<const std::string> TextPool::Share(std::string_view text)
{
    if (text.empty())
        return nullptr;
    if (!Runtime::IsOpen() || Runtime::IsClosing())
        return std::make_shared<const std::string>(text);
    return Runtime::Get<TextPool>().Find(text);
}

std::shared_ptr<const std::string> TextPool::Find(std::string_view text)
{
    const std::scoped_lock lock(m_mutex);
    auto found = m_texts.find(text);
    if (found != m_texts.end()) {
        // An entry whose copy was let go is still in the map; it is kept and refilled below.
        if (auto held = found->second.lock())
            return held;
    } else {
        found = m_texts.emplace(std::string(text), std::weak_ptr<const std::string>()).first;
    }
    auto shared = std::make_shared<const std::string>(text);
    found->second = shared;
    if (m_texts.size() >= m_forgetAt)
        ForgetLetGo();
    return shared;
}

std::size_t TextPool::Size() const
{
    const std::scoped_lock lock(m_mutex);
    return m_texts.size();
}

// The caller holds m_mutex, which one thread cannot lock twice. With 50 texts still held, the next
// sweep waits for 100 entries; with 10, for 64.
void TextPool::ForgetLetGo()
{
    std::erase_if(m_texts, [](const auto& entry) { return entry.second.expired(); });
    // Twice what is held now, so that forgetting costs a constant share of the texts added.
    m_forgetAt = std::max<std::size_t>(64, 2 * m_texts.size());
}

} // namespace orbisk::qel3
