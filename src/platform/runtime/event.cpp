#include "platform/runtime/event.h"

#include <algorithm>

namespace orbisk::detail {
namespace {

// Handlers are destroyed by the caller, after unlocking: what a lambda holds may call back into the event as it dies.
template <class Predicate>
std::vector<DelegateBase> Extract(std::vector<DelegateBase>& handlers, Predicate matches)
{
    std::vector<DelegateBase> extracted;
    std::erase_if(handlers, [&](const DelegateBase& handler) {
        if (!matches(handler))
            return false;
        extracted.push_back(handler);
        return true;
    });
    return extracted;
}

auto SameAs(const DelegateBase& wanted)
{
    return [&wanted](const DelegateBase& handler) { return handler.IsSameAs(wanted); };
}

} // namespace

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::RemoveAll(const Owner* owner)
{
    List removed;
    const std::scoped_lock lock(m_mutex);
    removed = Extract(m_handlers, [owner](const DelegateBase& handler) { return handler.BelongsTo(*owner); });
}

void EventBase::Clear()
{
    Detach();
}

std::size_t EventBase::Count() const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::count_if(m_handlers, [](const DelegateBase& handler) { return bool(handler); });
}

void EventBase::Insert(const DelegateBase& handler, Place place)
{
    if (!handler)
        return;
    List dead;
    const std::scoped_lock lock(m_mutex);
    if (m_handlers.size() >= m_sweepAt) {
        dead = Extract(m_handlers, [](const DelegateBase& held) { return !held; });
        m_sweepAt = std::max<std::size_t>(16, 2 * m_handlers.size());
    }
    if (place == Place::BackIfAbsent && std::ranges::any_of(m_handlers, SameAs(handler)))
        return;
    m_handlers.insert(place == Place::Front ? m_handlers.begin() : m_handlers.end(), handler);
}

void EventBase::Erase(const DelegateBase& handler)
{
    List removed;
    const std::scoped_lock lock(m_mutex);
    const auto found = std::find_if(m_handlers.rbegin(), m_handlers.rend(), SameAs(handler));
    if (found == m_handlers.rend())
        return;
    removed.push_back(*found);
    m_handlers.erase(std::next(found).base());
}

bool EventBase::Has(const DelegateBase& handler) const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_handlers, SameAs(handler));
}

EventBase::List EventBase::Snapshot() const
{
    const std::scoped_lock lock(m_mutex);
    return m_handlers;
}

EventBase::List EventBase::Detach()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_handlers, {});
}

} // namespace orbisk::detail
