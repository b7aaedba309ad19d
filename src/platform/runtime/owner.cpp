#include "platform/runtime/owner.h"

#include <atomic>

namespace orbisk {

struct detail::LifetimeState {
    std::atomic<bool> ended = false;
    /// Set once `object` is written: a constructor may already have handed the lifetime to another thread.
    std::atomic<bool> shared = false;
    std::weak_ptr<Owner> object;
};

void detail::AdoptOwner(const std::shared_ptr<Owner>& owner)
{
    owner->m_lifetime->object = owner;
    owner->m_lifetime->shared = true;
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

Owner::Owner() : m_lifetime(std::make_shared<detail::LifetimeState>()) {}

Owner::Owner(const Owner&) : Owner() {}

Owner::~Owner()
{
    EndLifetime();
}

Lifetime Owner::GetLifetime() const
{
    return Lifetime(m_lifetime);
}

std::shared_ptr<void> Owner::KeepAlive() const
{
    return m_lifetime->shared ? m_lifetime->object.lock() : nullptr;
}

void Owner::EndLifetime()
{
    m_lifetime->ended = true;
}

} // namespace orbisk
