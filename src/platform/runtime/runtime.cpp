#include "platform/runtime/runtime.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/workers.h"

#include <algorithm>
#include <atomic>
#include <boost/core/demangle.hpp>
#include <malloc.h>
#include <unordered_map>

namespace orbisk {

struct Runtime::State {
    struct Slot {
        std::shared_ptr<void> service;
        /// Set while the service is being made.
        std::thread::id maker;
        /// Counted when a service is complete, so that it outranks the services that it used on the way.
        std::uint64_t age = 0;
    };

    /// The one mutable global of the program.
    static inline std::atomic<State*> open = nullptr;

    std::mutex mutex;
    std::condition_variable made;
    std::unordered_map<const Key*, Slot> slots;
    std::uint64_t nextAge = 0;
    std::atomic<bool> closing = false;
    Event<> onClosing;

    /// The slot of `key`, or null, once no other thread is making its service.
    Slot* AwaitSlot(std::unique_lock<std::mutex>& lock, const Key& key)
    {
        for (;; made.wait(lock)) {
            const auto found = slots.find(&key);
            if (found == slots.end())
                return nullptr;
            if (const auto maker = found->second.maker;
                maker == std::thread::id() || maker == std::this_thread::get_id())
                return &found->second;
        }
    }

    /// Returns what the slot held, so that it is destroyed outside the lock.
    std::shared_ptr<void> Replace(const Key& key, std::shared_ptr<void> service)
    {
        const std::scoped_lock lock(mutex);
        auto previous = std::move(slots[&key].service);
        if (service)
            slots[&key] = {std::move(service), {}, nextAge++};
        else
            slots.erase(&key);
        made.notify_all();
        return previous;
    }

    std::shared_ptr<void> TakeNewest()
    {
        const std::scoped_lock lock(mutex);
        const auto newest = std::ranges::max_element(slots, {}, [](const auto& entry) { return entry.second.age; });
        return newest == slots.end() ? nullptr : std::move(slots.extract(newest).mapped().service);
    }
};

namespace {

/// A parsed document is tens of thousands of small blocks (keys, texts) between larger ones (object tables). With the
/// allocator's fast bins, freeing such a document makes it sweep and merge the small blocks over and over, and that
/// sweep grows with the heap: a page ten times the size took fourteen times as long to read and drop. Without fast
/// bins a freed block is merged at once, and the per-thread caches still serve small blocks that are taken again soon.
///
/// Blocks from 128 KB on (documents, pictures, the renderer's buffers) are mapped on their own and go back to the
/// system when freed. Left to itself the allocator raises that limit to the largest block freed so far, and from then
/// on such blocks come from the heap, where the holes they leave between longer-lived ones are never given back: over
/// fifty rounds of signing in and out that kept the process growing by some megabytes a round.
///
/// This is done while the program is loaded, before `main` and before any thread: changing the allocator's limits
/// while other threads allocate in their own arenas corrupts the heap now and then.
bool TuneAllocator()
{
    constexpr int OWN_MAPPING_FROM = 128 * 1024;
    return mallopt(M_MXFAST, 0) && mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
}

[[maybe_unused]] const bool allocatorTuned = TuneAllocator();

} // namespace

Runtime::Runtime(std::shared_ptr<Clock> clock) : m_state(std::make_unique<State>())
{
    if (State* none = nullptr; !State::open.compare_exchange_strong(none, m_state.get()))
        throw InvalidOperationError("A runtime scope is open already");

    if (!clock)
        clock = std::make_shared<SystemClock>();
    const auto loop = std::make_shared<MainLoop>(*clock);
    Provide<Clock>(clock);
    Provide<MainLoop>(loop);
    Provide<Workers>(Make<Workers>(*loop));
}

Runtime::~Runtime()
{
    for (const auto& handler : m_state->onClosing.TakeHandlers())
        Guarded("Closing the runtime", handler);
    m_state->closing = true;
    Workers::Instance().StopAndJoinAll();
    MainLoop::Instance().Shutdown();
    while (m_state->TakeNewest()) {
    }
    State::open = nullptr;
}

bool Runtime::IsOpen()
{
    return State::open != nullptr;
}

bool Runtime::IsClosing()
{
    const State* state = State::open;
    return state && state->closing;
}

Event<>& Runtime::OnClosing()
{
    return Current().onClosing;
}

Runtime::State& Runtime::Current()
{
    State* state = State::open;
    if (!state)
        throw InvalidOperationError("No runtime scope is open");
    return *state;
}

std::shared_ptr<void> Runtime::Obtain(const Key& key, Constructor construct)
{
    State& state = Current();
    std::unique_lock lock(state.mutex);
    const State::Slot* slot = state.AwaitSlot(lock, key);
    if (slot && slot->service)
        return slot->service;
    if (slot || !construct) {
        throw InvalidOperationError(boost::core::demangle(key.type.name()) +
                                    (slot ? " is asked for by its own constructor" : " has not been provided"));
    }
    state.slots[&key].maker = std::this_thread::get_id();
    lock.unlock();

    try {
        const Constructed made = construct();
        lock.lock();
        state.slots[&key].service = made.service;
        lock.unlock();
        if (made.owner)
            detail::AdoptOwner(made.owner);
        state.Replace(key, made.service);
        return made.service;
    } catch (...) {
        state.Replace(key, nullptr);
        throw;
    }
}

std::shared_ptr<void> Runtime::Lookup(const Key& key)
{
    State* state = State::open;
    if (!state)
        return nullptr;
    std::unique_lock lock(state->mutex);
    const State::Slot* slot = state->AwaitSlot(lock, key);
    return slot ? slot->service : nullptr;
}

void Runtime::Store(const Key& key, std::shared_ptr<void> service)
{
    Current().Replace(key, std::move(service));
}

} // namespace orbisk
