#pragma once

#include "platform/runtime/clock.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace orbisk {

class Fiber;

/// What a task can wait for. Every wait suspends, even one that is over already.
struct TaskWait {
    enum class Kind { GameTime, UnscaledTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    Seconds duration{};
};

inline TaskWait NextFrame()
{
    return {};
}

inline TaskWait EndOfFrame()
{
    return {TaskWait::Kind::EndOfFrame};
}

/// Waits in game time, which stands still while the time scale is 0.
inline TaskWait Wait(Seconds duration)
{
    return {TaskWait::Kind::GameTime, duration};
}

inline TaskWait WaitUnscaled(Seconds duration)
{
    return {TaskWait::Kind::UnscaledTime, duration};
}

/// Refers to a started task without owning it. An empty handle counts as ended.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;

    /// Ends the task at its current wait. A task that stops itself runs on to its next one.
    void Stop();

private:
    friend class TaskHost;
    explicit TaskHandle(std::weak_ptr<Fiber> fiber) : m_fiber(std::move(fiber)) {}

    std::weak_ptr<Fiber> m_fiber;
};

/// A coroutine that runs on the main thread, spread over frames. It does nothing until a `TaskHost` starts it.
///
///     Task Toast::ShowFor(Seconds duration)
///     {
///         Show();
///         co_await Wait(duration);
///         Hide();
///     }
///
/// It can `co_await` a `TaskWait`; another `Task`, which runs as part of this one and stops with it; or the
/// `TaskHandle` of a task that was started separately. To wait for a condition: `while (!done) co_await NextFrame();`
/// Take arguments by value, and never write a task as a capturing lambda.
class [[nodiscard]] Task {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

private:
    friend class Fiber;
    explicit Task(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

class Task::promise_type {
public:
    /// Rethrows what the awaited child threw.
    struct Resumption : std::suspend_always {
        promise_type& promise;
        void await_resume() const;
    };

    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_exception = std::current_exception(); }

    Resumption await_transform(TaskWait wait);
    Resumption await_transform(Task&& child);
    Resumption await_transform(const TaskHandle& other);

private:
    friend class Fiber;

    Fiber* m_fiber = nullptr;
    std::exception_ptr m_exception;
};

/// Owns running tasks: they end, silently, when it is deactivated or destroyed. Main thread only.
class TaskHost {
public:
    TaskHost() = default;
    TaskHost(const TaskHost&) = delete;
    TaskHost& operator=(const TaskHost&) = delete;
    ~TaskHost();

    /// Runs `task` at once, up to its first wait; so it may have ended before its handle is stored.
    /// An inactive host starts nothing, and logs a warning. What a task throws is logged, and ends it.
    TaskHandle Start(Task task);

    void StopAll();

    bool IsActive() const { return m_active; }
    void SetActive(bool active);

private:
    std::vector<TaskHandle> m_started;
    bool m_active = true;
};

} // namespace orbisk
