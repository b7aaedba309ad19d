/*
 * Signs the user out in steps: waits until the conditions agree, tells the server, invalidates an
 * outside provider's token, clears the data and raises `OnLogout`. `Start` skips the wait when
 * there are no conditions, and the logout event is skipped when nobody is signed in. `m_isRunning`
 * stays set until `Reset`, which also stops the waiting task and, through `m_generation`, voids a
 * logout callback that comes late.
 */
#include "connection/auth/sign_out.h"

#include "connection/auth/auth_requests.h"
#include "connection/auth/session_events.h"
#include "core/service/constants.h"
#include "platform/log.h"

namespace orbisk::qel3 {

void SignOut::Start()
{
    if (m_isRunning.exchange(true))
        LogRefusal("logging out already starged");
    else if (Conditions().empty())
        TellServer();
    else
        m_tasks.Start(WaitForConditions());
}

void SignOut::AddCondition(const LogoutCondition& condition)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_conditions, std::logical_not());
    m_conditions.push_back(condition);
}

void SignOut::RemoveCondition(const LogoutCondition& condition)
{
    const std::scoped_lock lock(m_mutex);
    const auto last = std::find(m_conditions.rbegin(), m_conditions.rend(), condition);
    // The `base` of a reverse iterator lies one past its element, hence the `next`. Of a condition
    // added twice, one stays.
    if (last != m_conditions.rend())
        m_conditions.erase(std::next(last).base());
}

void SignOut::Reset()
{
    m_tasks.StopAll();
    ++m_generation;
    m_isRunning = false;
    const std::scoped_lock lock(m_mutex);
    m_conditions.clear();
}

// Returns a copy, so conditions run without the lock and may add or remove conditions themselves.
std::vector<LogoutCondition> SignOut::Conditions() const
{
    const std::scoped_lock lock(m_mutex);
    return m_conditions;
}

bool SignOut::AskConditions() const
{
    // An empty answer keeps the one before: false then nothing gives false, while false then true
    // gives true.
    bool mayGoOn = true;
    for (const LogoutCondition& condition : Conditions()) {
        // A broken condition must not keep a pupil signed in on a shared computer.
        if (!Guarded("Asking a sign-out condition", [&] { mayGoOn = condition().value_or(mayGoOn); }))
            mayGoOn = true;
    }
    return mayGoOn;
}

Task SignOut::WaitForConditions()
{
    do {
        co_await NextFrame();
    } while (!AskConditions());
    // No longer set if a condition called `Reset` while it was being asked.
    if (m_isRunning)
        TellServer();
}

void SignOut::TellServer()
{
    if (!m_auth.IsLoggedIn()) {
        InvalidateSessionAndClearData();
        return;
    }
    SendLogoutEvent({this, [this, generation = m_generation] {
                         if (generation == m_generation)
                             InvalidateSessionAndClearData();
                     }});
}

void SignOut::InvalidateSessionAndClearData()
{
    const Callback<> raiseLogout{this, [this] { m_auth.OnLogout.Raise(); }};
    HttpRequestPtr invalidation;
    if (m_auth.CurrentProvider() != OAuthProvider::None) {
        invalidation = FormPost(Constants::ENDPOINT_OAUTH_INVALIDATE_TOKEN, {});
        m_auth.Send(invalidation);
    }
    m_clearData();

    // Attached only now: the gate may have refused the request inside the send, while the session still stood.
    if (invalidation && invalidation->IsInFlight())
        invalidation->OnFinished.Add(this, raiseLogout);
    else
        raiseLogout();
}

} // namespace orbisk::qel3
