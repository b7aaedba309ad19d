/*
 * Brackets a sign-in: `Begin` turns the response cache off, and `Succeed` or `Fail` restores it
 * through `End` before listeners hear the outcome.
 */
#include "connection/auth/login_attempt.h"

#include "connection/auth/auth_requests.h"
#include "platform/log.h"

namespace orbisk::qel3 {

bool LoginAttempt::CheckIsFree() const
{
    const bool isFree = !isRequestInFlight && !isSocialLoginActive;
    if (!isFree)
        LogRefusal("logging in already started");
    return isFree;
}

void LoginAttempt::Begin(HttpRequestPtr request)
{
    if (const HttpRequestPtr earlier = m_request.lock())
        earlier->Dispose();
    m_request = request;
    isRequestInFlight = request != nullptr;
    // Read before the cache is turned off; otherwise `End` would restore false.
    m_wasCachingEnabled = m_auth.IsCachingEnabled();
    m_auth.SetIsCachingEnabled(false);
}

// A listener that throws must not keep the flow from clearing its marks.
void LoginAttempt::Succeed()
{
    End();
    Guarded("Reporting a sign-in", [&] { m_auth.OnLoggedIn.Raise(m_auth); });
}

void LoginAttempt::Fail(const LoginingInFailedArgs& reason)
{
    End();
    Guarded("Reporting a failed sign-in", [&] { m_auth.OnLoginingFailed.Raise(reason); });
}

// `isRequestInFlight` stays set here: `PasswordLogin` clears it after the listeners have run, so
// until then `CheckIsFree` refuses another sign-in.
void LoginAttempt::End()
{
    m_auth.SetIsCachingEnabled(m_wasCachingEnabled);
    isSocialLoginActive = false;
}

} // namespace orbisk::qel3
