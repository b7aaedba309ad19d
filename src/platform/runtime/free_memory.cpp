#include "platform/runtime/free_memory.h"

#include "platform/runtime/runtime.h"
#include "platform/runtime/workers.h"

#include <condition_variable>
#include <malloc.h>
#include <mutex>

namespace orbisk {

struct FreeMemoryGiver::State {
    Walk walk;
    std::mutex mutex;
    std::condition_variable_any asked;
    bool isAsked = false;
    Worker worker;

    void Run(std::stop_token stop)
    {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                if (!asked.wait(lock, stop, [this] { return isAsked; }))
                    return;
                isAsked = false;
            }
            walk();
        }
    }
};

FreeMemoryGiver::FreeMemoryGiver(Walk walk) : m_state(std::make_shared<State>())
{
    m_state->walk = walk ? std::move(walk) : GiveBackFreeMemoryNow;
    // The thread holds the state, not this, so that it may end after the giver is gone.
    m_state->worker = Workers::Instance().Start(
        "free memory", [state = m_state](std::stop_token stop) { state->Run(std::move(stop)); });
}

FreeMemoryGiver::~FreeMemoryGiver()
{
    m_state->worker.RequestStop();
}

void FreeMemoryGiver::Ask()
{
    {
        const std::scoped_lock lock(m_state->mutex);
        m_state->isAsked = true;
    }
    m_state->asked.notify_one();
}

void GiveBackFreeMemory()
{
    if (Runtime::IsOpen() && !Runtime::IsClosing())
        Runtime::Get<FreeMemoryGiver>().Ask();
    else
        GiveBackFreeMemoryNow();
}

void GiveBackFreeMemoryNow()
{
    // The heap's free blocks lie between live ones, so trimming its end alone gives back almost nothing; this also
    // gives back every whole free page inside it.
    malloc_trim(0);
}

} // namespace orbisk
