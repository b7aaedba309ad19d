/*
 * Runs background threads and joins them from the main thread. Each thread shares a `State` with
 * its handles; when its body ends, it clears `running` and posts `JoinEnded` to the main loop,
 * which joins it and frees the body. `StopAndJoinAll` closes the list for good and waits for the
 * rest.
 */
#include "platform/runtime/workers.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <pthread.h>

namespace orbisk {
namespace {

constexpr std::size_t LONGEST_THREAD_NAME = 15;

} // namespace

struct Worker::State {
    std::stop_source stop;
    std::thread::id id;
    std::atomic<bool> running = true;
};

void Worker::RequestStop() const
{
    if (m_state)
        m_state->stop.request_stop();
}

bool Worker::IsRunning() const
{
    return m_state && m_state->running;
}

std::thread::id Worker::Id() const
{
    return m_state ? m_state->id : std::thread::id();
}

Workers& Workers::Instance()
{
    return Runtime::Get<Workers>();
}

Worker Workers::Start(std::string name, Body body)
{
    // On the heap, because the thread keeps a reference to the body while its entry moves between
    // vectors.
    auto held = std::make_unique<Body>(std::move(body));
    const auto state = std::make_shared<Worker::State>();

    // Held until the entry is stored, so that `JoinEnded` cannot look for a thread that is not
    // listed yet.
    const std::scoped_lock lock(m_mutex);
    if (m_closed)
        return {};
    std::jthread thread([this, state, name = std::move(name), &run = *held] {
        // Linux refuses a name of more than 15 bytes outright, so a longer one is cut.
        pthread_setname_np(pthread_self(), name.substr(0, LONGEST_THREAD_NAME).c_str());
        Guarded(name, [&] { run(state->stop.get_token()); });
        // Must come before the post: `JoinEnded` keeps whatever still counts as running.
        state->running = false;
        m_loop.Post({this, &Workers::JoinEnded});
    });
    state->id = thread.get_id();
    m_threads.push_back({Worker(state), std::move(held), std::move(thread)});
    return Worker(state);
}

void Workers::StopAndJoinAll()
{
    // Joined outside the lock, since a worker that is finishing may itself call `Start`.
    std::vector<Thread> threads;
    {
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
        threads.swap(m_threads);
    }
    // All are asked before the first join, so that they wind down side by side.
    for (const Thread& entry : threads)
        entry.worker.RequestStop();
    for (Thread& entry : threads)
        entry.thread.join();
}

void Workers::JoinEnded()
{
    // Declared before the lock, so that the threads are joined after it is released.
    std::vector<Thread> ended;
    const std::scoped_lock lock(m_mutex);
    for (Thread& entry : std::exchange(m_threads, {}))
        (entry.worker.IsRunning() ? m_threads : ended).push_back(std::move(entry));
}

} // namespace orbisk
