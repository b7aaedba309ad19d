#pragma once

#include "platform/runtime/callback.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace orbisk {
namespace detail {

/// The list behind an event, kept apart so that it is compiled once.
///
/// The list is made by the first insert and freed when the last handler leaves: most events of the payloads that are
/// kept by the thousand have no handler for most of their life, and an empty one then costs a word. The lock lives in
/// that word, beside the list's address, so that the list can go while other threads wait to use it.
class EventBase {
public:
    /// Removes every handler of `owner`, lambdas included.
    void RemoveAll(const Owner* owner);
    void Clear();

    /// The number of handlers whose owner is alive.
    std::size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    using List = std::vector<DelegateBase>;
    enum class Place { Back, Front, BackIfAbsent };

    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Insert(const DelegateBase& handler, Place place);
    void Erase(const DelegateBase& handler);
    bool Has(const DelegateBase& handler) const;
    List Snapshot() const;
    List Detach();

private:
    struct State;
    class Locked;

    /// Whether there may be a list, without locking: an event that has none answers at once.
    bool MayHaveList() const { return m_word.load(std::memory_order_acquire) != 0; }

    /// The list's address, with two flags (locked, waited on) in its low bits.
    mutable std::atomic<std::uintptr_t> m_word = 0;
};

} // namespace detail

/// An ordered list of handlers, each tied to its owner's lifetime.
///
///     item->OnLoaded.Add(this, &BalanceBar::Refresh);
///     item->OnLoaded.Remove(this, &BalanceBar::Refresh);
///
/// A raise walks a snapshot, on the raising thread: a handler may add and remove handlers, or destroy the event, and
/// the change counts from the next raise. An exception ends the raise. Every member is safe on any thread.
template <class... Args>
class Event : public detail::EventBase {
public:
    using Handler = Callback<Args...>;

    /// A handler that is added twice runs twice. An empty one is ignored.
    void Add(const Handler& handler) { Insert(handler, Place::Back); }
    template <class Object, class Function>
    void Add(Object* owner, Function function)
    {
        Add(Handler(owner, std::move(function)));
    }

    /// Adds the handler unless it is there already.
    void AddUnique(const Handler& handler) { Insert(handler, Place::BackIfAbsent); }
    template <class Object, class Class, class Method>
    void AddUnique(Object* owner, Method Class::*method)
    {
        AddUnique(Handler(owner, method));
    }

    void AddFirst(const Handler& handler) { Insert(handler, Place::Front); }

    /// Removes the last occurrence, if there is one.
    void Remove(const Handler& handler) { Erase(handler); }
    template <class Object, class Class, class Method>
    void Remove(Object* owner, Method Class::*method)
    {
        Remove(Handler(owner, method));
    }

    bool Contains(const Handler& handler) const { return Has(handler); }

    void Raise(Args... args) const { Call(Snapshot(), args...); }

    /// Empties the list and then calls what it held, so that what the handlers add waits for the next raise.
    void RaiseAndClear(Args... args) { Call(Detach(), args...); }

    /// The handlers as they are now, for a caller that runs them its own way.
    std::vector<Handler> Handlers() const { return Typed(Snapshot()); }
    std::vector<Handler> TakeHandlers() { return Typed(Detach()); }

private:
    static void Call(const List& handlers, Args&... args)
    {
        for (const auto& handler : handlers)
            Handler{handler}(args...);
    }

    static std::vector<Handler> Typed(const List& handlers)
    {
        std::vector<Handler> typed;
        for (const auto& handler : handlers)
            typed.push_back(Handler(handler));
        return typed;
    }
};

} // namespace orbisk
