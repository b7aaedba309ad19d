/*
 * Plays the server for client code: a send is recorded, passes the maintenance gate and then sits
 * in `m_waiting` until something takes it out. That is the test's answer or drop, an abort, or the
 * posted answer of a matching route. Each removes the request before completing it, so what one
 * has taken is out of reach of the others. The session half keeps a username behind a mutex and
 * raises its events inside the call.
 */
#include "support/core/fake_auth.h"

#include "platform/errors.h"
#include "platform/runtime/main_loop.h"
#include "platform/text/strings.h"

namespace orbisk::test {
namespace {

std::string TargetOf(const HttpRequestPtr& request)
{
    // Cuts the leading slash: "/containers/find/?name=x" becomes "containers/find/?name=x", the
    // form that fragments are matched against.
    return request->GetUri().PathAndQuery().substr(1);
}

void RunTurn()
{
    // This also runs route answers that are already posted, so a routed request may be finished
    // before the caller looks at `m_waiting`.
    MainLoop::Instance().RunPosted();
}

void Finish(const HttpRequestPtr& request, HttpResponse response)
{
    request->Complete(HttpRequestState::Finished, std::make_shared<HttpResponse>(std::move(response)));
}

} // namespace

std::string FakeAuth::Sent::Target() const
{
    return TargetOf(request);
}

const std::vector<FakeAuth::Sent>& FakeAuth::SentRequests() const
{
    RunTurn();
    return m_sent;
}

std::size_t FakeAuth::WaitingCount() const
{
    RunTurn();
    return m_waiting.size();
}

std::vector<std::string> FakeAuth::Targets() const
{
    RunTurn();
    std::vector<std::string> targets;
    for (const auto& sent : m_sent)
        targets.push_back(sent.Target());
    return targets;
}

void FakeAuth::SendAutorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule)
{
    Admit({request, {true, ignoreMaintenenceSchedule}});
}

void FakeAuth::SendUnautorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule)
{
    Admit({request, {false, ignoreMaintenenceSchedule}});
}

void FakeAuth::Admit(const Sent& sent)
{
    // Recorded ahead of the gate, so a refused request still shows in `SentRequests`, though it
    // never joins `m_waiting`.
    m_sent.push_back(sent);
    if (inMaintenance && !sent.mode.ignoreMaintenance)
        sent.request->Refuse();
    else
        Accept(sent.request);
}

void FakeAuth::Accept(const HttpRequestPtr& request)
{
    m_waiting.push_back(request);
    for (const auto& route : m_routes | std::views::reverse) {
        if (!Contains(TargetOf(request), route.first))
            continue;
        // The route answers from a posted task, not inside the send. It holds its own copy of the
        // responder, so later changes to `m_routes` don't touch it. The erase doubles as a check:
        // if `AbortRequest` took the request meanwhile, nothing is erased and it isn't completed a
        // second time.
        return MainLoop::Instance().Post({this, [this, request, respond = route.second] {
                                              if (std::erase(m_waiting, request) > 0)
                                                  Finish(request, respond(*request));
                                          }});
    }
}

HttpRequestPtr FakeAuth::TakeWaiting(std::string_view fragment)
{
    RunTurn();
    // `m_waiting` is in the order of acceptance, so the first match is the oldest.
    const auto found =
        std::ranges::find_if(m_waiting, [&](const auto& request) { return Contains(TargetOf(request), fragment); });
    if (found == m_waiting.end())
        throw InvalidOperationError("No request waits for an answer to \"" + std::string(fragment) + '"');
    HttpRequestPtr request = *found;
    m_waiting.erase(found);
    return request;
}

void FakeAuth::AnswerTo(std::string_view fragment, const std::string& body, int status)
{
    Finish(TakeWaiting(fragment), HttpResponse(status, body));
}

void FakeAuth::Drop(std::string_view fragment)
{
    const HttpRequestPtr request = TakeWaiting(fragment);
    // The state changes before the request completes, so its completion handlers already find
    // `IsServerReachable` false. If nothing waits, `TakeWaiting` has thrown by now and the state
    // is untouched.
    SetReachable(false, request);
    request->Complete(HttpRequestState::Error, nullptr);
}

void FakeAuth::Route(std::string fragment, std::string body, int status)
{
    Route(std::move(fragment), [=](const HttpRequest&) { return HttpResponse(status, body); });
}

void FakeAuth::Route(std::string fragment, std::function<HttpResponse(const HttpRequest&)> respond)
{
    m_routes.emplace_back(std::move(fragment), std::move(respond));
}

bool FakeAuth::AbortRequest(const HttpRequestPtr& request)
{
    if (std::erase(m_waiting, request) == 0)
        return false;
    // The request leaves `m_waiting` at once, but its completion comes from the loop, after this
    // call has returned.
    MainLoop::Instance().Post({this, [request] { request->Complete(HttpRequestState::Aborted, nullptr); }});
    return true;
}

void FakeAuth::SetReachable(bool reachable, const HttpRequestPtr& cause)
{
    // The exchange stores the new state before listeners hear of it. Repeating the current state
    // raises nothing.
    if (std::exchange(m_isReachable, reachable) == reachable)
        return;
    if (reachable)
        OnServerBecameReachable.Raise();
    else
        OnServerBeacmeUnreachable.Raise(cause);
}

void FakeAuth::SignIn(std::string username)
{
    {
        const std::scoped_lock lock(m_usernameMutex);
        m_username = std::move(username);
    }
    // Raised with the mutex free: a handler that asks for `Username` locks it again, which would
    // deadlock inside the block above.
    OnLoggedIn.Raise(*this);
}

void FakeAuth::Login(qel3::OAuthProvider provider)
{
    calls.push_back("Login with provider " + std::to_string(static_cast<int>(provider)));
}

bool FakeAuth::IsOAuthProviderSupported(qel3::OAuthProvider provider) const
{
    return provider == qel3::OAuthProvider::None || provider == qel3::OAuthProvider::Facebook;
}

void FakeAuth::LoginQuillen(const std::string& username, const std::string&)
{
    // `SentRequestsCount` returns this counter, not the size of `m_sent`.
    ++m_marketplaceLogins;
    calls.push_back("LoginQuillen " + username);
}

void FakeAuth::Logout()
{
    EndSession("Logout", OnLogout);
}

void FakeAuth::BreakSession()
{
    EndSession("BreakSession", OnSessionBroke);
}

void FakeAuth::EndSession(const char* call, const Event<>& event)
{
    calls.emplace_back(call);
    {
        const std::scoped_lock lock(m_usernameMutex);
        m_username.clear();
    }
    // The conditions are dropped without being consulted. The event comes last, so its handlers
    // see an empty username, and a condition that they add is kept.
    logoutConditions.clear();
    event.Raise();
}

void FakeAuth::RemoveLogoutCondition(const qel3::LogoutCondition& condition)
{
    std::erase(logoutConditions, condition);
}

bool FakeAuth::Register(const std::string& username, const std::string&, qel3::RegistrationCallback callback,
                        bool testCall)
{
    calls.push_back((testCall ? "Check registration " : "Register ") + username);
    // Runs before `Register` returns. `testCall` alters only the recorded text.
    callback(username, accountsSucceed);
    return true;
}

void FakeAuth::CheckIfUsernameFree(const std::string& username, qel3::CheckIfUsernameFreeCallback callback)
{
    calls.push_back("CheckIfUsernameFree " + username);
    callback(username, accountsSucceed);
}

void FakeAuth::ChangePassword(const std::string&, qel3::ChangePasswordCallback callback)
{
    calls.emplace_back("ChangePassword");
    callback(accountsSucceed);
}

} // namespace orbisk::test
