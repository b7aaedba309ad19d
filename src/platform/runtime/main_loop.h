#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/event.h"

#include <array>
#include <deque>
#include <functional>
#include <thread>

namespace orbisk {

class TaskScheduler;

/// The steps of one frame, in order. The loop itself runs posted work in `Posted`, and resumes tasks in `Tasks` and
/// `EndOfFrame`, each before the handlers of that phase.
enum class FramePhase { Input, Posted, Start, Update, Tasks, LateUpdate, Layout, EndOfFrame, Destroy };

/// The main thread's frames, its game time and its queue of posted work.
///
/// It has no timer of its own: the window, a tool or a test calls `Tick`. Whatever a handler, a task or posted work
/// throws is logged, and the frame goes on. Main thread only, except `Post` and `IsMainThread`.
class MainLoop {
public:
    static MainLoop& Instance();

    explicit MainLoop(const Clock& clock);
    ~MainLoop();

    bool IsMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    /// Queues `work` for the main thread, and wakes it.
    void Post(Callback<> work);

    /// Runs the queued work in order, and what that posts in turn, until half a frame of the clock has passed; what is
    /// left waits for the next run, which it wakes. May be called between frames.
    void RunPosted();

    /// `wakeUp` is called on the posting thread when work arrives in an empty queue. It must only signal.
    void SetWakeUp(std::function<void()> wakeUp);

    /// For loops without a window: blocks until there is posted work, or `timeout` of real time has passed.
    bool WaitForPosted(Seconds timeout);

    /// Runs one frame. Does nothing when called from inside one.
    void Tick();
    Event<>& On(FramePhase phase) { return m_phases[static_cast<std::size_t>(phase)]; }

    std::uint64_t FrameCount() const { return m_frameCount; }

    /// Times are fixed at the start of a frame, and count from the first.
    Seconds GameTime() const { return m_gameTime; }
    Seconds DeltaTime() const { return m_deltaTime; }
    Seconds UnscaledTime() const { return m_unscaledTime; }
    Seconds UnscaledDeltaTime() const { return m_unscaledDeltaTime; }

    /// The speed of game time; 0 pauses it.
    double TimeScale() const { return m_timeScale; }
    void SetTimeScale(double scale);

    TaskScheduler& Tasks() { return *m_tasks; }

    /// Ends all tasks, and drops the queued work and all that is posted later.
    void Shutdown();

private:
    void AdvanceTime();
    void RunPhase(FramePhase phase);

    const Clock& m_clock;
    const std::thread::id m_mainThread = std::this_thread::get_id();
    std::unique_ptr<TaskScheduler> m_tasks;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Destroy) + 1> m_phases;

    bool m_inFrame = false;
    std::uint64_t m_frameCount = 0;
    double m_timeScale = 1;
    Seconds m_lastFrameStart{};
    Seconds m_gameTime{};
    Seconds m_deltaTime{};
    Seconds m_unscaledTime{};
    Seconds m_unscaledDeltaTime{};

    std::mutex m_postMutex;
    std::condition_variable m_postArrived;
    std::deque<Callback<>> m_posted;
    std::function<void()> m_wakeUp;
    bool m_shutDown = false;
};

} // namespace orbisk
