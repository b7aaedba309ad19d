#pragma once

#include "core/service/auth.h"

namespace orbisk::qel3 {

/// What all ways of signing in share: one runs at a time, the response cache is off meanwhile, and each ends in
/// `OnLoggedIn` or `OnLoginingFailed`. Main thread only.
class LoginAttempt {
public:
    explicit LoginAttempt(IAuth& auth) : m_auth(auth) {}

    /// A password, ours or the marketplace's, is on its way to being checked.
    bool isRequestInFlight = false;
    bool isSocialLoginActive = false;

    /// Logs a refusal if another sign-in is running.
    bool CheckIsFree() const;

    /// `request` is the one that carries the password, if there is one. That of an earlier attempt is given up, so that
    /// a throttled sign-in cannot come back on top of this one.
    void Begin(HttpRequestPtr request = nullptr);
    void Succeed();
    void Fail(const LoginingInFailedArgs& reason = {});

private:
    void End();

    IAuth& m_auth;
    std::weak_ptr<HttpRequest> m_request;
    bool m_wasCachingEnabled = false;
};

} // namespace orbisk::qel3
