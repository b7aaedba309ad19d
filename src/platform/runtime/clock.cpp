/*
 * Implements a clock that follows the system and one that moves by hand. In ManualClock, sleepers
 * record their wake times and wait on m_advanced, and Advance moves the time and wakes them to
 * check it; m_mutex guards all of that state.
 */
#include "platform/runtime/clock.h"

#include "platform/runtime/runtime.h"

#include <algorithm>

namespace orbisk {
namespace {

// Deadlines are counted in nanoseconds, which overflow after some three centuries.
std::chrono::nanoseconds Bounded(Seconds duration)
{
    // Negative durations become zero.
    return std::chrono::round<std::chrono::nanoseconds>(std::clamp<Seconds>(duration, 0s, std::chrono::years(100)));
}

} // namespace

Clock& Clock::Instance()
{
    return Runtime::Get<Clock>();
}

bool Sleep(Seconds duration, std::stop_token stop)
{
    return Clock::Instance().Sleep(duration, std::move(stop));
}

Seconds SystemClock::Elapsed() const
{
    return std::chrono::steady_clock::now() - m_start;
}

Clock::WallTime SystemClock::UtcNow() const
{
    return std::chrono::system_clock::now();
}

bool SystemClock::Sleep(Seconds duration, std::stop_token stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nothing notifies this condition and its predicate stays false, so only the timeout or a stop
    // request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, Bounded(duration), [] { return false; });
    return !stop.stop_requested();
}

ManualClock::ManualClock(WallTime start) : m_start(start) {}

Seconds ManualClock::Elapsed() const
{
    const std::scoped_lock lock(m_mutex);
    return m_elapsed;
}

Clock::WallTime ManualClock::UtcNow() const
{
    const std::scoped_lock lock(m_mutex);
    return m_start + m_elapsed;
}

bool ManualClock::Sleep(Seconds duration, std::stop_token stop)
{
    return SleepUntil(Elapsed() + duration, std::move(stop));
}

bool ManualClock::SleepUntil(Seconds due, std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    // Sleepers with equal wake times each need an entry of their own, hence a multiset. The
    // iterator stays valid while others insert and erase.
    const auto wakeTime = m_wakeTimes.insert(Bounded(due));
    m_advanced.wait(lock, stop, [&] { return m_elapsed >= *wakeTime; });
    m_wakeTimes.erase(wakeTime);
    return !stop.stop_requested();
}

void ManualClock::Advance(Seconds duration)
{
    const std::scoped_lock lock(m_mutex);
    m_elapsed += Bounded(duration);
    m_advanced.notify_all();
}

void ManualClock::SetUtcNow(WallTime now)
{
    const std::scoped_lock lock(m_mutex);
    // UtcNow adds m_elapsed again: with 10 s elapsed, setting 12:00:00 stores 11:59:50.
    m_start = now - m_elapsed;
}

int ManualClock::Sleepers(Seconds remaining) const
{
    const std::scoped_lock lock(m_mutex);
    // The minimum of 1 ns leaves out sleepers that are due but have not yet erased their entry. At
    // 5 s, with wake times 5, 7 and 9 s, a remaining time of 0 counts two and 3 s counts one.
    const auto earliest = m_elapsed + std::max(Bounded(remaining), 1ns);
    return static_cast<int>(std::distance(m_wakeTimes.lower_bound(earliest), m_wakeTimes.end()));
}

} // namespace orbisk
