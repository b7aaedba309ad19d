#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// The way from any thread to the main thread. It lives as long as the runtime scope.
///
/// Items run in order during the next drain, also when the main thread queued them, and what they queue runs in the
/// same drain. What an item throws is logged. Items queued once the scope is closing are dropped.
class KilnMainThreadDispatcher {
public:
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
