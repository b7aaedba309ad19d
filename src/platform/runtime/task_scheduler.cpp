#include "platform/runtime/task_scheduler.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"

namespace orbisk {
namespace {

// Frame times are summed in floating point: ten steps of 0.1 s must end a wait of 1 s.
constexpr Seconds TOLERANCE = 1us;

} // namespace

Fiber::Fiber(const MainLoop& loop, Task task) : m_loop(loop)
{
    Enter(std::move(task));
}

Fiber::~Fiber()
{
    FreeFrames();
}

bool Fiber::IsDue(bool atEndOfFrame) const
{
    if (m_ended || atEndOfFrame != (m_waitKind == TaskWait::Kind::EndOfFrame))
        return false;
    if (atEndOfFrame)
        return true;
    const Seconds now = m_waitKind == TaskWait::Kind::GameTime ? m_loop.GameTime() : m_loop.UnscaledTime();
    return m_loop.FrameCount() > m_waitFrame && now + TOLERANCE >= m_deadline && !m_awaited.IsRunning();
}

void Fiber::Resume()
{
    m_running = true;
    m_waiting = false;
    while (!m_ended && !m_waiting) {
        const Task::Frame innermost = m_stack.back().task.m_frame;
        innermost.resume();
        if (innermost.done())
            Leave();
    }
    m_running = false;
    if (m_ended)
        FreeFrames();
}

void Fiber::Stop()
{
    m_ended = true;
    if (!m_running)
        FreeFrames();
}

void Fiber::WaitFor(TaskWait wait, TaskHandle other)
{
    m_waiting = true;
    m_waitKind = wait.kind;
    m_deadline = wait.duration + (wait.kind == TaskWait::Kind::GameTime ? m_loop.GameTime() : m_loop.UnscaledTime());
    m_waitFrame = m_loop.FrameCount();
    m_awaited = std::move(other);
    for (Level& level : m_stack)
        level.hasWaited = true;
}

void Fiber::Enter(Task child)
{
    child.m_frame.promise().m_fiber = this;
    m_stack.push_back({std::move(child)});
}

void Fiber::Leave()
{
    const Level finished = std::move(m_stack.back());
    m_stack.pop_back();
    const std::exception_ptr thrown = finished.task.m_frame.promise().m_exception;

    if (m_stack.empty() || m_ended) {
        m_ended = true;
        if (thrown)
            Guarded("Task", [&] { std::rethrow_exception(thrown); });
    } else if (thrown) {
        m_stack.back().task.m_frame.promise().m_exception = thrown;
    } else if (!finished.hasWaited) {
        // Awaiting a child always gives up the frame, so that a loop around one cannot hang the program.
        WaitFor(NextFrame());
    }
}

void Fiber::FreeFrames()
{
    // Innermost first, since a child may refer to its parent's locals. A dying local may stop this fiber again.
    auto stack = std::exchange(m_stack, {});
    while (!stack.empty())
        stack.pop_back();
}

std::shared_ptr<Fiber> TaskScheduler::Add(Task task)
{
    auto fiber = std::make_shared<Fiber>(m_loop, std::move(task));
    if (m_shutDown)
        fiber->Stop();
    else
        m_fibers.push_back(fiber);
    return fiber;
}

void TaskScheduler::ResumeDue(bool atEndOfFrame)
{
    std::erase_if(m_fibers, [](const auto& fiber) { return fiber->HasEnded(); });

    // Tasks that start during this pass are left for the next.
    for (const auto& fiber : std::vector(m_fibers)) {
        if (fiber->IsDue(atEndOfFrame))
            fiber->Resume();
    }
}

void TaskScheduler::Shutdown()
{
    m_shutDown = true;
    for (const auto& fiber : std::exchange(m_fibers, {}))
        fiber->Stop();
}

} // namespace orbisk
