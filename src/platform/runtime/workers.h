#pragma once

#include "platform/runtime/owner.h"

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace orbisk {

class MainLoop;

/// Refers to a background thread without owning it. Safe on any thread; an empty one counts as ended.
class Worker {
public:
    Worker() = default;

    /// Asks the thread to stop, and returns without waiting for it.
    void RequestStop() const;
    bool IsRunning() const;
    std::thread::id Id() const;

private:
    friend class Workers;
    struct State;
    explicit Worker(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// Owns every background thread, so that nobody else has to join one and none outlives the runtime scope.
class Workers : public Owner {
public:
    using Body = std::function<void(std::stop_token)>;

    static Workers& Instance();

    explicit Workers(MainLoop& loop) : m_loop(loop) {}

    /// Runs `body` on a new thread, and logs what it throws. May be called on any thread.
    /// What `body` captured is released on the main thread. Once the scope is closing, nothing starts.
    Worker Start(std::string name, Body body);

    /// Main thread only.
    void StopAndJoinAll();

private:
    struct Thread {
        Worker worker;
        std::unique_ptr<Body> body;
        std::jthread thread;
    };

    void JoinEnded();

    MainLoop& m_loop;
    std::mutex m_mutex;
    std::vector<Thread> m_threads;
    bool m_closed = false;
};

} // namespace orbisk
