#pragma once

#include "core/service/auth.h"

#include <mutex>

namespace orbisk::qel3 {

/// The authentication service of the selected server. It only ties the flows of this folder together.
///
/// The getters and the two sends are safe on any thread; a request from a worker is handed to the main thread first.
/// Everything else belongs to the main thread, where all events are raised and the sign-out conditions run.
class AuthDefault final : public IAuth {
public:
    /// Where a session record's user data keeps the marketplace token.
    static constexpr char SESSION_RESTORE_DATA_QUILLEN_TOKEN_KEY[] = "quillen_52ec56f1c5424b608e34a0ca82396513";

    /// Switches the response cache off.
    AuthDefault();
    explicit AuthDefault(const std::string& host);
    ~AuthDefault() override;

    bool IsLoggedIn() const override;
    bool IsGuest() const override { return false; }
    bool IsSessionRestoringInProcess() const override;
    bool IsLogoutInProcess() const override;
    std::string Username() const override;
    std::string Token() const override;
    std::string WebsiteAuthUrl() const override;
    OAuthProvider CurrentProvider() const override;

    void Login(const std::string& username, const std::string& password) override;
    void Login(OAuthProvider provider) override;
    bool IsOAuthProviderSupported(OAuthProvider provider) const override;
    void LoginQuillen(const std::string& username, const std::string& password) override;
    int SentRequestsCount() const override;
    /// Signs in with an access token of the identity platform.
    void GetUserWithZUPOToken(const std::string& token);

    void RestoreSession(const SessionData& data) override;
    void ModifySessionData(const SetAuthData& setter) override;

    void Logout() override;
    void AddLogoutCondition(const LogoutCondition& condition) override;
    void RemoveLogoutCondition(const LogoutCondition& condition) override;
    void BreakSession() override;

    bool Register(const std::string& username, const std::string& password, RegistrationCallback callback,
                  bool testCall) override;
    void CheckIfUsernameFree(const std::string& username, CheckIfUsernameFreeCallback callback) override;
    void ChangePassword(const std::string& newPass, ChangePasswordCallback callback) override;
    void ResetPassword(const std::string& email) override;

    /// "host" or "host:port".
    std::string Host() const override;
    /// Logs a refusal, and changes nothing, while anything is tied to the present host. Throws for an empty one.
    void SetHost(const std::string& host) override;
    bool IsCachingEnabled() const override;
    void SetIsCachingEnabled(bool enabled) override;

    void SendAutorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) override;
    void SendUnautorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) override;
    bool AbortRequest(const HttpRequestPtr& request) override;
    Indexator<HttpRequestPtr> ActiveRequests() const override;

    bool IsServerReachable() const override;
    void Ping() override;
    void AbortPinging() override;

private:
    struct Flows;

    /// Why the host cannot change now; empty if it can.
    std::string_view HostChangeObstacle() const;
    void OnErrorAnswer(const HttpResponsePtr& response);
    void ClearData();

    std::unique_ptr<Flows> m_flows;
    mutable std::mutex m_hostMutex;
    std::string m_host;
};

} // namespace orbisk::qel3
