/*
 * Passes the start and end of a session to the provided `ISessionEvents`; without one, `onEnded`
 * runs at once, so that signing out still goes on.
 */
#include "connection/auth/session_events.h"

#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

void SendLoginEvent()
{
    if (const auto events = Runtime::Find<ISessionEvents>())
        events->SendLogin();
}

void SendLogoutEvent(Callback<> onEnded)
{
    if (const auto events = Runtime::Find<ISessionEvents>())
        events->SendLogout(std::move(onEnded));
    else
        onEnded();
}

} // namespace orbisk::qel3
