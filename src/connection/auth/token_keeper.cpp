#include "connection/auth/token_keeper.h"

#include "connection/auth/auth_requests.h"
#include "connection/auth/session_events.h"
#include "core/service/constants.h"
#include "core/threads/main_thread_dispatcher.h"
#include "platform/http/http_response.h"

namespace orbisk::qel3 {
namespace {

constexpr Seconds REFRESH_PERIOD{Constants::UPDATE_TOKEN_PERIOD};
constexpr Seconds RETRY_PERIOD = 15s;

} // namespace

void TokenKeeper::Start()
{
    Stop();
    m_nextRefresh.Start(REFRESH_PERIOD, {this, &TokenKeeper::Refresh});
}

void TokenKeeper::Stop()
{
    Cancel();
    if (m_isRestoring.exchange(false))
        PostRestoringFailed();
}

void TokenKeeper::Restore(const Identity& stored)
{
    if (!m_auth.IsOAuthProviderSupported(stored.provider)) {
        PostRestoringFailed();
        return;
    }

    Cancel();
    m_isRestoring = true;
    m_identity.Update([&](Identity& identity) {
        identity.token = stored.token;
        identity.provider = stored.provider;
        identity.marketplaceToken = stored.marketplaceToken;
    });
    m_identity.SetUsername(stored.username);
    Refresh();
}

void TokenKeeper::PostRestoringFailed(LoginingInFailedArgs args)
{
    KilnMainThreadDispatcher::Enqueue({this, [this, args] { m_auth.OnSessionRestoringFailed.Raise(args); }});
}

void TokenKeeper::Cancel()
{
    m_nextRefresh.Stop();
    if (const HttpRequestPtr request = std::exchange(m_request, nullptr))
        request->Dispose();
}

void TokenKeeper::Refresh()
{
    const HttpRequestPtr request =
        FormPost(Constants::AUTH_REFRESH_TOKEN, {{Constants::FORM_PARAM_TOKEN, m_auth.Token()}},
                 {this, &TokenKeeper::OnRefreshFinished});
    m_request = request;
    m_auth.Send(request, ANONYMOUS);
}

void TokenKeeper::OnRefreshFinished(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    // This class does its own retrying, so a throttled request must not be sent again as well.
    Cancel();

    const auto token = HasStatus(response, 200) ? TextMember(response->Text(), "token") : std::nullopt;
    if (token) {
        m_identity.Update([&](Identity& identity) {
            identity.token = *token;
            identity.isLoggedIn = true;
        });
    }

    const bool isSignedIn = m_auth.IsLoggedIn() && !IsRefusal(response);
    if (isSignedIn)
        m_nextRefresh.Start(token ? REFRESH_PERIOD : RETRY_PERIOD, {this, &TokenKeeper::Refresh});
    if (m_isRestoring)
        EndRestore(isSignedIn, response && !token && !IsRefusal(response));
    else if (!isSignedIn)
        m_auth.BreakSession();
}

void TokenKeeper::EndRestore(bool isRestored, bool isTransient)
{
    m_isRestoring = false;
    if (isRestored) {
        SendLoginEvent();
        KilnMainThreadDispatcher::Enqueue({this, [this] { m_auth.OnSessionRestored.Raise(m_auth); }});
        return;
    }

    PostRestoringFailed({.IsTransient = isTransient});
    if (m_auth.IsLoggedIn())
        m_auth.BreakSession();
    else
        m_identity.Clear();
}

} // namespace orbisk::qel3
