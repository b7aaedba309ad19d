/*
 * Sends one catalogue search for an application and turns its answer into exactly one of three
 * events: failed, up to date, or update needed. Check starts the search through LoadGameData, and
 * DoOnLoaded takes the answer, which FirstEntry reduces to an entry or null. The entry is kept as
 * shared state, because the update button needs its link later, when the response has long been
 * handled.
 */
#include "hub/shell/session/check_update_panel_ui.h"

#include "core/paging/paginable_filter.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace orbisk {
namespace {

using qel3::GameDescriptionData;

/// The entry of the answer's first envelope, or null if the answer holds none.
std::shared_ptr<GameDescriptionData> FirstEntry(const HttpResponsePtr& response)
{
    // The order of the checks matters: the text is parsed only for a successful response, and
    // front() may be called only on an array that is not empty. An answer of [] therefore gives
    // null, which DoOnLoaded reports as a failed check.
    if (!IsSuccess(response))
        return nullptr;
    const auto json = TryParseJson(response->Text());
    if (!json || !json->is_array() || json->get_array().empty())
        return nullptr;
    // Building the container can throw on an entry of an unexpected shape. Caught here, that ends
    // as a failed check like the others, instead of an exception leaving the response handler.
    try {
        return Make<qel3::GameContainer>(json->get_array().front())->Payload();
    } catch (const std::exception& error) {
        LogWarning(std::string("CheckUpdatePanelUI: the catalogue entry cannot be read: ") + error.what());
        return nullptr;
    }
}

} // namespace

void CheckUpdatePanelUI::Check(const std::string& techName)
{
    LogInfo("CheckUpdatePanelUI Check() tech_name : " + techName);
    LoadGameData(techName);
}

void CheckUpdatePanelUI::LoadGameData(const std::string& techName)
{
    const HttpRequestPtr request = qel3::ContainerRequests::Find({
        {"name", "gamedata"},
        {"payload__value__tech_name", techName},
        qel3::PayloadTypeField(qel3::ContainerType::GameData),
        {"perm", qel3::Constants::PERMISSION_PUBLIC_SERVER_SIDE_ONLY},
    });
    // Subscribed before the request is sent, so that its end cannot be missed.
    request->OnFinished.Add(this, &CheckUpdatePanelUI::DoOnLoaded);
    qel3::Auth::Instance().SendAutorizedRequest(request, false);
}

void CheckUpdatePanelUI::DoOnLoaded(const HttpRequestPtr& /*request*/, const HttpResponsePtr& response)
{
    // Stored before any event is raised, so that a handler of the failure can already read
    // LastAnswer().
    m_lastAnswer = response;
    const auto entry = FirstEntry(response);
    if (!entry) {
        OnCheckUpdateFailed.Raise();
        return;
    }
    current_app_data = entry;
    const auto status = entry->Status();
    LogInfo("CheckUpdatePanelUI DoOnLoaded() app_data.Status : " + EnumName(status));
    // Every status other than this one counts as needing an update, whatever its reason.
    if (status == GameDescriptionData::StatusType::InstalledAndUpToDate) {
        OnCheckUpdateCompleteUpToDate.Raise();
    } else {
        Show();
        OnCheckUpdateCompleteNeedUpdate.Raise();
    }
}

// Listeners hear of the press first. The link is then handed to the leaving flow, not opened here;
// with no entry loaded or no such flow, the event is all that happens.
void CheckUpdatePanelUI::DoButtonUpdatePressed()
{
    OnButtonUpdatePressed.Raise();
    LeavingFlow* leaving = LeavingFlow::Current();
    if (current_app_data && leaving)
        leaving->OpenURLWithWarningMessage(current_app_data->URL());
}

} // namespace orbisk
