/*
 * Checks the selected server's maintenance schedule and turns the answer into one message or a
 * hidden view. ServerController builds a ServerModel, subscribes to it and starts it; the model
 * loads the schedule at once if ServerSelector has a selection, or else calls InitExperiment and
 * loads it when the server list changes. Success and failure both come back through
 * MaintenanceLoaded, from which the controller composes rich text for ServerView. The model stops
 * following the server list at the first answer, on DisableModule or when it is destroyed.
 */
#include "hub/accounts/sign_in/server_screen.h"

#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "scene/widgets/label.h"
#include "scene/widgets/rich_text.h"

namespace orbisk {
namespace {

using qel3::ServerSelector;

constexpr char BREAK[] = "<br><br>";

std::string Shown(DateTime time)
{
    return time.ToString("dd.MM.yyyy HH:mm");
}

} // namespace

ServerModel::~ServerModel()
{
    UnsubscribeFromServerSelectorEvents();
}

void ServerModel::Initialize()
{
    ServerSelector::Instance().OnListChanged.Add(this, &ServerModel::OnServerSelectorListChanged);
    m_isFollowingList = true;
    LoadServerList();
}

void ServerModel::UnsubscribeFromServerSelectorEvents()
{
    // The flag is cleared first, so repeated calls from the first answer, DisableController and
    // the destructor remove the handler once per Initialize.
    if (std::exchange(m_isFollowingList, false))
        ServerSelector::Instance().OnListChanged.Remove(this, &ServerModel::OnServerSelectorListChanged);
}

void ServerModel::LoadServerList()
{
    // Works once per model: the first call sets the flag and later ones return here, whatever
    // became of that first load.
    if (std::exchange(m_isInitialServerListLoaded, true))
        return;
    if (ServerSelector::Instance().IsSelected())
        LoadMaintenanceForSelectedServer();
    else
        ServerSelector::Instance().InitExperiment();
}

void ServerModel::OnServerSelectorListChanged(const qel3::ServersListChangedArgs&)
{
    // Selecting each in turn leaves the last one selected, as every earlier list did.
    m_servers.clear();
    for (const qel3::ServerInfo& server : ServerSelector::Instance().Servers()) {
        m_servers.emplace_back(server.Name, server.Host);
        ServerSelector::Instance().Select(server);
    }
    LoadMaintenanceForSelectedServer();
}

void ServerModel::LoadMaintenanceForSelectedServer()
{
    // With nothing selected, as can be after an empty list, no load starts and MaintenanceLoaded
    // is not raised.
    if (!ServerSelector::Instance().IsSelected())
        return;
    m_loading = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
    m_loading->Load({this, &ServerModel::OnScheduleLoaded}, {this, &ServerModel::OnScheduleFailed});
}

void ServerModel::SelectServerAndLoadMaintenance(const qel3::ServerInfo& server)
{
    // Name and host must both match an entry copied at the last list change; before the first such
    // change the copy is empty, so no server passes.
    if (std::ranges::find(m_servers, std::pair(server.Name, server.Host)) == m_servers.end())
        return;
    ServerSelector::Instance().Select(server);
    LoadMaintenanceForSelectedServer();
}

void ServerModel::SelectServerByName(const std::string& serverName)
{
    const auto listed = std::ranges::find(m_servers, serverName, &std::pair<std::string, std::string>::first);
    if (listed != m_servers.end())
        ServerSelector::Instance().Select(ServerSelector::Instance().GetServerByName(serverName));
}

void ServerModel::Abort()
{
    // Clearing the member before the call means that a handler run during Abort finds no load in
    // progress, while the local pointer keeps the schedule alive until the call returns.
    if (const auto loading = std::exchange(m_loading, nullptr))
        loading->Abort();
}

void ServerModel::OnScheduleLoaded(qel3::IServerMaintenanceSchedule& schedule)
{
    m_loading = nullptr;
    const auto container = schedule.Container();
    const auto payload = container ? container->Payload() : nullptr;
    MaintenanceLoadStatusArgs args;
    args.IsSuccessfullyLoaded = true;
    args.CurrentHost = ServerSelector::Instance().Current().Host;
    // A missing container or payload counts as Undefined, so the cases below that read the payload
    // are reached only when it exists.
    args.MaintenanceStatus = payload ? static_cast<Status>(payload->Status()) : Status::Undefined;
    switch (args.MaintenanceStatus) {
    case Status::Undefined:
    case Status::NotScheduled:
        break;
    case Status::Scheduled:
    case Status::InProgress:
        if (payload->Description())
            args.MaintenanceMessage = payload->Description()->Description()[m_languageCode];
        // Converted here because ComposeMessage formats the start, and the end derived from it,
        // without converting.
        args.StartDateTime = payload->StartDate().ToLocalTime();
        args.Duration = payload->Duration();
        break;
    // The cast lets through numbers outside 0 to 3; they end here, before the event is raised.
    default:
        throw std::out_of_range("Unknown maintenance status");
    }
    MaintenanceLoaded.Raise(args);
}

void ServerModel::OnScheduleFailed(qel3::IServerMaintenanceSchedule&)
{
    m_loading = nullptr;
    // The success flag keeps its default of false, which makes ComposeMessage return the bare
    // error text.
    MaintenanceLoadStatusArgs args;
    args.CurrentHost = ServerSelector::Instance().Current().Host;
    MaintenanceLoaded.Raise(args);
}

void ServerView::ProcessingMode()
{
    EnableLayoutGroupByID(0);
    m_processingElement->Play();
}

void ServerView::EnableMessageMode(const std::string& message)
{
    m_processingElement->Pause();
    m_maintenanceMessageText->SetText(message);
    EnableLayoutGroupByID(1);
}

void ServerView::ResetView()
{
    m_maintenanceMessageText->SetText({});
}

std::string ServerView::MessageText() const
{
    return m_maintenanceMessageText->Text();
}

void ServerController::Initialize()
{
    // The language code stays fixed for the model's life and picks the translation of the
    // maintenance description; without a language it is empty.
    m_serverModel = Make<ServerModel>(GetLocaleProvider().Language() ? GetLocaleProvider().Language()->Code() : "");
    m_serverView->Localize(GetLocaleProvider());
    Header().Initialize(GetText("auth_server_header_text"), false);
    Header().BackButton().Pressed.Add(this, &ServerController::OnServerControllerBack);
    Header().View().Enable();
    // Subscribed before the model starts, so that an answer given during its Initialize is not
    // missed.
    m_serverModel->MaintenanceLoaded.Add(this, &ServerController::OnMaintenanceLoaded);
    m_serverModel->Initialize();
}

void ServerController::DisableModule()
{
    m_serverView->ResetView();
    m_serverView->Disable();
    DisableController();
}

void ServerController::DisableController()
{
    // No model exists until the first Initialize, and DisableModule may come earlier.
    if (m_serverModel) {
        m_serverModel->MaintenanceLoaded.Remove(this, &ServerController::OnMaintenanceLoaded);
        m_serverModel->UnsubscribeFromServerSelectorEvents();
    }
    Header().BackButton().Pressed.Remove(this, &ServerController::OnServerControllerBack);
}

std::string ServerController::ComposeMessage(const ServerModel::MaintenanceLoadStatusArgs& args,
                                             const std::function<std::string(const std::string&)>& text)
{
    using Status = ServerModel::Status;
    if (!args.IsSuccessfullyLoaded)
        return text("auth_server_maintenance_error");
    // The description joins text that carries line break tags, so its own markup is escaped; the
    // localised texts go in as they are.
    const std::string description = EscapeRichText(args.MaintenanceMessage);
    // A start of 22:30 with a duration of 2 hours gives an end of 00:30 on the next date.
    const std::string end = Shown(args.StartDateTime + args.Duration);
    switch (args.MaintenanceStatus) {
    case Status::Scheduled:
        return text("auth_server_maintenance_scheduled") + BREAK + Shown(args.StartDateTime) + BREAK + description +
               BREAK + text("auth_server_maintenance_expected_time") + BREAK + end;
    case Status::InProgress:
        return text("auth_server_maintenance_in_progress") + " " + text("auth_server_maintenance_expected_time") +
               BREAK + end + BREAK + text("auth_server_maintenance_message") + BREAK + description;
    // Undefined arrives here with an empty description, as OnScheduleLoaded fills it only for
    // Scheduled and InProgress.
    default:
        return text("auth_server_maintenance_error") + BREAK + text("auth_server_maintenance_message") + BREAK +
               description;
    }
}

void ServerController::OnMaintenanceLoaded(const ServerModel::MaintenanceLoadStatusArgs& args)
{
    // One answer is all the screen needs: a later change of the server list must not select servers under whoever
    // has signed in by then.
    m_serverModel->UnsubscribeFromServerSelectorEvents();
    // Undefined is not treated like NotScheduled: it still shows a message that has to be
    // confirmed.
    if (args.IsSuccessfullyLoaded && args.MaintenanceStatus == ServerModel::Status::NotScheduled) {
        m_serverView->Disable();
        return;
    }
    m_serverView->EnableMessageMode(ComposeMessage(args, [this](const std::string& key) { return GetText(key); }));
    // The handler stays until the button is pressed, so a further answer before that must not add
    // it twice.
    m_serverView->WarningConfirmButton().Pressed.AddUnique(this, &ServerController::OnConfirm);
}

void ServerController::OnConfirm()
{
    m_serverView->WarningConfirmButton().Pressed.Remove(this, &ServerController::OnConfirm);
    m_serverView->Disable();
}

} // namespace orbisk
