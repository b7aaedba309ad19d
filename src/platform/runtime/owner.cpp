#include "platform/runtime/owner.h"

namespace orbisk {
namespace {

constexpr std::uintptr_t ADOPTED = 1;
constexpr std::uintptr_t ENDED = 2;
constexpr std::uintptr_t FLAGS = ADOPTED | ENDED;

} // namespace

struct detail::LifetimeState {
    std::atomic<bool> ended = false;
    /// Set once `object` is written: a constructor may already have handed the lifetime to another thread.
    std::atomic<bool> shared = false;
    std::weak_ptr<Owner> object;
    /// The owner's own hold on this state, let go when the owner is destroyed.
    std::shared_ptr<LifetimeState> self;
};

namespace {

detail::LifetimeState* StateOf(std::uintptr_t word)
{
    return reinterpret_cast<detail::LifetimeState*>(word & ~FLAGS);
}

} // namespace

void detail::AdoptOwner(const std::shared_ptr<Owner>& owner)
{
    owner->m_self = owner;
    const std::uintptr_t word = owner->m_lifetime.fetch_or(ADOPTED, std::memory_order_acq_rel);
    if (LifetimeState* state = StateOf(word)) {
        state->object = owner;
        state->shared.store(true, std::memory_order_release);
    }
    owner->AfterConstruction();
}

Lifetime::Lifetime(std::shared_ptr<detail::LifetimeState> state) : m_state(std::move(state)) {}

bool Lifetime::IsAlive() const
{
    return !m_state || !(m_state->ended || (m_state->shared && m_state->object.expired()));
}

std::shared_ptr<const void> Lifetime::Pin() const
{
    if (m_state && m_state->ended)
        return nullptr;
    if (m_state && m_state->shared)
        return m_state->object.lock();
    // Nothing to hold: any pointer that is not null says "alive".
    return {std::shared_ptr<const void>(), this};
}

Owner::Owner() = default;

Owner::Owner(const Owner&) : Owner() {}

Owner::~Owner()
{
    EndLifetime();
    if (detail::LifetimeState* state = StateOf(m_lifetime.load(std::memory_order_acquire)))
        state->self.reset();
}

Lifetime Owner::GetLifetime() const
{
    std::uintptr_t word = m_lifetime.load(std::memory_order_acquire);
    if (detail::LifetimeState* state = StateOf(word))
        return Lifetime(state->self);
    auto fresh = std::make_shared<detail::LifetimeState>();
    fresh->self = fresh;
    for (;;) {
        fresh->ended.store((word & ENDED) != 0, std::memory_order_relaxed);
        if ((word & ADOPTED) && !fresh->shared.load(std::memory_order_relaxed)) {
            fresh->object = m_self;
            fresh->shared.store(true, std::memory_order_relaxed);
        }
        const auto published = reinterpret_cast<std::uintptr_t>(fresh.get()) | (word & FLAGS);
        if (m_lifetime.compare_exchange_weak(word, published, std::memory_order_acq_rel, std::memory_order_acquire))
            return Lifetime(std::move(fresh));
        // Another thread made the state first, or `Make` or `EndLifetime` changed a flag: look again.
        if (detail::LifetimeState* state = StateOf(word)) {
            fresh->self.reset();
            return Lifetime(state->self);
        }
    }
}

bool Owner::IsOwnLifetime(const Lifetime& lifetime) const
{
    // A lifetime holds its state, so no other owner's state can take that address while the question is asked.
    const detail::LifetimeState* state = StateOf(m_lifetime.load(std::memory_order_acquire));
    return state && lifetime.m_state.get() == state;
}

std::shared_ptr<void> Owner::KeepAlive() const
{
    return (m_lifetime.load(std::memory_order_acquire) & ADOPTED) ? m_self.lock() : nullptr;
}

void Owner::EndLifetime()
{
    const std::uintptr_t word = m_lifetime.fetch_or(ENDED, std::memory_order_acq_rel);
    if (detail::LifetimeState* state = StateOf(word))
        state->ended = true;
}

} // namespace orbisk
