#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

namespace orbisk {

class Owner;

namespace detail {
struct LifetimeState;
void AdoptOwner(const std::shared_ptr<Owner>& owner);
} // namespace detail

/// Tells whether an `Owner` is still there. Copyable, and safe on any thread.
class Lifetime {
public:
    /// A lifetime that never ends.
    Lifetime() = default;

    bool IsAlive() const;

    /// Null once the owner is gone. An owner that came from `Make` stays alive while the result is held.
    std::shared_ptr<const void> Pin() const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<detail::LifetimeState> state);

    std::shared_ptr<detail::LifetimeState> m_state;
};

/// Base of everything that callbacks are tied to: they are skipped once their owner is gone.
///
/// An owner made by `Make` is kept alive for the length of each callback, on any thread. Any other owner (a member, a
/// local, a scene object) must be destroyed on the thread that runs its callbacks. Interfaces inherit it `virtual`.
class Owner {
public:
    Owner();
    /// A copy is a new owner: the callbacks stay with the source.
    Owner(const Owner&);
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner();

    /// Made on the first call, once even when threads ask at once; an owner never asked keeps no block of its own.
    Lifetime GetLifetime() const;
    /// Whether `lifetime` came from this owner's `GetLifetime`; makes nothing, so it may be asked of any owner.
    bool IsOwnLifetime(const Lifetime& lifetime) const;

    /// Shares the ownership of this object; null unless it came from `Make` and is not being destroyed.
    /// Hold it in a local while raising an event whose handlers may drop the last reference.
    [[nodiscard]] std::shared_ptr<void> KeepAlive() const;

protected:
    /// Runs inside `Make`, when virtual calls and `SharedFrom(this)` work.
    virtual void AfterConstruction() {}

    /// Silences every callback tied to this object, for good, ahead of its destruction.
    void EndLifetime();

private:
    friend void detail::AdoptOwner(const std::shared_ptr<Owner>& owner);

    /// The state's address, with two flags (adopted by `Make`, ended) in its low bits: one word changed by
    /// compare-exchange alone.
    mutable std::atomic<std::uintptr_t> m_lifetime = 0;
    /// Written once, by `Make`, before the adopted flag is set; read only after it is seen.
    std::weak_ptr<Owner> m_self;
};

/// The shared pointer of an object that came from `Make`; null for any other.
template <std::derived_from<Owner> T>
std::shared_ptr<T> SharedFrom(T* object)
{
    std::shared_ptr<void> holder = object->KeepAlive();
    return holder ? std::shared_ptr<T>(std::move(holder), object) : nullptr;
}

/// Creates a shared object in two steps: the constructor, then `AfterConstruction()`.
///
/// Arguments that fit no constructor go to `InitializeFrom(args...)` of a default-constructed object. That is how a
/// base class offers "read me from JSON" to all derived classes, with their overrides in effect.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args)
{
    if constexpr (!std::is_constructible_v<T, Args...> &&
                  requires(T & object) { object.InitializeFrom(std::forward<Args>(args)...); }) {
        auto object = Make<T>();
        object->InitializeFrom(std::forward<Args>(args)...);
        return object;
    } else {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Owner, T>)
            detail::AdoptOwner(object);
        return object;
    }
}

} // namespace orbisk
