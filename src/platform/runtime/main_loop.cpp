#include "platform/runtime/main_loop.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task_scheduler.h"

namespace orbisk {
namespace {

// Work that keeps posting itself must not starve the frame.
constexpr std::size_t MOST_FOLLOW_UPS_PER_RUN = 1000;
// Half a frame. Answers that arrive together, such as the pages of a long search, would otherwise be read in one go and
// hold the frames, the input and the timers back for as long as all of them take.
constexpr Seconds MOST_TIME_PER_RUN = 8ms;

} // namespace

MainLoop& MainLoop::Instance()
{
    return Runtime::Get<MainLoop>();
}

MainLoop::MainLoop(const Clock& clock) : m_clock(clock), m_tasks(std::make_unique<TaskScheduler>(*this)) {}

MainLoop::~MainLoop() = default;

void MainLoop::Post(Callback<> work)
{
    {
        const std::scoped_lock lock(m_postMutex);
        if (m_shutDown)
            return;
        m_posted.push_back(std::move(work));
        if (m_posted.size() == 1 && m_wakeUp)
            m_wakeUp();
    }
    // After the lock, so that the main thread does not wake only to wait for it.
    m_postArrived.notify_all();
}

void MainLoop::RunPosted()
{
    const Seconds start = m_clock.Elapsed();
    std::unique_lock lock(m_postMutex);
    for (auto budget = m_posted.size() + MOST_FOLLOW_UPS_PER_RUN; budget > 0 && !m_posted.empty(); --budget) {
        Callback<> work = std::move(m_posted.front());
        m_posted.pop_front();
        lock.unlock();
        Guarded("Posted work", work);
        work = nullptr;
        const bool isOverTime = m_clock.Elapsed() - start >= MOST_TIME_PER_RUN;
        lock.lock();
        if (isOverTime)
            break;
    }
    if (!m_posted.empty() && m_wakeUp)
        m_wakeUp();
}

void MainLoop::SetWakeUp(std::function<void()> wakeUp)
{
    const std::scoped_lock lock(m_postMutex);
    m_wakeUp = std::move(wakeUp);
    if (!m_posted.empty() && m_wakeUp)
        m_wakeUp();
}

bool MainLoop::WaitForPosted(Seconds timeout)
{
    std::unique_lock lock(m_postMutex);
    return m_postArrived.wait_for(lock, timeout, [this] { return !m_posted.empty(); });
}

void MainLoop::Tick()
{
    if (std::exchange(m_inFrame, true))
        return;
    AdvanceTime();
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase)
        RunPhase(static_cast<FramePhase>(phase));
    m_inFrame = false;
}

void MainLoop::SetTimeScale(double scale)
{
    if (!(scale >= 0))
        throw OutOfRangeError("The time scale cannot be negative");
    m_timeScale = scale;
}

void MainLoop::Shutdown()
{
    std::deque<Callback<>> dropped;
    {
        const std::scoped_lock lock(m_postMutex);
        m_shutDown = true;
        dropped.swap(m_posted);
    }
    m_tasks->Shutdown();
    for (Event<>& phase : m_phases)
        phase.Clear();
}

void MainLoop::AdvanceTime()
{
    const Seconds now = m_clock.Elapsed();
    // The time that start-up took is not time that the player has seen pass.
    m_unscaledDeltaTime = m_frameCount == 0 ? Seconds() : now - m_lastFrameStart;
    m_deltaTime = m_unscaledDeltaTime * m_timeScale;
    m_unscaledTime += m_unscaledDeltaTime;
    m_gameTime += m_deltaTime;
    m_lastFrameStart = now;
    ++m_frameCount;
}

void MainLoop::RunPhase(FramePhase phase)
{
    if (phase == FramePhase::Posted)
        RunPosted();
    else if (phase == FramePhase::Tasks || phase == FramePhase::EndOfFrame)
        m_tasks->ResumeDue(phase == FramePhase::EndOfFrame);

    for (const auto& handler : On(phase).Handlers())
        Guarded("Frame handler", handler);
}

} // namespace orbisk
