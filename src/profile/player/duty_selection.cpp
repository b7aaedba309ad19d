/*
 * Lets one duty selection run at a time. `Start` occupies a named thread, which only queues a step
 * for the main thread; there `Finish` does the work and tells everyone who joined. `Cancel` frees
 * the name and raises the generation, which voids a step still in the queue.
 */
#include "profile/player/duty_selection.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

void HandBack(const Callback<>& step, const std::stop_token& stop)
{
    if (stop.stop_requested())
        Debugger::AutoLog(Format(Debugging::D_QEL_00003_THREAD_ABORTED__0_ID__1_DETAILS, ThreadNumber(), "cancelled"));
    else
        KilnMainThreadDispatcher::Enqueue(step);
    Debugger::AutoLog(Format(Debugging::D_QEL_00002_THREAD_FINISHED__0_ID__1_DETAILS, ThreadNumber(),
                             "qel3.user.QEL3PlayerProfile.SelectSchool()"));
}

} // namespace

void DutySelection::Start(Delegate<bool()> work, const Callback<bool>& onEnded)
{
    // Added before the check, so that a second caller joins the running selection; its own `work`
    // is dropped.
    m_onEnded.Add(onEnded);
    if (m_isRunning)
        return;
    const Callback<> step{this, [this, work = std::move(work), generation = m_generation] {
                              // A step started at generation 3 does nothing once `Cancel` has made
                              // it 4.
                              if (generation == m_generation)
                                  Finish(work);
                          }};
    // The registry reports a name that is taken as a coded exception, which may be thrown.
    Guarded("Starting the duty selection", [&] {
        const auto body = [step](std::stop_token stop) { HandBack(step, stop); };
        m_isRunning = ThreadsManager::Instance().Start(body, SELECT_SCHOOL_THREAD_NAME).has_value();
    });
    if (!m_isRunning)
        m_onEnded.RaiseAndClear(false);
}

void DutySelection::Cancel()
{
    ThreadsManager::Instance().Abort(SELECT_SCHOOL_THREAD_NAME);
    ++m_generation;
    m_isRunning = false;
    m_onEnded.Clear();
}

void DutySelection::Finish(const Delegate<bool()>& work)
{
    // Taken out first, because `Cancel` clears the event. By the time the handlers run, a new
    // `Start` is possible.
    const auto waiting = m_onEnded.TakeHandlers();
    Cancel(); // The thread may not have ended yet, and a callback may need its name.
    bool success = false;
    Guarded("Selecting the pupil's duty", [&] { success = work().value_or(false); });
    for (const auto& onEnded : waiting)
        onEnded(success);
}

} // namespace orbisk::qel3
