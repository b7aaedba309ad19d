#include "connection/auth/reachability_watch.h"

#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/threads_manager.h"
#include "platform/http/http_client.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

constexpr Seconds PROBE_PERIOD = 1s;
/// Short, because no other probe starts while one waits.
constexpr auto PROBE_TIMEOUT = 10s;

void PingNoKiln(HttpClient& client, const Uri& root, const Callback<>& onAnswered, std::stop_token stop)
{
    constexpr std::string_view NAME = "qel3.core.AuthDefault.PingNoKiln()";
    const HttpResponsePtr response = client.Fetch(
        {.uri = root, .isCookiesEnabled = false, .connectTimeout = PROBE_TIMEOUT, .timeout = PROBE_TIMEOUT}, stop);
    if (stop.stop_requested())
        Debugger::AutoLog(Format(Debugging::D_QEL_00003_THREAD_ABORTED__0_ID__1_DETAILS, ThreadNumber(), NAME));
    else if (IsSuccess(response))
        KilnMainThreadDispatcher::Enqueue(onAnswered);
    Debugger::AutoLog(Format(Debugging::D_QEL_00002_THREAD_FINISHED__0_ID__1_DETAILS, ThreadNumber(), NAME));
}

} // namespace

bool ReachabilityWatch::IsPinging() const
{
    return ThreadsManager::Instance().IsAlive(PING_THREAD_NAME);
}

void ReachabilityWatch::NoteNetworkFailure(const HttpRequestPtr& request)
{
    if (!m_isReachable)
        return;
    SetReachable(false);
    Guarded("Reporting a lost connection", [&] { m_auth.OnServerBeacmeUnreachable.Raise(request); });
    WaitForConnection();
}

void ReachabilityWatch::NoteAnswer()
{
    // Probes are the only way back, so an answer after AbortPinging has to start them again.
    if (!m_isReachable && !m_nextProbe.IsRunning())
        WaitForConnection();
}

void ReachabilityWatch::Ping()
{
    // A probe that set out before the connection was lost proves nothing.
    const Callback<> onAnswered = m_isReachable ? nullptr : Callback<>(this, &ReachabilityWatch::BecomeReachable);
    ThreadsManager::Instance().Start(std::bind_front(PingNoKiln, std::ref(HttpClient::Instance()),
                                                     Helper::PrepareURI(Uri(Constants::SERVER_URL_TEMPLATE)),
                                                     onAnswered),
                                     PING_THREAD_NAME);
}

void ReachabilityWatch::AbortPinging()
{
    ThreadsManager::Instance().Abort(PING_THREAD_NAME);
    m_nextProbe.Stop();
}

void ReachabilityWatch::WaitForConnection()
{
    m_nextProbe.Start(PROBE_PERIOD, {this, &ReachabilityWatch::WaitForConnection});
    if (!IsPinging())
        Ping();
}

void ReachabilityWatch::BecomeReachable()
{
    if (m_isReachable)
        return;
    // The probe's thread may not have ended yet, and would block a change of host.
    AbortPinging();
    SetReachable(true);
    m_auth.OnServerBecameReachable.Raise();
}

void ReachabilityWatch::SetReachable(bool reachable)
{
    m_isReachable = reachable;
    Debugger::DeepLog("AuthDefault.IsServerReachable = " + ToText(reachable));
}

} // namespace orbisk::qel3
