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

struct EventBase::State {
    std::mutex mutex;
    List handlers;
    /// The size at which an insert next sweeps out the handlers of dead owners: twice the size after the last sweep,
    /// so that a long list of subscribers costs each insert a constant on average, not a walk of them all.
    std::size_t sweepAt = 16;
};

EventBase::EventBase() = default;

EventBase::~EventBase()
{
    delete m_state.load(std::memory_order_acquire);
}

EventBase::State& EventBase::Get()
{
    if (State* state = Find())
        return *state;
    // Two threads may insert first at once: the one that loses the exchange drops its state and takes the other's.
    auto made = std::make_unique<State>();
    State* expected = nullptr;
    if (m_state.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
        return *made.release();
    return *expected;
}

void EventBase::RemoveAll(const Owner* owner)
{
    State* state = Find();
    if (!state)
        return;
    List removed;
    const std::scoped_lock lock(state->mutex);
    removed = Extract(state->handlers, [owner](const DelegateBase& handler) { return handler.BelongsTo(*owner); });
}

void EventBase::Clear()
{
    Detach();
}

std::size_t EventBase::Count() const
{
    State* state = Find();
    if (!state)
        return 0;
    const std::scoped_lock lock(state->mutex);
    return std::ranges::count_if(state->handlers, [](const DelegateBase& handler) { return bool(handler); });
}

void EventBase::Insert(const DelegateBase& handler, Place place)
{
    if (!handler)
        return;
    State& state = Get();
    List dead;
    const std::scoped_lock lock(state.mutex);
    List& handlers = state.handlers;
    if (handlers.size() >= state.sweepAt) {
        dead = Extract(handlers, [](const DelegateBase& held) { return !held; });
        state.sweepAt = std::max<std::size_t>(16, 2 * handlers.size());
    }
    if (place == Place::BackIfAbsent && std::ranges::any_of(handlers, SameAs(handler)))
        return;
    handlers.insert(place == Place::Front ? handlers.begin() : handlers.end(), handler);
}

void EventBase::Erase(const DelegateBase& handler)
{
    State* state = Find();
    if (!state)
        return;
    List removed;
    const std::scoped_lock lock(state->mutex);
    List& handlers = state->handlers;
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), SameAs(handler));
    if (found == handlers.rend())
        return;
    removed.push_back(*found);
    handlers.erase(std::next(found).base());
}

bool EventBase::Has(const DelegateBase& handler) const
{
    State* state = Find();
    if (!state)
        return false;
    const std::scoped_lock lock(state->mutex);
    return std::ranges::any_of(state->handlers, SameAs(handler));
}

EventBase::List EventBase::Snapshot() const
{
    State* state = Find();
    if (!state)
        return {};
    const std::scoped_lock lock(state->mutex);
    return state->handlers;
}

EventBase::List EventBase::Detach()
{
    State* state = Find();
    if (!state)
        return {};
    const std::scoped_lock lock(state->mutex);
    return std::exchange(state->handlers, {});
}

} // namespace orbisk::detail
