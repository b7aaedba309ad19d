#pragma once

#include "platform/runtime/event.h"

#include <memory>
#include <typeinfo>

namespace orbisk {

class Clock;

/// Gives the pages that the allocator holds free, in every thread's heap, back to the system. It costs a walk of tens
/// of milliseconds over the free blocks, so call it when the application has gone still, not every frame. The walk runs
/// on a thread of its own (`FreeMemoryGiver`) and this returns at once; with no runtime open, or one closing, it walks
/// on the calling thread.
void GiveBackFreeMemory();
/// The same walk on the calling thread, done when it returns.
void GiveBackFreeMemoryNow();

/// The scope of all process-wide state: singletons, static events and shared caches are its services.
///
/// `main` opens one, on what becomes the main thread; a test opens its own. Closing it raises `OnClosing`, stops and
/// joins the workers, ends the tasks, drops posted work, and then destroys the services, the newest first.
/// The static members are safe on any thread.
class Runtime {
public:
    /// Runs on the system's clock unless given another.
    explicit Runtime(std::shared_ptr<Clock> clock = nullptr);
    ~Runtime();

    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool IsOpen();
    static bool IsClosing();
    /// Raised while everything still works.
    static Event<>& OnClosing();

    /// The service of type `T`, made by `Make<T>()` on first use. One that cannot be made so must have been provided.
    /// Other threads wait while it is made; its own `AfterConstruction` may already ask for it.
    template <class T>
    static T& Get()
    {
        return *GetShared<T>();
    }

    template <class T>
    static std::shared_ptr<T> GetShared()
    {
        Constructor construct = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            construct = &Construct<T>;
        return std::static_pointer_cast<T>(Obtain(KEY<T>, construct));
    }

    /// The service if it exists; null otherwise, also when no scope is open.
    template <class T>
    static std::shared_ptr<T> Find()
    {
        return std::static_pointer_cast<T>(Lookup(KEY<T>));
    }

    /// Sets the service of type `T`, replacing any other. Name `T`: it is the type that others ask for.
    template <class T>
    static void Provide(std::type_identity_t<std::shared_ptr<T>> service)
    {
        Store(KEY<T>, std::move(service));
    }

    /// Drops the service; the next `Get` makes a new one.
    template <class T>
    static void Reset()
    {
        Store(KEY<T>, nullptr);
    }

private:
    struct State;

    /// Its address identifies the service; the name is for messages.
    struct Key {
        const std::type_info& type;
    };
    template <class T>
    static inline const Key KEY{typeid(T*)};

    struct Constructed {
        std::shared_ptr<void> service;
        std::shared_ptr<Owner> owner;
    };
    using Constructor = Constructed (*)();

    template <class T>
    static Constructed Construct()
    {
        auto service = std::make_shared<T>();
        if constexpr (std::is_base_of_v<Owner, T>)
            return {service, service};
        else
            return {service, nullptr};
    }

    static State& Current();
    static std::shared_ptr<void> Obtain(const Key& key, Constructor construct);
    static std::shared_ptr<void> Lookup(const Key& key);
    static void Store(const Key& key, std::shared_ptr<void> service);

    std::unique_ptr<State> m_state;
};

} // namespace orbisk
