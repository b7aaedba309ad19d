#pragma once

#include "platform/runtime/task.h"

namespace orbisk {

class MainLoop;

/// One started task: the stack of coroutines that it is made of, and what the innermost is waiting for.
class Fiber {
public:
    Fiber(const MainLoop& loop, Task task);
    ~Fiber();

    bool HasEnded() const { return m_ended; }
    bool IsDue(bool atEndOfFrame) const;

    /// Runs up to the next wait. The caller holds the fiber meanwhile.
    void Resume();
    void Stop();

    void WaitFor(TaskWait wait, TaskHandle other = {});
    void Enter(Task child);

private:
    struct Level {
        Task task;
        bool hasWaited = false;
    };

    void Leave();
    void FreeFrames();

    const MainLoop& m_loop;
    std::vector<Level> m_stack;
    bool m_running = false;
    bool m_waiting = false;
    bool m_ended = false;

    TaskWait::Kind m_waitKind = TaskWait::Kind::GameTime;
    Seconds m_deadline{};
    std::uint64_t m_waitFrame = 0;
    TaskHandle m_awaited;
};

/// Resumes the tasks whose wait is over, in the order in which they were started. Owned by the main loop.
class TaskScheduler {
public:
    explicit TaskScheduler(const MainLoop& loop) : m_loop(loop) {}

    std::shared_ptr<Fiber> Add(Task task);
    void ResumeDue(bool atEndOfFrame);

    /// Ends every task; those added later never run.
    void Shutdown();

private:
    const MainLoop& m_loop;
    std::vector<std::shared_ptr<Fiber>> m_fibers;
    bool m_shutDown = false;
};

} // namespace orbisk
