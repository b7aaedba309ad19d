#pragma once

#include "core/base/indexator.h"
#include "platform/http/http_fwd.h"
#include "platform/runtime/event.h"

#include <map>
#include <string>

namespace orbisk::qel3 {

class SessionData;

enum class OAuthProvider : int {
    None = 0,
    Facebook = 2,
    VK = 3,
    GooglePlus = 4,
    Twitter = 5,
    Yahoo = 6,
    Yandex = 7,
    MicrosoftHotmail = 8,
    MicrosoftXbox = 9,
    Twitch = 10,
};

enum class LoginingFailedReasonType : int { Undefined = 0, WrongUsernameOrPassword = 1, ToManyRequests = 2 };

struct LoginingInFailedArgs {
    LoginingFailedReasonType Reason = LoginingFailedReasonType::Undefined;
    /// Seconds to wait after `ToManyRequests`.
    float RetryAfter = 0;
    /// The server answered, but with an error of its own or with garbage rather than a refusal: the same attempt may
    /// succeed later.
    bool IsTransient = false;
};

using RegistrationCallback = Callback<const std::string& /*username*/, bool /*isOk*/>;
using CheckIfUsernameFreeCallback = Callback<const std::string& /*username*/, bool /*isFree*/>;
using ChangePasswordCallback = Callback<bool /*isOk*/>;
using SetAuthData = Callback<const std::string& /*token*/, const std::map<std::string, std::string>& /*userData*/>;
/// Answers whether a sign-out may go on.
using LogoutCondition = Delegate<bool()>;

/// How a request goes through `IAuth`.
struct SendMode {
    bool authorized = true;
    bool ignoreMaintenance = false;
};

/// The client's one door to the service: it knows who is signed in, and every request passes through it.
class IAuth : public virtual Owner {
public:
    Event<IAuth&> OnLoggedIn;
    Event<const LoginingInFailedArgs&> OnLoginingFailed;
    Event<> OnLogout;
    /// Carries the request that got no answer, and comes ahead of that request's own handlers.
    Event<const HttpRequestPtr&> OnServerBeacmeUnreachable;
    Event<> OnServerBecameReachable;
    Event<IAuth&> OnSessionRestored;
    Event<const LoginingInFailedArgs&> OnSessionRestoringFailed;
    /// The session was dropped without a sign-out.
    Event<> OnSessionBroke;

    // The session

    virtual bool IsLoggedIn() const = 0;
    virtual bool IsGuest() const = 0;
    virtual bool IsSessionRestoringInProcess() const = 0;
    virtual bool IsLogoutInProcess() const = 0;
    /// Empty while there is none.
    virtual std::string Username() const = 0;
    /// Empty while there is none. Never log it, nor `WebsiteAuthUrl()`, which contains it.
    virtual std::string Token() const = 0;
    virtual std::string WebsiteAuthUrl() const = 0;
    virtual OAuthProvider CurrentProvider() const = 0;

    virtual void Login(const std::string& username, const std::string& password) = 0;
    virtual void Login(OAuthProvider provider) = 0;
    virtual bool IsOAuthProviderSupported(OAuthProvider provider) const = 0;
    /// Signs in with an account of the tutoring marketplace.
    virtual void LoginQuillen(const std::string& username, const std::string& password) = 0;
    /// The number of sign-in requests that went to the marketplace.
    virtual int SentRequestsCount() const = 0;

    virtual void RestoreSession(const SessionData& data) = 0;
    /// Hands `setter` what a session record needs to restore this sign-in.
    virtual void ModifySessionData(const SetAuthData& setter) = 0;

    virtual void Logout() = 0;
    /// A sign-out waits for these. All are dropped when the session ends.
    virtual void AddLogoutCondition(const LogoutCondition& condition) = 0;
    virtual void RemoveLogoutCondition(const LogoutCondition& condition) = 0;
    /// Drops the sign-in at once, without telling the server.
    virtual void BreakSession() = 0;

    // Accounts

    /// With `testCall` it only checks the name and the password. False if a registration was running already.
    virtual bool Register(const std::string& username, const std::string& password, RegistrationCallback callback,
                          bool testCall) = 0;
    virtual void CheckIfUsernameFree(const std::string& username, CheckIfUsernameFreeCallback callback) = 0;
    virtual void ChangePassword(const std::string& newPass, ChangePasswordCallback callback) = 0;
    virtual void ResetPassword(const std::string& email) = 0;

    // Requests

    /// The host of the selected server.
    virtual std::string Host() const = 0;
    virtual void SetHost(const std::string& host) = 0;
    virtual bool IsCachingEnabled() const = 0;
    virtual void SetIsCachingEnabled(bool enabled) = 0;

    /// The maintenance gate may refuse the request: its handlers then run inside this call, without a response.
    /// A request that the server throttles is sent again, so its handlers may run more than once.
    virtual void SendAutorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) = 0;
    virtual void SendUnautorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule) = 0;
    void Send(const HttpRequestPtr& request, SendMode mode = {});

    /// False if the request is not active. Its handlers still run, without a response.
    virtual bool AbortRequest(const HttpRequestPtr& request) = 0;
    virtual Indexator<HttpRequestPtr> ActiveRequests() const = 0;

    virtual bool IsServerReachable() const = 0;
    virtual void Ping() = 0;
    virtual void AbortPinging() = 0;
};

struct Auth {
    /// The service given to `Runtime::Provide<IAuth>`. Throws if there is none.
    static IAuth& Instance();
};

} // namespace orbisk::qel3
