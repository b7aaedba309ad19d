#include "hub/accounts/sign_in/version_check_screen.h"

#include "core/containers/json_container.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "data/catalogue/games/game_description_data.h"
#include "hub/accounts/sign_in/web_link.h"
#include "platform/device/package_bridge.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "scene/widgets/label.h"
#include "scene/widgets/rich_text.h"

namespace orbisk {

using qel3::GameDescriptionData;

void VersionCheckModel::SendGameDescriptionRequest(const std::string& techName)
{
    namespace C = qel3::Constants;
    const std::string address =
        std::string(C::ENDPOINT_CONTAINERS_FIND) + "?name=" + C::USER_PUBLIC_DATA_GAME_DESCRIPTION_KEY +
        "&payload__value__tech_name=" + techName + "&payload__type=103&perm=" + C::PERMISSION_PUBLIC_SERVER_SIDE_ONLY;
    m_currentRequest = Make<HttpRequest>(Uri(address), HttpMethod::Get,
                                         HttpCallback{this, &VersionCheckModel::OnGetDescriptionResponse});
    qel3::Auth::Instance().SendAutorizedRequest(m_currentRequest, false);
}

void VersionCheckModel::Abort()
{
    if (m_currentRequest)
        qel3::Auth::Instance().AbortRequest(m_currentRequest);
}

void VersionCheckModel::OnGetDescriptionResponse(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    m_currentRequest = nullptr;
    if (!IsSuccess(response))
        return;
    if (response->Text() == "[]") {
        LogError("No gamedata container on the server for this application's technical name: " +
                 request->GetUri().ToString());
        return;
    }
    try {
        const Json answer = ParseJson(response->Text());
        const auto& entries = answer.as_array();
        if (entries.empty())
            return;
        m_current = Make<qel3::JsonContainer<GameDescriptionData>>(entries.front())->Payload();
    } catch (const std::exception& error) {
        LogWarning(std::string("The catalogue entry of this application cannot be read: ") + error.what());
        return;
    }
    VersionDataReceived.Raise();
}

void VersionCheckView::EnableMessageMode(const std::string& message)
{
    m_processingElement->Pause();
    m_messageText->SetText(message);
    EnableLayoutGroupByID(1);
}

void VersionCheckView::ResetView()
{
    m_messageText->SetText({});
}

void VersionCheckController::Initialize()
{
    Header().Initialize(GetText("auth_server_header_text"), false);
    Header().BackButton().Pressed.Add(this, &VersionCheckController::OnVersionControllerBack);
    Header().View().Enable();
    m_versionCheckView->Localize(GetLocaleProvider());
    m_model = Make<VersionCheckModel>();
    m_model->VersionDataReceived.Add(this, &VersionCheckController::OnVersionDataRecieved);
    m_model->SendGameDescriptionRequest(TechName);
}

void VersionCheckController::DisableModule()
{
    DisableView();
    DisableController();
}

void VersionCheckController::DisableView()
{
    m_versionCheckView->ResetView();
    m_versionCheckView->Disable();
}

void VersionCheckController::DisableController()
{
    if (m_model)
        m_model->VersionDataReceived.Remove(this, &VersionCheckController::OnVersionDataRecieved);
    Header().BackButton().Pressed.Remove(this, &VersionCheckController::OnVersionControllerBack);
}

void VersionCheckController::OnVersionDataRecieved()
{
    const auto& data = m_model->CurrentGameDescriptionData();
    if (!data)
        return;
    if (data->Status() == GameDescriptionData::StatusType::InstalledAndNeedToUpdate) {
        m_versionCheckView->EnableMessageMode(GetText("auth_version_check_message") + "<br>" +
                                              GetLocalizedVersionString());
        m_versionCheckView->UpdateButton().Pressed.AddUnique(this, &VersionCheckController::OnUpdateButtonPressed);
        return;
    }
    if (VersionCheckComplete.IsEmpty())
        return;
    DisableView();
    DisableController();
    VersionCheckComplete.Raise();
}

std::string VersionCheckController::GetLocalizedVersionString() const
{
    const auto& data = *m_model->CurrentGameDescriptionData();
    const std::string installed = PackageBridge::Instance().InstalledVersion(data.AndroidBundleId()).value_or("");
    const std::string remote = data.AndroidVersion().value_or("");
    LogWarning("The package " + data.AndroidBundleId() + " is at " + installed + ", the catalogue has " + remote);
    return GetText("auth_version_local") + EscapeRichText(installed) + "<br>" + GetText("auth_version_remote") +
           EscapeRichText(remote);
}

void VersionCheckController::OnUpdateButtonPressed()
{
    m_versionCheckView->UpdateButton().Pressed.Remove(this, &VersionCheckController::OnUpdateButtonPressed);
    SignIn::OpenWebAddress(m_model->CurrentGameDescriptionData()->URL());
    StartTask(QuitAfter(3s));
}

Task VersionCheckController::QuitAfter(Seconds delay)
{
    co_await Wait(delay);
    PackageBridge::Instance().Quit();
}

void VersionCheckController::OnVersionControllerBack()
{
    if (m_model)
        m_model->Abort();
    Abort.Raise();
}

} // namespace orbisk
