#pragma once

#include "connection/auth/reachability_watch.h"
#include "platform/runtime/task.h"

#include <optional>

namespace orbisk::qel3 {

/// The road of every request to the service: the maintenance gate, the host, the list of active requests, and a look
/// at each answer ahead of the caller, for reachability, throttling and errors. Main thread only, except `Active`.
///
/// Later pages of searches, which lists ask for as their rows pass through view, go a few at a time, the latest asked
/// first: a list scrolled end to end must not hold up the first page that another screen asks for, nor any other
/// request. A page that waits counts as active.
/// The whole seconds that a throttling answer's words ask the client to wait, as the sign-in forms count them down: the
/// number at its place in "Request was throttled. Expected available in 30.0 seconds."; nothing when none stands there.
std::optional<int> ThrottlingCountdown(std::string_view details);

class RequestSender : public Owner {
public:
    RequestSender(IAuth& auth, ReachabilityWatch& reachability) : m_auth(auth), m_reachability(reachability) {}

    /// The server answered some request with a status of 400 or more.
    Event<const HttpResponsePtr&> OnErrorAnswer;

    void Send(const HttpRequestPtr& request, bool ignoreMaintenance);
    bool Abort(const HttpRequestPtr& request);
    std::vector<HttpRequestPtr> Active() const;

    /// Drops the throttled requests that are waiting for their second chance, and denies one to those in flight.
    void CancelResends();

private:
    bool IsGateOpen() const;
    bool Unlist(const HttpRequestPtr& request);
    void HandleRequest(const HttpRequestPtr& request, const HttpResponsePtr& response, bool mayResend);
    Task ReloadAfterThrottling(Seconds delay, HttpRequestPtr request);
    /// Sends the pages that waited, as far as there is room, once `ended` no longer takes any.
    void MakeRoom(const HttpRequestPtr& ended);

    IAuth& m_auth;
    ReachabilityWatch& m_reachability;
    TaskHost m_resends;
    unsigned m_cancellations = 0;

    std::vector<HttpRequestPtr> m_pagesInFlight;
    std::vector<HttpRequestPtr> m_waitingPages; ///< The latest asked last.

    mutable std::mutex m_mutex;
    std::vector<HttpRequestPtr> m_active;
};

} // namespace orbisk::qel3
