#include "hub/accounts/sign_in/login_alternatives_screen.h"

#include "connection/auth/auth_default.h"
#include "connection/servers/server_selector.h"
#include "core/service/constants.h"
#include "data/player/player_profile.h"
#include "hub/accounts/sign_in/web_link.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace orbisk {
namespace {

using qel3::Auth;

std::optional<std::string> TextMember(const Json& json, std::string_view key)
{
    const auto* object = json.if_object();
    const auto* member = object ? object->if_contains(key) : nullptr;
    if (!member || !member->is_string())
        return std::nullopt;
    return std::string(member->as_string());
}

std::optional<Json> Body(const HttpResponsePtr& response)
{
    return IsSuccess(response) ? TryParseJson(response->Text()) : std::nullopt;
}

} // namespace

void ZUPOModel::Initialize()
{
    m_currentData = {};
    SendAuthorizationUrlRequest();
}

void ZUPOModel::SendAuthorizationUrlRequest()
{
    m_currentRequest = Make<HttpRequest>(Uri(qel3::Constants::ENDPOINT_ZUPO_GET_AUTH_URL), HttpMethod::Get,
                                         HttpCallback{this, &ZUPOModel::OnAuthorizationUrlReceived});
    Auth::Instance().SendUnautorizedRequest(m_currentRequest, false);
}

void ZUPOModel::OnAuthorizationUrlReceived(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    m_currentRequest = nullptr;
    if (!IsSuccess(response)) {
        AuthorizationURLFailed.Raise();
        LogWarning("ZUPO URL GET FAILED");
        return;
    }
    const auto body = Body(response);
    const auto state = body ? TextMember(*body, "state") : std::nullopt;
    const auto url = body ? TextMember(*body, "url") : std::nullopt;
    if (!state || !url)
        return;
    m_currentData.State = *state;
    m_currentData.URL = *url;
    SignIn::OpenWebAddress(m_currentData.URL);
    AuthorizationURLRecieved.Raise();
}

void ZUPOModel::SendZUPOPollingRequest()
{
    m_currentRequest = Make<HttpRequest>(Uri(qel3::Constants::ENDPOINT_ZUPO_POLLING_POST_URL), HttpMethod::Post,
                                         HttpCallback{this, &ZUPOModel::OnPollingResponseRecieved});
    m_currentRequest->AddField("state", m_currentData.State);
    Auth::Instance().SendUnautorizedRequest(m_currentRequest, false);
}

void ZUPOModel::OnPollingResponseRecieved(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    m_currentRequest = nullptr;
    if (!IsSuccess(response)) {
        LogWarning("ZUPO POLLING POST FAILED");
        return;
    }
    const auto body = Body(response);
    const auto detail = body ? TextMember(*body, "detail") : std::nullopt;
    if (!detail)
        return;
    if (*detail != "Success") {
        PollingTryAgain.Raise();
        return;
    }
    const auto token = TextMember(*body, "access_token");
    if (!token)
        return;
    m_currentData.Token = *token;
    PollingSuccess.Raise();
}

void LoginAlternativesController::Initialize()
{
    Header().Initialize(GetText("auth_zupo_title"), false);
    Header().BackButton().Pressed.AddUnique(this, &LoginAlternativesController::OnBack);
    Header().View().Enable();
    m_loginAlternativesView->Localize(GetLocaleProvider());
    m_zupoModel = Make<ZUPOModel>();
    m_zupoModel->AuthorizationURLRecieved.Add(this, &LoginAlternativesController::OnZupoAuthorizationURLRecieved);
    m_zupoModel->AuthorizationURLFailed.Add(this, &LoginAlternativesController::OnZupoAuthorizationURLFailed);
    m_zupoModel->Initialize();
}

void LoginAlternativesController::DisableModule()
{
    m_loginAlternativesView->ResetView();
    m_loginAlternativesView->Disable();
    UnsubscribeFromModelEvents();
    Header().BackButton().Pressed.Remove(this, &LoginAlternativesController::OnBack);
    UnsubscribeFromAuth();
    // Answers still in flight, and a poll that waits its second, must find nobody.
    m_zupoModel = nullptr;
}

void LoginAlternativesController::UnsubscribeFromModelEvents()
{
    if (!m_zupoModel)
        return;
    auto& model = *m_zupoModel;
    model.AuthorizationURLRecieved.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLRecieved);
    model.AuthorizationURLFailed.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLFailed);
    model.PollingSuccess.Remove(this, &LoginAlternativesController::OnZupoPollingSuccess);
    model.PollingTryAgain.Remove(this, &LoginAlternativesController::OnZupoTryAgain);
}

void LoginAlternativesController::UnsubscribeFromAuth()
{
    Auth::Instance().OnLoggedIn.Remove(this, &LoginAlternativesController::OnAuthLoggedIn);
    Auth::Instance().OnLoginingFailed.Remove(this, &LoginAlternativesController::OnAuthLoginFailed);
}

void LoginAlternativesController::OnZupoAuthorizationURLRecieved()
{
    auto& model = *m_zupoModel;
    model.AuthorizationURLRecieved.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLRecieved);
    model.AuthorizationURLFailed.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLFailed);
    model.PollingSuccess.AddUnique(this, &LoginAlternativesController::OnZupoPollingSuccess);
    model.PollingTryAgain.AddUnique(this, &LoginAlternativesController::OnZupoTryAgain);
    model.SendZUPOPollingRequest();
}

void LoginAlternativesController::OnZupoAuthorizationURLFailed()
{
    auto& model = *m_zupoModel;
    model.AuthorizationURLRecieved.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLRecieved);
    model.AuthorizationURLFailed.Remove(this, &LoginAlternativesController::OnZupoAuthorizationURLFailed);
}

Task LoginAlternativesController::PollZupo()
{
    co_await Wait(1s);
    if (m_zupoModel)
        m_zupoModel->SendZUPOPollingRequest();
}

void LoginAlternativesController::OnZupoPollingSuccess()
{
    auto& model = *m_zupoModel;
    model.PollingSuccess.Remove(this, &LoginAlternativesController::OnZupoPollingSuccess);
    model.PollingTryAgain.Remove(this, &LoginAlternativesController::OnZupoTryAgain);
    Auth::Instance().OnLoggedIn.AddUnique(this, &LoginAlternativesController::OnAuthLoggedIn);
    Auth::Instance().OnLoginingFailed.AddUnique(this, &LoginAlternativesController::OnAuthLoginFailed);
    qel3::ServerSelector::Instance().GetAuth().GetUserWithZUPOToken(model.CurrentData().Token);
}

void LoginAlternativesController::OnAuthLoggedIn(qel3::IAuth&)
{
    qel3::PlayerProfile::Instance().Load({this, &LoginAlternativesController::OnZupoPlayerProfileLoaded},
                                         {this, &LoginAlternativesController::OnZupoPlayerProfileLoadingFailed});
}

void LoginAlternativesController::OnAuthLoginFailed(const qel3::LoginingInFailedArgs&)
{
    OnLoginFailed.Raise();
}

void LoginAlternativesController::OnZupoPlayerProfileLoaded(qel3::IPlayerProfile&)
{
    LogInfo("The profile has loaded after the sign-in through the identity platform");
    OnLoginSuccess.Raise();
}

void LoginAlternativesController::OnZupoPlayerProfileLoadingFailed(qel3::IPlayerProfile&)
{
    LogInfo("The profile failed to load after the sign-in through the identity platform");
}

void LoginAlternativesController::OnBack()
{
    Header().BackButton().Pressed.Remove(this, &LoginAlternativesController::OnBack);
    BackPressed.Raise();
}

} // namespace orbisk
