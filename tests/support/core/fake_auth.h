#pragma once

#include "core/service/auth.h"
#include "platform/http/http_request.h"

#include <functional>
#include <mutex>

namespace orbisk::test {

/// An `IAuth` with no network behind it: a request waits until the test answers it, or a route does.
///
///     item->Load();
///     Server().Answer("[]");                              // the oldest waiting request, here and now
///     Server().Route("name=0003_level", levelContainers); // every such request, on the next frame
///
/// Addresses keep the host placeholder. Aborting a request directly leaves it waiting, so that a test can still
/// deliver the late answer. Main thread only, except the session getters, which the push listener reads on its own
/// thread as it does with the real service.
class FakeAuth : public qel3::IAuth {
public:
    struct Sent {
        HttpRequestPtr request;
        qel3::SendMode mode;

        /// The address after the host: "containers/find/?name=x".
        std::string Target() const;
    };

    // Requests

    // What the client sends at its loop's next turn counts as sent already: each of these runs that turn first.

    /// Every request so far, oldest first, and the same as targets.
    const std::vector<Sent>& SentRequests() const;
    std::vector<std::string> Targets() const;
    std::size_t WaitingCount() const;

    /// Answers the oldest waiting request, or the oldest whose target contains `fragment`. Throws if there is none.
    void Answer(const std::string& body, int status = 200) { AnswerTo("", body, status); }
    void AnswerTo(std::string_view fragment, const std::string& body, int status = 200);
    /// Ends such a request in a network error, after which the server counts as unreachable.
    void Drop(std::string_view fragment = "");

    /// From now on answers the requests whose target contains `fragment`. The latest route that matches wins.
    void Route(std::string fragment, std::string body, int status = 200);
    void Route(std::string fragment, std::function<HttpResponse(const HttpRequest&)> respond);

    /// While it holds, ordinary requests are refused inside the send.
    bool inMaintenance = false;

    // The session

    /// Raises `OnLoggedIn`.
    void SignIn(std::string username);
    /// Raises the matching event on a change.
    void SetReachable(bool reachable, const HttpRequestPtr& cause = nullptr);

    /// The session and account operations that were called, as in "Login anna". Sign-outs end at once, and account
    /// operations report `accountsSucceed`; a test ends a sign-in itself, with `SignIn` or by raising the failure.
    std::vector<std::string> calls;
    bool accountsSucceed = true;

    bool IsLoggedIn() const override { return !Username().empty(); }
    bool IsGuest() const override { return false; }
    bool IsSessionRestoringInProcess() const override { return false; }
    bool IsLogoutInProcess() const override { return false; }
    std::string Username() const override
    {
        const std::scoped_lock lock(m_usernameMutex);
        return m_username;
    }
    std::string Token() const override { return IsLoggedIn() ? "token-of-" + m_username : ""; }
    std::string WebsiteAuthUrl() const override { return "https://website.test/?token=" + Token(); }
    qel3::OAuthProvider CurrentProvider() const override { return qel3::OAuthProvider::None; }

    void Login(const std::string& username, const std::string&) override { calls.push_back("Login " + username); }
    void Login(qel3::OAuthProvider provider) override;
    bool IsOAuthProviderSupported(qel3::OAuthProvider provider) const override;
    void LoginQuillen(const std::string& username, const std::string&) override;
    int SentRequestsCount() const override { return m_marketplaceLogins; }
    void RestoreSession(const qel3::SessionData&) override { calls.emplace_back("RestoreSession"); }
    void ModifySessionData(const qel3::SetAuthData& setter) override { setter(Token(), {}); }

    void Logout() override;
    void AddLogoutCondition(const qel3::LogoutCondition& condition) override { logoutConditions.push_back(condition); }
    void RemoveLogoutCondition(const qel3::LogoutCondition& condition) override;
    void BreakSession() override;
    std::vector<qel3::LogoutCondition> logoutConditions;

    bool Register(const std::string& username, const std::string& password, qel3::RegistrationCallback callback,
                  bool testCall) override;
    void CheckIfUsernameFree(const std::string& username, qel3::CheckIfUsernameFreeCallback callback) override;
    void ChangePassword(const std::string& newPass, qel3::ChangePasswordCallback callback) override;
    void ResetPassword(const std::string& email) override { calls.push_back("ResetPassword " + email); }

    std::string Host() const override { return m_host; }
    void SetHost(const std::string& host) override { m_host = host; }
    bool IsCachingEnabled() const override { return m_isCachingEnabled; }
    void SetIsCachingEnabled(bool enabled) override { m_isCachingEnabled = enabled; }

    void SendAutorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) override;
    void SendUnautorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) override;
    bool AbortRequest(const HttpRequestPtr& request) override;
    qel3::Indexator<HttpRequestPtr> ActiveRequests() const override { return m_waiting; }

    bool IsServerReachable() const override { return m_isReachable; }
    void Ping() override { calls.emplace_back("Ping"); }
    void AbortPinging() override { calls.emplace_back("AbortPinging"); }

protected:
    /// What becomes of a request that passed the gate.
    virtual void Accept(const HttpRequestPtr& request);

private:
    void Admit(const Sent& sent);
    HttpRequestPtr TakeWaiting(std::string_view fragment);
    void EndSession(const char* call, const Event<>& event);

    std::vector<Sent> m_sent;
    std::vector<HttpRequestPtr> m_waiting;
    std::vector<std::pair<std::string, std::function<HttpResponse(const HttpRequest&)>>> m_routes;
    std::string m_host = "school.test";
    mutable std::mutex m_usernameMutex;
    std::string m_username;
    bool m_isReachable = true;
    bool m_isCachingEnabled = false;
    int m_marketplaceLogins = 0;
};

} // namespace orbisk::test
