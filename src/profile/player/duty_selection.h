#pragma once

#include "platform/runtime/event.h"

namespace orbisk::qel3 {

/// Runs the selection of the pupil's duty under its named thread, one at a time.
/// The data belongs to the main thread, so the thread only hands the work back to it. Main thread only.
class DutySelection : public Owner {
public:
    static constexpr char SELECT_SCHOOL_THREAD_NAME[] = "select_duty_c202a61c8b7e4462a1371b3d6d9fdcd6";

    /// Runs `work` later and passes its result to `onEnded`, or joins the selection that is under way.
    /// If the thread is refused, `onEnded` gets false inside this call.
    void Start(Delegate<bool()> work, const Callback<bool>& onEnded);
    /// Nobody is called back.
    void Cancel();

private:
    void Finish(const Delegate<bool()>& work);

    bool m_isRunning = false;
    unsigned m_generation = 0;
    Event<bool> m_onEnded;
};

} // namespace orbisk::qel3
