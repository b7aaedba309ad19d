#include "connection/auth/external_login.h"

#include "connection/auth/auth_requests.h"
#include "connection/auth/session_events.h"
#include "connection/auth/social_dialog.h"
#include "core/containers/simple_containers.h"
#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/settings.h"

namespace orbisk::qel3 {
namespace {

constexpr Seconds ACCOUNT_POLL_PERIOD = 500ms;
constexpr int MAX_ACCOUNT_POLLS = 120;

HttpRequestPtr MarketplaceTokenRequest(const std::string& username, const std::string& password)
{
    const Settings& settings = Settings::Instance();
    const auto request =
        FormPost(settings.Get("marketplace.token_url", std::string(Constants::SERVER_URL_TEMPLATE) + "oa2/token/"),
                 {{Constants::FORM_PARAM_GRANT_TYPE, "password"},
                  {Constants::FORM_PARAM_USERNAME, username},
                  {Constants::FORM_PARAM_PASSWORD, password}});
    request->SetCredentials({HttpCredentials::Scheme::Basic, settings.Get("marketplace.client_id", ""),
                             settings.Get("marketplace.client_secret", "")});
    return request;
}

} // namespace

void ExternalLogin::StartSocial(OAuthProvider provider)
{
    if (!m_auth.IsOAuthProviderSupported(provider)) {
        LogRefusal("OAuth provider not supported");
        return;
    }
    if (!m_attempt.CheckIsFree())
        return;

    m_attempt.Begin();
    if (provider == OAuthProvider::Facebook) {
        m_attempt.isSocialLoginActive = true;
        Start(SocialFlow());
    }
}

void ExternalLogin::StartMarketplace(const std::string& username, const std::string& password)
{
    if (!m_attempt.CheckIsFree())
        return;
    const HttpRequestPtr request = MarketplaceTokenRequest(username, password);
    m_attempt.Begin(request);
    ++m_marketplaceRequestCount;
    Start(MarketplaceFlow(request));
}

void ExternalLogin::StartWithPlatformToken(const std::string& token)
{
    m_attempt.Begin();
    m_identity.Update([&](Identity& identity) { identity = {.isLoggedIn = true, .platformToken = token}; });
    Start(LookUpUsername());
}

void ExternalLogin::Cancel()
{
    m_tasks.StopAll();
    if (m_isRunning)
        Fail();
}

void ExternalLogin::Start(Task flow)
{
    m_tasks.StopAll();
    m_isRunning = true;
    m_tasks.Start(Run(std::move(flow)));
}

/// A flow fails by throwing, so that none of its steps can leave the sign-in hanging.
Task ExternalLogin::Run(Task flow)
{
    try {
        co_await std::move(flow);
    } catch (const std::exception& error) {
        LogWarning(std::string("External sign-in failed: ") + error.what());
        Fail();
        co_return;
    }
    m_isRunning = false;
    m_attempt.Succeed();
}

Task ExternalLogin::SocialFlow()
{
    SocialDialog dialog(m_auth);
    co_await dialog.Run();
    m_identity.Update([&](Identity& identity) {
        identity = {.isLoggedIn = true, .provider = OAuthProvider::Facebook, .socialToken = dialog.Token()};
    });
    co_await LookUpUsername();
    co_await WaitForAccount();
    SendLoginEvent();
}

Task ExternalLogin::MarketplaceFlow(HttpRequestPtr tokenRequest)
{
    co_await Exchange(m_auth, tokenRequest, ANONYMOUS);
    m_attempt.isRequestInFlight = false;
    const HttpResponsePtr response = tokenRequest->Response();
    if (response)
        Debugger::DeepLog(std::to_string(response->StatusCode()));

    const auto token = HasStatus(response, 200) ? TextMember(response->Text(), "access_token") : std::nullopt;
    if (!token)
        throw Error("the marketplace gave no token");
    m_identity.Update([&](Identity& identity) { identity = {.isLoggedIn = true, .marketplaceToken = *token}; });
    co_await LookUpUsername();
}

Task ExternalLogin::LookUpUsername()
{
    const auto request = Make<HttpRequest>(Uri(Constants::ENDPOINT_AUTH_ACCOUNT));
    co_await Exchange(m_auth, request);
    const HttpResponsePtr response = request->Response();
    if (!response)
        Debugger::DeepLog("AuthDefault.RequestRealUsernameFinished.response==null");

    const auto username = IsSuccess(response) ? TextMember(response->Text(), "username") : std::nullopt;
    if (!username)
        throw Error("the service did not name the token's owner");
    m_identity.SetUsername(*username);
}

/// A first social sign-in creates the account, which the server then needs a moment to set up.
Task ExternalLogin::WaitForAccount()
{
    for (int poll = 0; poll < MAX_ACCOUNT_POLLS; ++poll) {
        const auto request = FindContainers(m_auth.Username(), Constants::USER_PUBLIC_DATA_REGISTRATION_COMPLETE_KEY);
        co_await Exchange(m_auth, request);
        const auto found = ArrayOf(request->Response());
        if (!found)
            break;
        if (found->size() > 1) {
            Debugger::AutoLog(Debugging::E_QEL_00007_USER_DATA_CORRUPTED_OR_REGISTRATION_DOES_NOT_COMPLETE);
            break;
        }
        if (found->size() == 1) {
            m_identity.SetUsername(Make<JsonDataContainer>(found->front())->OwnerLogin());
            co_return;
        }
        co_await WaitUnscaled(ACCOUNT_POLL_PERIOD);
    }
    throw Error("the account is not set up");
}

void ExternalLogin::Fail()
{
    m_isRunning = false;
    m_attempt.isRequestInFlight = false;
    m_identity.Clear();
    m_attempt.Fail();
}

} // namespace orbisk::qel3
