/*
 * Forwards actions and routines to the runtime's MainLoop, looking it up anew on each call and
 * keeping no pointer to it.
 */
#include "core/threads/main_thread_dispatcher.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {
namespace {

// Holds the routines started by queued actions, so it is used during the drain and not on the
// enqueuing thread.
struct QueuedRoutines {
    TaskHost host;
};

} // namespace

bool KilnMainThreadDispatcher::WasDestroyed()
{
    return !Runtime::IsOpen() || Runtime::IsClosing();
}

bool KilnMainThreadDispatcher::IsMainThread()
{
    const auto loop = Runtime::Find<MainLoop>();
    return loop && loop->IsMainThread();
}

void KilnMainThreadDispatcher::Enqueue(Callback<> action)
{
    if (const auto loop = Runtime::Find<MainLoop>())
        loop->Post(std::move(action));
}

void KilnMainThreadDispatcher::Enqueue(Task routine)
{
    // The lambda is mutable because starting moves the routine out.
    Enqueue(Callback<>::Unowned(
        [routine = std::move(routine)]() mutable { Runtime::Get<QueuedRoutines>().host.Start(std::move(routine)); }));
}

} // namespace orbisk::qel3
