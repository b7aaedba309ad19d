#pragma once

#include "connection/auth/identity.h"
#include "connection/time/named_timer.h"

namespace orbisk::qel3 {

/// Keeps the service token fresh, and restores a session by refreshing its token. Main thread only.
///
/// A refresh that fails for a passing reason is tried again; one that the server refuses breaks the session. A restore
/// ends at the first answer: it fails as transient when the server was busy or broken rather than refusing, so that
/// its caller may keep the session and try again.
class TokenKeeper : public Owner {
public:
    static constexpr char UPDATE_TOKEN_THREAD_NAME[] = "update_token_41da452b97974a6d858f7bee07e733e5";

    TokenKeeper(IAuth& auth, SharedIdentity& identity) : m_auth(auth), m_identity(identity) {}

    /// A new token has just been obtained.
    void Start();
    /// Answers still under way are ignored, and a running restore fails.
    void Stop();

    /// Ends in `OnSessionRestored` or `OnSessionRestoringFailed`, never inside this call.
    void Restore(const Identity& stored);
    bool IsRestoring() const { return m_isRestoring; }
    void PostRestoringFailed(LoginingInFailedArgs args = {});

private:
    void Cancel();
    void Refresh();
    void OnRefreshFinished(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void EndRestore(bool isRestored, bool isTransient);

    IAuth& m_auth;
    SharedIdentity& m_identity;
    NamedTimer m_nextRefresh{UPDATE_TOKEN_THREAD_NAME};
    HttpRequestPtr m_request;
    std::atomic<bool> m_isRestoring = false;
};

} // namespace orbisk::qel3
