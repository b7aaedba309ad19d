#include "platform/runtime/event.h"

#include <algorithm>
#include <memory>

namespace orbisk::detail {
namespace {

constexpr std::uintptr_t LOCKED = 1;
constexpr std::uintptr_t WAITED_ON = 2;
constexpr std::uintptr_t FLAGS = LOCKED | WAITED_ON;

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
    List handlers;
    /// The size at which an insert next sweeps out the handlers of dead owners: twice the size after the last sweep,
    /// so that a long list of subscribers costs each insert a constant on average, not a walk of them all.
    std::size_t sweepAt = 16;
};

/// Holds the event's lock for a scope. The list may be made or emptied meanwhile: an empty one is freed on unlocking.
class EventBase::Locked {
public:
    explicit Locked(const EventBase& event) : m_event(event)
    {
        std::uintptr_t word = m_event.m_word.load(std::memory_order_relaxed);
        for (;;) {
            if (!(word & LOCKED)) {
                if (m_event.m_word.compare_exchange_weak(word, word | LOCKED, std::memory_order_acquire,
                                                         std::memory_order_relaxed))
                    break;
                continue;
            }
            // Say that somebody waits, so that the holder wakes us; then sleep until the word changes.
            if (!(word & WAITED_ON) &&
                !m_event.m_word.compare_exchange_weak(word, word | WAITED_ON, std::memory_order_relaxed))
                continue;
            m_event.m_word.wait(word | WAITED_ON, std::memory_order_relaxed);
            word = m_event.m_word.load(std::memory_order_relaxed);
        }
        m_state.reset(reinterpret_cast<State*>(word & ~FLAGS));
    }

    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    ~Locked()
    {
        if (m_state && m_state->handlers.empty())
            m_state.reset();
        const std::uintptr_t word =
            m_event.m_word.exchange(reinterpret_cast<std::uintptr_t>(m_state.release()), std::memory_order_release);
        if (word & WAITED_ON)
            m_event.m_word.notify_all();
    }

    /// Null while the event has no list.
    State* Find() const { return m_state.get(); }
    State& Get()
    {
        if (!m_state)
            m_state = std::make_unique<State>();
        return *m_state;
    }
    /// The handlers, or an empty list to read.
    const List& Handlers() const { return m_state ? m_state->handlers : EMPTY; }

private:
    static inline const List EMPTY;

    const EventBase& m_event;
    std::unique_ptr<State> m_state;
};

EventBase::EventBase() = default;

EventBase::~EventBase()
{
    delete reinterpret_cast<State*>(m_word.load(std::memory_order_acquire) & ~FLAGS);
}

void EventBase::RemoveAll(const Owner* owner)
{
    if (!MayHaveList())
        return;
    List removed;
    const Locked locked(*this);
    if (State* state = locked.Find())
        removed = Extract(state->handlers, [owner](const DelegateBase& handler) { return handler.BelongsTo(*owner); });
}

void EventBase::Clear()
{
    Detach();
}

std::size_t EventBase::Count() const
{
    if (!MayHaveList())
        return 0;
    const Locked locked(*this);
    return std::ranges::count_if(locked.Handlers(), [](const DelegateBase& handler) { return bool(handler); });
}

void EventBase::Insert(const DelegateBase& handler, Place place)
{
    if (!handler)
        return;
    List dead;
    Locked locked(*this);
    State& state = locked.Get();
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
    if (!MayHaveList())
        return;
    List removed;
    const Locked locked(*this);
    State* state = locked.Find();
    if (!state)
        return;
    List& handlers = state->handlers;
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), SameAs(handler));
    if (found == handlers.rend())
        return;
    removed.push_back(*found);
    handlers.erase(std::next(found).base());
}

bool EventBase::Has(const DelegateBase& handler) const
{
    if (!MayHaveList())
        return false;
    const Locked locked(*this);
    return std::ranges::any_of(locked.Handlers(), SameAs(handler));
}

EventBase::List EventBase::Snapshot() const
{
    if (!MayHaveList())
        return {};
    const Locked locked(*this);
    return locked.Handlers();
}

EventBase::List EventBase::Detach()
{
    if (!MayHaveList())
        return {};
    const Locked locked(*this);
    State* state = locked.Find();
    return state ? std::exchange(state->handlers, {}) : List{};
}

} // namespace orbisk::detail
