#pragma once

#include "platform/runtime/task.h"

#include <any>
#include <functional>
#include <memory>

namespace orbisk {

class Behaviour;

/// Where a task leaves the values it produces, for whoever waits for it; the last one counts.
class TaskResult {
public:
    void Yield(std::any value) { m_value = std::move(value); }
    const std::any& Value() const { return m_value; }

private:
    std::any m_value;
};

/// Runs a task on a scene object and keeps the last value that it produced, so that a task that waits for it can read
/// a result when it resumes:
///
///     CoroutineWithData reading(*this, [text](auto result) { return Parse(text, result); });
///     co_await reading.Coroutine();
///     auto manifest = std::any_cast<std::shared_ptr<BundlesManifest>>(reading.Result());
///
/// The wrapped task is made with the `TaskResult` that it yields into, and starts at once. Main thread only.
class CoroutineWithData {
public:
    using Target = std::function<Task(std::shared_ptr<TaskResult>)>;

    CoroutineWithData(Behaviour& caller, const Target& target);

    Behaviour& Caller() const { return *m_caller; }
    /// What a task waits for: the end of the wrapped task.
    const TaskHandle& Coroutine() const { return m_coroutine; }
    /// Empty until the wrapped task has produced something; its last value afterwards.
    const std::any& Result() const { return m_result->Value(); }

private:
    Behaviour* m_caller;
    std::shared_ptr<TaskResult> m_result = std::make_shared<TaskResult>();
    TaskHandle m_coroutine;
};

} // namespace orbisk
