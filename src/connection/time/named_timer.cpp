/*
 * Delays one main-thread call by letting a named worker sleep until the due time and then queue
 * it. Every stop raises the generation number, so a call that was queued earlier sees a different
 * number and drops itself.
 */
#include "connection/time/named_timer.h"

#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"

namespace orbisk::qel3 {

NamedTimer::~NamedTimer()
{
    m_sleeper.RequestStop();
}

void NamedTimer::Start(Seconds delay, Callback<> onElapsed)
{
    Stop();
    // Copies the number after `Stop` has raised it, so only a later `Start` or `Stop` makes this
    // call stale.
    const Callback<> fire{this, [this, onElapsed, generation = m_generation] {
                              if (generation != m_generation)
                                  return;
                              // Cleared before the callback, which may start the timer again.
                              m_isRunning = false;
                              onElapsed();
                          }};
    // The delay counts from this call, however long the thread takes to start.
    const auto sleep = [fire, due = Clock::Instance().Elapsed() + delay](std::stop_token stop) {
        if (Clock::Instance().SleepUntil(due, stop))
            KilnMainThreadDispatcher::Enqueue(fire);
    };

    ThreadsManager& threads = ThreadsManager::Instance();
    threads.Abort(m_threadName);
    m_sleeper = threads.Start(sleep, m_threadName).value_or(Worker());
    m_isRunning = true;
}

void NamedTimer::Stop()
{
    ++m_generation;
    if (std::exchange(m_isRunning, false))
        ThreadsManager::Instance().Abort(m_sleeper);
}

} // namespace orbisk::qel3
