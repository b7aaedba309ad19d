/*
 * Passes notices from whichever thread raises them to listeners on the main thread, through one
 * Deliver for both events.
 */
#include "core/log/service_notices.h"

#include "core/threads/main_thread_dispatcher.h"
#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {
namespace {

struct NoticesState {
    Event<int> onThrottled;
    Event<const RegistrationComplaint&> onRegistrationComplaint;
};

// The value is taken decayed, as a copy, so the queued call holds no reference to the caller's
// data.
template <class Value>
void Deliver(Event<Value> NoticesState::*event, std::decay_t<Value> value)
{
    if (KilnMainThreadDispatcher::IsMainThread()) {
        (Runtime::Get<NoticesState>().*event).Raise(value);
        return;
    }
    // The queued call uses Find, not Get: if the state is gone by then, the notice is dropped
    // instead of creating it anew.
    KilnMainThreadDispatcher::Enqueue(Callback<>::Unowned([event, value] {
        if (const auto state = Runtime::Find<NoticesState>())
            ((*state).*event).Raise(value);
    }));
}

} // namespace

Event<int>& ServiceNotices::OnThrottled()
{
    return Runtime::Get<NoticesState>().onThrottled;
}

Event<const RegistrationComplaint&>& ServiceNotices::OnRegistrationComplaint()
{
    return Runtime::Get<NoticesState>().onRegistrationComplaint;
}

void ServiceNotices::Throttled(int seconds)
{
    Deliver(&NoticesState::onThrottled, seconds);
}

void ServiceNotices::Complain(RegistrationComplaint complaint)
{
    Deliver(&NoticesState::onRegistrationComplaint, complaint);
}

} // namespace orbisk::qel3
