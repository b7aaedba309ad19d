#include "hub/accounts/welcome/user_message_panel_ui.h"

#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "data/catalogue/apps/application_manifest.h"
#include "hub/shell/flows/hub_language.h"
#include "platform/http/http_request.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "scene/widgets/label.h"

namespace orbisk {

using qel3::Helper::AddGetParameter;

void UserMessagePanelUI::StartInit()
{
    messages.clear();
    OnHideComplete.AddUnique(this, &UserMessagePanelUI::NeedShow);
}

void UserMessagePanelUI::CheckUserMessages()
{
    qel3::IAuth& auth = qel3::Auth::Instance();
    // Values go in as they stand, the pattern's brackets and bar included.
    Uri uri(qel3::Constants::ENDPOINT_CONTAINERS_PAGINATED_FIND);
    uri = AddGetParameter(uri, "owner__username", auth.Username(), true);
    uri = AddGetParameter(uri, "payload__type", StartUserMessage::PAYLOAD_TYPE, false);
    uri = AddGetParameter(uri, "offset", "0", false);
    uri = AddGetParameter(uri, "limit", "10", false);
    uri = AddGetParameter(uri, "payload__value__show", "true", false);
    uri = AddGetParameter(uri, "payload__value__application__regex",
                          "(" + qel3::ApplicationManifest::TechName() + "|common)", false);
    const auto request =
        Make<HttpRequest>(uri, HttpMethod::Get, HttpCallback{this, &UserMessagePanelUI::DoOnMessagesLoaded});
    auth.SendAutorizedRequest(request, false);
}

void UserMessagePanelUI::DoOnMessagesLoaded(const HttpRequestPtr& /*request*/, const HttpResponsePtr& response)
{
    if (!response || !response->IsSuccess())
        return;
    const std::optional<Json> answer = TryParseJson(response->Text());
    const Json* results = answer ? FindMember(*answer, "results") : nullptr;
    if (!results || !results->is_array())
        return;
    for (const Json& element : results->as_array()) {
        StartUserMessage message;
        if (message.Deserialize(element))
            messages.push_back(std::move(message));
        else
            LogWarning("UserMessagePanelUI skipped a start-up message that it cannot read");
    }
    NeedShow();
}

void UserMessagePanelUI::NeedShow()
{
    if (IsVisible() || messages.empty())
        return;
    current_msg = std::move(messages.front());
    messages.pop_front();
    const std::string language = CurrentHubLanguage();
    if (title_label)
        title_label->SetText(current_msg->Title()[language]);
    if (message_label)
        message_label->SetText(current_msg->Description()[language]);
    Show();
}

void UserMessagePanelUI::CloseClick()
{
    Hide();
    if (!current_msg || !current_msg->ShowOnce())
        return;
    const auto uri = qel3::Helper::Endpoint(qel3::Constants::PATCH_CONTAINER_PAYLOAD_BY_UUID, current_msg->UUID());
    const auto request = Make<HttpRequest>(uri, HttpMethod::Patch);
    request->AddField("payload",
                      current_msg->SeserializePayloadWtihNewType(StartUserMessage::SWITCHED_OFF_PAYLOAD_TYPE));
    qel3::Auth::Instance().SendAutorizedRequest(request, false);
}

} // namespace orbisk
