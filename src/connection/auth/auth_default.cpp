#include "connection/auth/auth_default.h"

#include "connection/auth/accounts.h"
#include "connection/auth/auth_requests.h"
#include "connection/auth/external_login.h"
#include "connection/auth/password_login.h"
#include "connection/auth/request_sender.h"
#include "connection/auth/sign_out.h"
#include "connection/session/session_data.h"
#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/errors.h"
#include "platform/http/http_client.h"
#include "platform/log.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

struct AuthDefault::Flows {
    explicit Flows(AuthDefault& service) : auth(service) {}

    AuthDefault& auth;
    SharedIdentity identity;
    ReachabilityWatch reachability{auth};
    RequestSender sender{auth, reachability};
    TokenKeeper tokens{auth, identity};
    LoginAttempt attempt{auth};
    PasswordLogin passwordLogin{auth, identity, attempt, tokens};
    ExternalLogin externalLogin{auth, identity, attempt};
    SignOut signOut{auth, {&auth, &AuthDefault::ClearData}};
    Accounts accounts{auth};
};

AuthDefault::AuthDefault() : m_flows(std::make_unique<Flows>(*this))
{
    m_flows->sender.OnErrorAnswer.Add(this, &AuthDefault::OnErrorAnswer);
    SetIsCachingEnabled(false);
}

AuthDefault::AuthDefault(const std::string& host) : AuthDefault()
{
    SetHost(host);
}

AuthDefault::~AuthDefault() = default;

bool AuthDefault::IsLoggedIn() const
{
    return m_flows->identity.Get().isLoggedIn;
}

bool AuthDefault::IsSessionRestoringInProcess() const
{
    return m_flows->tokens.IsRestoring();
}

bool AuthDefault::IsLogoutInProcess() const
{
    return m_flows->signOut.IsRunning();
}

std::string AuthDefault::Username() const
{
    return m_flows->identity.Get().username;
}

std::string AuthDefault::Token() const
{
    return m_flows->identity.Get().token;
}

std::string AuthDefault::WebsiteAuthUrl() const
{
    const std::string address = Replace(Constants::WebsiteAuthorizeUrl(), "{token}", EscapeQueryValue(Token()));
    return Replace(address, "{techname}", Constants::TECH_NAME);
}

OAuthProvider AuthDefault::CurrentProvider() const
{
    return m_flows->identity.Get().provider;
}

void AuthDefault::Login(const std::string& username, const std::string& password)
{
    m_flows->passwordLogin.Start(username, password);
}

void AuthDefault::Login(OAuthProvider provider)
{
    m_flows->externalLogin.StartSocial(provider);
}

bool AuthDefault::IsOAuthProviderSupported(OAuthProvider provider) const
{
    return provider == OAuthProvider::None || provider == OAuthProvider::Facebook;
}

void AuthDefault::LoginQuillen(const std::string& username, const std::string& password)
{
    m_flows->externalLogin.StartMarketplace(username, password);
}

int AuthDefault::SentRequestsCount() const
{
    return m_flows->externalLogin.MarketplaceRequestCount();
}

void AuthDefault::GetUserWithZUPOToken(const std::string& token)
{
    m_flows->externalLogin.StartWithPlatformToken(token);
}

void AuthDefault::RestoreSession(const SessionData& data)
{
    m_flows->tokens.Restore({.username = data.Username(),
                             .provider = data.Provider(),
                             .token = data.Token(),
                             .marketplaceToken = data.MarketplaceToken()});
}

void AuthDefault::ModifySessionData(const SetAuthData& setter)
{
    if (!setter)
        throw InvalidOperationError(Format(Debugging::X_00004_PARAMETER_CAN_NOT_BE_NULL__0_PARAM, "setter"));
    const Identity identity = m_flows->identity.Get();
    setter(identity.token, {{SESSION_RESTORE_DATA_QUILLEN_TOKEN_KEY, identity.marketplaceToken}});
}

void AuthDefault::Logout()
{
    m_flows->signOut.Start();
}

void AuthDefault::AddLogoutCondition(const LogoutCondition& condition)
{
    m_flows->signOut.AddCondition(condition);
}

void AuthDefault::RemoveLogoutCondition(const LogoutCondition& condition)
{
    m_flows->signOut.RemoveCondition(condition);
}

void AuthDefault::BreakSession()
{
    ClearData();
    OnSessionBroke.Raise();
}

bool AuthDefault::Register(const std::string& username, const std::string& password, RegistrationCallback callback,
                           bool testCall)
{
    return m_flows->accounts.Register(username, password, std::move(callback), testCall);
}

void AuthDefault::CheckIfUsernameFree(const std::string& username, CheckIfUsernameFreeCallback callback)
{
    m_flows->accounts.CheckIfUsernameFree(username, std::move(callback));
}

void AuthDefault::ChangePassword(const std::string& newPass, ChangePasswordCallback callback)
{
    m_flows->accounts.ChangePassword(newPass, std::move(callback));
}

void AuthDefault::ResetPassword(const std::string& email)
{
    m_flows->accounts.ResetPassword(email);
}

std::string AuthDefault::Host() const
{
    const std::scoped_lock lock(m_hostMutex);
    return m_host;
}

void AuthDefault::SetHost(const std::string& host)
{
    if (host.empty())
        throw InvalidOperationError(Format(Debugging::X_00002_PARAMETER_CAN_NOT_BE_NULL_OR_EMPTY__0_PARAM, "value"));
    if (host == Host())
        return;
    if (const std::string_view obstacle = HostChangeObstacle(); !obstacle.empty()) {
        Debugger::AutoLog(Format(Debugging::E_QEL_00011_HOST_CAN_NOT_BE_CHANGED__0_DETAILS, obstacle));
        return;
    }

    // A token that the old host gives now would be worthless on the new one.
    m_flows->tokens.Stop();
    m_flows->externalLogin.Cancel();
    m_flows->sender.CancelResends();
    const std::scoped_lock lock(m_hostMutex);
    m_host = host;
}

bool AuthDefault::IsCachingEnabled() const
{
    return HttpClient::Instance().IsCachingEnabled();
}

void AuthDefault::SetIsCachingEnabled(bool enabled)
{
    HttpClient::Instance().SetCachingEnabled(enabled);
}

void AuthDefault::SendAutorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule)
{
    // A request that is sent again carries the credentials of its last send.
    request->RemoveHeader("Authorization");
    for (std::string& value : m_flows->identity.Get().Authorizations())
        request->AddHeader("Authorization", std::move(value));
    SendUnautorizedRequest(request, ignoreMaintenenceSchedule);
}

void AuthDefault::SendUnautorizedRequest(const HttpRequestPtr& request, bool ignoreMaintenenceSchedule)
{
    if (KilnMainThreadDispatcher::IsMainThread())
        m_flows->sender.Send(request, ignoreMaintenenceSchedule);
    else
        KilnMainThreadDispatcher::Enqueue(
            {this, [=, this] { m_flows->sender.Send(request, ignoreMaintenenceSchedule); }});
}

bool AuthDefault::AbortRequest(const HttpRequestPtr& request)
{
    return m_flows->sender.Abort(request);
}

Indexator<HttpRequestPtr> AuthDefault::ActiveRequests() const
{
    return m_flows->sender.Active();
}

bool AuthDefault::IsServerReachable() const
{
    return m_flows->reachability.IsReachable();
}

void AuthDefault::Ping()
{
    m_flows->reachability.Ping();
}

void AuthDefault::AbortPinging()
{
    m_flows->reachability.AbortPinging();
}

std::string_view AuthDefault::HostChangeObstacle() const
{
    if (IsLoggedIn())
        return "user is logged in";
    if (IsLogoutInProcess())
        return "logging out is in process";
    if (m_flows->reachability.IsPinging())
        return "ping is in process";
    if (m_flows->accounts.IsRegistering())
        return "registration is in process";
    if (m_flows->attempt.isRequestInFlight)
        return "logging in in proccess";
    return {};
}

void AuthDefault::OnErrorAnswer(const HttpResponsePtr& response)
{
    LogWarning("Session Restoring: " + ToText(IsSessionRestoringInProcess()));
    // A server that is busy or broken refuses nothing: the restore's own answer tells whether to try again.
    if (IsSessionRestoringInProcess() && IsRefusal(response))
        m_flows->tokens.PostRestoringFailed();
}

void AuthDefault::ClearData()
{
    m_flows->identity.Clear();
    m_flows->signOut.Reset();
    m_flows->tokens.Stop();
    m_flows->sender.CancelResends();
    m_flows->externalLogin.Cancel();
}

} // namespace orbisk::qel3
