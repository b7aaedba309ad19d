#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stop_token>

namespace orbisk {

/// Any `std::chrono` duration converts to it: `Wait(250ms)`, `Wait(1.5s)`, `Wait(Seconds(delay))`.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// The one source of time: frames, waits, dates and worker sleeps all read it. Safe on any thread.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// The clock of the open runtime scope.
    static Clock& Instance();

    virtual ~Clock() = default;

    /// Time since the clock was made. Never goes back.
    virtual Seconds Elapsed() const = 0;
    virtual WallTime UtcNow() const = 0;

    /// Blocks the calling worker. Returns false, at once, when it is asked to stop.
    virtual bool Sleep(Seconds duration, std::stop_token stop) = 0;
    /// The same until `Elapsed()` reaches `due`, for a wait that began before the worker did.
    virtual bool SleepUntil(Seconds due, std::stop_token stop) { return Sleep(due - Elapsed(), std::move(stop)); }
};

/// Sleeps on the runtime's clock: `while (Sleep(1s, stop)) Poll();`
bool Sleep(Seconds duration, std::stop_token stop);

class SystemClock final : public Clock {
public:
    Seconds Elapsed() const override;
    WallTime UtcNow() const override;
    bool Sleep(Seconds duration, std::stop_token stop) override;

private:
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start = std::chrono::system_clock::now());

    Seconds Elapsed() const override;
    WallTime UtcNow() const override;
    bool Sleep(Seconds duration, std::stop_token stop) override;
    bool SleepUntil(Seconds due, std::stop_token stop) override;

    /// Moves the time on, and wakes the sleepers whose time has come.
    void Advance(Seconds duration);
    /// Sets the date without any time passing.
    void SetUtcNow(WallTime now);

    /// The workers that have at least `remaining` still to sleep. A sleep counts from its call, so wait for the
    /// sleeper to appear here before advancing past its end.
    int Sleepers(Seconds remaining = {}) const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable_any m_advanced;
    WallTime m_start;
    std::chrono::nanoseconds m_elapsed{};
    std::multiset<std::chrono::nanoseconds> m_wakeTimes;
};

} // namespace orbisk
