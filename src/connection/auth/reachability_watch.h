#pragma once

#include "connection/time/named_timer.h"
#include "core/service/auth.h"

#include <atomic>

namespace orbisk::qel3 {

/// Knows whether the server answers. After a request without an answer it probes every second until it does again.
/// Raises the two reachability events of `auth`. Main thread only, except `IsReachable`.
class ReachabilityWatch : public Owner {
public:
    static constexpr std::string_view PING_THREAD_NAME = "ping_2af78527351147c98afbf495923ef122";
    static constexpr char WAITING_CONNECTION_THREAD_NAME[] = "waiting_connection_090bb5b663584da1a69037f800fa24e1";

    explicit ReachabilityWatch(IAuth& auth) : m_auth(auth) {}

    bool IsReachable() const { return m_isReachable; }
    bool IsPinging() const;

    void NoteNetworkFailure(const HttpRequestPtr& request);
    void NoteAnswer();

    /// Starts one probe. A probe that fails changes nothing.
    void Ping();
    void AbortPinging();

private:
    void WaitForConnection();
    void BecomeReachable();
    void SetReachable(bool reachable);

    IAuth& m_auth;
    std::atomic<bool> m_isReachable = true;
    NamedTimer m_nextProbe{WAITING_CONNECTION_THREAD_NAME};
};

} // namespace orbisk::qel3
