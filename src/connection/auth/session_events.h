#pragma once

#include "platform/runtime/callback.h"

namespace orbisk::qel3 {

/// Tells the server that a session has begun or is ending. The event sender, which itself stands on the authentication
/// service, gives one to `Runtime::Provide<ISessionEvents>`; without one the server is not told. Main thread only.
class ISessionEvents {
public:
    virtual ~ISessionEvents() = default;

    /// Both are called only while a user is signed in.
    virtual void SendLogin() = 0;
    /// Calls `onEnded` once the post has been answered or has failed.
    virtual void SendLogout(Callback<> onEnded) = 0;
};

/// Through the provided `ISessionEvents`.
void SendLoginEvent();
void SendLogoutEvent(Callback<> onEnded);

} // namespace orbisk::qel3
