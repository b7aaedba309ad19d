#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// How the tiers from here up to the scene layer reach the main thread; `platform/` beneath, and the scene layer and
/// those above it, post to `MainLoop` directly. A thin face over `MainLoop::Post`, which is the queue: beyond it this
/// only drops what comes when no loop is left, starts routines on a task host of its own, and binds a handler's
/// arguments. Any thread.
///
/// Items run in order during the next drain, also when the main thread queued them, and what they queue runs in the
/// same drain. What an item throws is logged. Items queued once the scope is closing are dropped.
class KilnMainThreadDispatcher {
public:
    /// The runtime scope is closed or closing, so nothing queued now would run.
    static bool WasDestroyed();
    static bool IsMainThread();

    static void Enqueue(Callback<> action);

    /// The routine's first step runs during the drain, and the others in later frames.
    static void Enqueue(Task routine);

    /// Calls `handler` with copies of the arguments.
    template <class... Args>
    static void Enqueue(Callback<Args...> handler, std::decay_t<Args>... args)
    {
        Enqueue(Callback<>::Unowned([=]() mutable { handler(args...); }));
    }
};

} // namespace orbisk::qel3
