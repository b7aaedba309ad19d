#pragma once

#include "platform/runtime/callback.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/workers.h"

namespace orbisk::qel3 {

/// One pending call on the main thread. A registered thread sleeps through the delay, so `ThreadsManager::AbortAll`
/// cancels it too, and the game's time scale does not matter. Main thread only.
class NamedTimer : public Owner {
public:
    explicit NamedTimer(std::string threadName) : m_threadName(std::move(threadName)) {}
    ~NamedTimer() override;

    /// Takes the place of the pending call, and of any other thread of the same name.
    void Start(Seconds delay, Callback<> onElapsed);
    /// Also cancels a call that is already on its way to the main thread.
    void Stop();
    bool IsRunning() const { return m_isRunning; }

private:
    std::string m_threadName;
    Worker m_sleeper;
    bool m_isRunning = false;
    unsigned m_generation = 0;
};

} // namespace orbisk::qel3
