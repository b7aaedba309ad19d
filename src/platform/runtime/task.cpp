/*
 * Ties coroutines to the fibers that run them. A `TaskHost` hands each task to the main loop's
 * scheduler and resumes it at once; each `co_await` then goes through `await_transform`, which
 * records a wait or pushes a child on the fiber before the coroutine suspends. Handles hold fibers
 * weakly, so they never keep a task alive.
 */
#include "platform/runtime/task.h"

#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/task_scheduler.h"

namespace orbisk {

bool TaskHandle::IsRunning() const
{
    const auto fiber = m_fiber.lock();
    return fiber && !fiber->HasEnded();
}

void TaskHandle::Stop()
{
    if (const auto fiber = m_fiber.lock())
        fiber->Stop();
}

Task& Task::operator=(Task&& other) noexcept
{
    // `previous` frees the old frame only after the new one is in place. Moving a task onto itself
    // leaves it intact.
    const Task previous(std::exchange(m_frame, std::exchange(other.m_frame, {})));
    return *this;
}

Task::~Task()
{
    if (m_frame)
        m_frame.destroy();
}

void Task::promise_type::Resumption::await_resume() const
{
    // Cleared before it is thrown: a parent that catches a child's exception would otherwise meet
    // it again at its next `co_await`.
    if (const auto thrown = std::exchange(promise.m_exception, nullptr))
        std::rethrow_exception(thrown);
}

Task::promise_type::Resumption Task::promise_type::await_transform(TaskWait wait)
{
    m_fiber->WaitFor(wait);
    return {{}, *this};
}

Task::promise_type::Resumption Task::promise_type::await_transform(Task&& child)
{
    m_fiber->Enter(std::move(child));
    return {{}, *this};
}

Task::promise_type::Resumption Task::promise_type::await_transform(const TaskHandle& other)
{
    m_fiber->WaitFor(NextFrame(), other);
    return {{}, *this};
}

TaskHost::~TaskHost()
{
    SetActive(false);
}

TaskHandle TaskHost::Start(Task task)
{
    if (!m_active) {
        LogWarning("A task cannot start on an inactive host");
        return {};
    }
    const auto fiber = MainLoop::Instance().Tasks().Add(std::move(task));
    const TaskHandle handle(fiber);
    // Drops ended handles, so that a long-lived host does not collect them.
    std::erase_if(m_started, [](const TaskHandle& started) { return !started.IsRunning(); });
    m_started.push_back(handle);

    // The first step may destroy this host.
    fiber->Resume();
    return handle;
}

void TaskHost::StopAll()
{
    // The list is emptied first, since the locals of a stopped task may call back into this host
    // as they die.
    for (TaskHandle& started : std::exchange(m_started, {}))
        started.Stop();
}

void TaskHost::SetActive(bool active)
{
    // Set before the tasks are stopped, so that their dying locals cannot start new ones here.
    m_active = active;
    if (!active)
        StopAll();
}

} // namespace orbisk
