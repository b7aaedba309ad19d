#pragma once

#include "connection/auth/identity.h"
#include "connection/auth/login_attempt.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// Signs in with an outside identity: gets its token, then asks the service whose it is. Main thread only.
/// Whatever goes wrong ends in `OnLoginingFailed`, with nobody signed in and the token dropped.
///
/// Settings: "marketplace.token_url", "marketplace.client_id" and "marketplace.client_secret".
class ExternalLogin {
public:
    ExternalLogin(IAuth& auth, SharedIdentity& identity, LoginAttempt& attempt)
        : m_auth(auth), m_identity(identity), m_attempt(attempt)
    {}

    void StartSocial(OAuthProvider provider);
    void StartMarketplace(const std::string& username, const std::string& password);
    void StartWithPlatformToken(const std::string& token);

    /// Fails the running sign-in, if there is one.
    void Cancel();

    int MarketplaceRequestCount() const { return m_marketplaceRequestCount; }

private:
    void Start(Task flow);
    Task Run(Task flow);
    Task SocialFlow();
    Task MarketplaceFlow(HttpRequestPtr tokenRequest);
    Task LookUpUsername();
    Task WaitForAccount();
    void Fail();

    IAuth& m_auth;
    SharedIdentity& m_identity;
    LoginAttempt& m_attempt;
    std::atomic<int> m_marketplaceRequestCount = 0;
    bool m_isRunning = false;
    TaskHost m_tasks;
};

} // namespace orbisk::qel3
