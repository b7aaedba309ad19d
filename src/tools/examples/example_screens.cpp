#include "tools/examples/example_screens.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "connection/session/session_data.h"
#include "core/containers/json_container.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "data/catalogue/curriculum/curriculums.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/catalogue/general/tasks.h"
#include "data/catalogue/general/vellacads.h"
#include "data/catalogue/items/items.h"
#include "data/economy/money/accounts_table_payload.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/private_items.h"
#include "data/player/public_items.h"
#include "data/schools/school_tables.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/identity/guid.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace orbisk {
namespace {

namespace fs = std::filesystem;
using qel3::Auth;
using qel3::Debugger;
using qel3::IAuth;
using qel3::PlayerProfile;
using qel3::ServerSelector;

/// The test accounts are settings of the test set-up: none is built in.
std::string Setting(std::string_view key)
{
    return Settings::Instance().Get(key, "");
}

std::shared_ptr<qel3::IServerMaintenanceSchedule> Schedule()
{
    return PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
}

std::string LocalTime()
{
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::Instance().UtcNow());
    return fmt::format("{:%H:%M:%S}", now);
}

} // namespace

// ExampleScreen

void ExampleScreen::Update()
{
    m_gui.Begin();
    Draw(m_gui);
    for (const std::string& line : m_log)
        m_gui.Label(line);
    m_gui.End();
}

void ExampleScreen::OnDestroy()
{
    Auth::Instance().OnLoggedIn.RemoveAll(this);
    Auth::Instance().OnLoginingFailed.RemoveAll(this);
    Auth::Instance().OnLogout.RemoveAll(this);
    Auth::Instance().OnSessionBroke.RemoveAll(this);
    Auth::Instance().OnServerBecameReachable.RemoveAll(this);
    Auth::Instance().OnServerBeacmeUnreachable.RemoveAll(this);
    ServerSelector::Instance().OnListChanged.RemoveAll(this);
    qel3::EventsSender::Instance().OnEventHandledByServer.RemoveAll(this);
}

void ExampleScreen::Note(std::string line)
{
    LogInfo(line);
    m_log.push_back(std::move(line));
}

void ExampleScreen::Trace(std::string line)
{
    Debugger::Log(line);
    m_log.push_back(std::move(line));
}

void ExampleScreen::DrawServerChoice(ImmediateGui& gui)
{
    ServerSelector& selector = ServerSelector::Instance();
    if (selector.IsSelected())
        return;
    gui.Label("Select server:");
    for (const qel3::ServerInfo& server : selector.Servers()) {
        if (gui.Button(server.Name))
            selector.Select(server);
    }
}

Task ExampleScreen::WaitForServer()
{
    ServerSelector::Instance().InitExperiment();
    while (!ServerSelector::Instance().IsSelected())
        co_await NextFrame();
}

// SignedInExample

void SignedInExample::Start()
{
    ServerSelector::Instance().InitExperiment();
    Auth::Instance().OnLoggedIn.Add(this, [this] { m_isLoggingIn = false; });
    Auth::Instance().OnLoginingFailed.Add(this, [this] { m_isLoggingIn = false; });
}

void SignedInExample::Draw(ImmediateGui& gui)
{
    ServerSelector& selector = ServerSelector::Instance();
    IAuth& auth = Auth::Instance();
    if (!selector.IsSelected()) {
        gui.Label("Select server:");
        for (const qel3::ServerInfo& server : selector.Servers()) {
            if (gui.Button(server.Name))
                selector.Select(server);
        }
        return;
    }
    const auto schedule = Schedule();
    if (!schedule->IsReady()) {
        if (!schedule->IsLoading())
            schedule->Load();
        else
            gui.Label("Loading maintenance");
        return;
    }
    if (!auth.IsLoggedIn()) {
        if (m_isLoggingIn) {
            gui.Label("Logging in");
            return;
        }
        gui.Label("Sing in:");
        gui.Label("username");
        gui.TextField(m_username);
        gui.Label("password");
        gui.PasswordField(m_password, '*');
        if (gui.Button("Login")) {
            m_isLoggingIn = true;
            auth.Login(m_username, m_password);
        }
        return;
    }
    DrawSignedIn(gui);
}

// ExampleAuthLogin

void ExampleAuthLogin::Start()
{
    StartTask(Run());
}

Task ExampleAuthLogin::Run()
{
    co_await EndOfFrame();
    co_await WaitForServer();
    Schedule()->Load();
    while (!Schedule()->IsReady())
        co_await NextFrame();
    Auth::Instance().Login(Setting("examples.login.username"), Setting("examples.login.password"));
    while (!Auth::Instance().IsLoggedIn())
        co_await NextFrame();
    co_await Wait(std::chrono::seconds(2));
    Trace("Logged in");
}

// FacebookLogin

void FacebookLogin::Start()
{
    Auth::Instance().OnLoggedIn.Add(this, [this](IAuth& auth) {
        Auth::Instance().OnLoggedIn.RemoveAll(this);
        Trace(auth.Username());
    });
    StartTask(Run());
}

Task FacebookLogin::Run()
{
    co_await WaitForServer();
    // The sign-in's requests go through the gate, which refuses them until it knows the maintenance windows.
    Schedule()->Load();
    while (!Schedule()->IsReady())
        co_await NextFrame();
    Auth::Instance().Login(qel3::OAuthProvider::Facebook);
}

// ExamplePing

void ExamplePing::Start()
{
    Auth::Instance().OnServerBecameReachable.Add(this, [this] { Trace("connected"); });
    Auth::Instance().OnServerBeacmeUnreachable.Add(this, [this] { Trace("disconnected"); });
    ServerSelector::Instance().InitExperiment();
}

void ExamplePing::Draw(ImmediateGui& gui)
{
    // There is nothing to ping before a server is chosen.
    if (!ServerSelector::Instance().IsSelected())
        return DrawServerChoice(gui);
    if (gui.Button("Ping", GuiRect{0, 0, 200, 100}))
        Auth::Instance().Ping();
}

// ExampleRegistration

void ExampleRegistration::Start()
{
    StartTask(Run());
}

void ExampleRegistration::Draw(ImmediateGui& gui)
{
    DrawServerChoice(gui);
}

Task ExampleRegistration::Run()
{
    co_await EndOfFrame();
    co_await WaitForServer();
    Schedule()->Load();
    while (!Schedule()->IsReady())
        co_await NextFrame();
    if (m_generate) {
        m_username = "test_registration_" + Guid::NewGuid().ToCompactString().substr(0, 10);
        m_password = Guid::NewGuid().ToString();
    }
    Auth::Instance().Register(m_username, m_password,
                              qel3::RegistrationCallback(this,
                                                         [this](const std::string& username, bool isOk) {
                                                             Trace("username:" + username);
                                                             Trace(std::string("OK: ") + (isOk ? "True" : "False"));
                                                         }),
                              m_justCheckAbility);
}

// ExampleAddSchool

void ExampleAddSchool::Start()
{
    Note("Start");
    ServerSelector::Instance().OnListChanged.Add(this, [this](const qel3::ServersListChangedArgs& change) {
        Note("Found " + std::to_string(change.To.Count()) + " servers");
    });
    Auth::Instance().OnLoggedIn.Add(this, [this] {
        Note("Logged in");
        m_stage = Stage::SendEvent;
    });
    Auth::Instance().OnLoginingFailed.Add(this, [this] {
        Note("Logining failed");
        m_stage = Stage::Login;
    });
    qel3::EventsSender::Instance().OnEventHandledByServer.Add(this, [this](const qel3::EventData& event) {
        if (!m_eventUid.empty() && event.UID() == m_eventUid) {
            Note("Finished successfull");
            m_stage = Stage::End;
        }
    });
    StartTask(Run());
}

Task ExampleAddSchool::Run()
{
    m_stage = Stage::LookingForServers;
    ServerSelector::Instance().InitExperiment();
    m_stage = Stage::SelectServers;
    while (!ServerSelector::Instance().IsSelected())
        co_await NextFrame();
    m_stage = Stage::LoadingMaintenance;
    Schedule()->Load();
    while (!Schedule()->IsReady())
        co_await NextFrame();
    if (!Auth::Instance().IsLoggedIn()) {
        m_stage = Stage::Logining;
        Auth::Instance().Login(Setting("examples.school.username"), Setting("examples.school.password"));
        while (m_stage == Stage::Logining)
            co_await NextFrame();
        // A refused account is not tried again: the same password would only be refused again.
        if (m_stage != Stage::SendEvent)
            co_return;
    }
    m_stage = Stage::SendEvent;
    const qel3::EventData event = qel3::EventsDatabase::GetGeneralAddSchool(Auth::Instance().Username());
    m_eventUid = event.UID();
    m_stage = Stage::WaitingForAnswer;
    qel3::EventsSender::Instance().Send(event);
}

// ExampleConfigLoad

void ExampleConfigLoad::Start()
{
    StartTask(Run());
}

void ExampleConfigLoad::LogConfig(int step)
{
    const auto data = PlayerProfile::Instance().PublicData();
    const std::string text =
        data && data->Config() && data->Config()->IsReady() ? WriteJson(data->Config()->Source()) : "null";
    Note("ExampleConfigLoad PlayerProfile.Instance.PublicData.Config " + std::to_string(step) + " : " + text);
}

Task ExampleConfigLoad::Run()
{
    Note("ExampleConfigLoad Start");
    co_await EndOfFrame();
    co_await WaitForServer();
    Schedule()->Load();
    while (!Schedule()->IsReady() && Auth::Instance().IsServerReachable())
        co_await NextFrame();
    PlayerProfile::Instance().SetUsername(std::nullopt);
    LogConfig(0);
    const auto items = PlayerProfile::Instance().GeneralData()->Items();
    items->Load();
    while (items->IsLoading())
        co_await NextFrame();
    Note("ExampleConfigLoad Items Load complete at : " + LocalTime());
    StartTask(SignedIn());
}

Task ExampleConfigLoad::SignedIn()
{
    LogConfig(1);
    co_await Wait(std::chrono::seconds(5));
    Note("ExampleConfigLoad Load 1");
    Auth::Instance().Login(Setting("examples.config.username"), Setting("examples.config.password"));
    while (!Auth::Instance().IsLoggedIn())
        co_await NextFrame();
    co_await Wait(std::chrono::seconds(5));
    Note("ExampleConfigLoad Logged in");
    const auto config = PlayerProfile::Instance().PublicData()->Config();
    config->OnLoaded.Add(this, [this](qel3::IJsonData& loaded) {
        Note("ExampleConfigLoad DoConfigLoaded start");
        Note("ExampleConfigLoad DoConfigLoaded args.Source " + WriteJson(loaded.Source()));
    });
    config->OnLoadingFailed.Add(this, [this] { Note("ExampleConfigLoad DoConfigLoadingFailed at : " + LocalTime()); });
    config->Load();
    LogConfig(2);
    co_await Wait(std::chrono::seconds(5));
    LogConfig(3);
}

// ExampleItemsLoad

void ExampleItemsLoad::Start()
{
    StartTask(Run());
}

Task ExampleItemsLoad::Run()
{
    Note("ExampleItemsLoad Start");
    co_await EndOfFrame();
    co_await WaitForServer();
    Schedule()->Load();
    while (!Schedule()->IsReady() && Auth::Instance().IsServerReachable())
        co_await NextFrame();
    const auto items = PlayerProfile::Instance().GeneralData()->Items();
    items->OnLoaded.Add(this, [this](qel3::IItems& loaded) {
        Note("ExampleItemsLoad DoItemsLoaded args.Count " + std::to_string(loaded.Count()));
    });
    items->OnLoadingFailed.Add(this, [this] { Note("ExampleItemsLoad DoItemsLoadingFailed at " + LocalTime()); });
    StartTask(Load());
}

Task ExampleItemsLoad::Load()
{
    Note("ExampleItemsLoad Load start at " + LocalTime());
    const auto items = PlayerProfile::Instance().GeneralData()->Items();
    items->Load();
    while (items->IsLoading())
        co_await NextFrame();
    Note("ExampleItemsLoad Load complete at " + LocalTime());
}

// ExamplePlayerProfileLoading

namespace {

template <class Item>
void DrawItem(ImmediateGui& gui, const std::shared_ptr<Item>& item, const std::string& name, const std::string& button)
{
    if (!item)
        return;
    if (item->IsReady()) {
        gui.Label(name + " ready");
        return;
    }
    if (gui.Button(button)) {
        item->Load(qel3::Loaded<Item>::Unowned([name](Item&) { LogInfo(name + " success"); }),
                   qel3::LoadingFailed<Item>::Unowned([name](Item&) { LogInfo("Loading of " + name + " failed"); }));
    }
}

} // namespace

void ExamplePlayerProfileLoading::DrawSignedIn(ImmediateGui& gui)
{
    auto& profile = PlayerProfile::Instance();
    gui.Label("GENERAL DATA:");
    if (const auto general = profile.GeneralData()) {
        DrawItem(gui, general->Curriculums(), "Curriculums", "Load Curriculums");
        DrawItem(gui, general->GamesData(), "GamesData", "Load GamesData");
        DrawItem(gui, general->Items(), "Items", "Load Items");
        DrawItem(gui, general->Subjects(), "Subjects", "Load Subjects");
        DrawItem(gui, general->VellacadsData(), "VellacadsData", "Load VellacadsData");
        DrawItem(gui, general->Tasks(), "Tasks", "Load tasks");
    }
    gui.Label("PUBLIC DATA:");
    if (const auto data = profile.PublicData()) {
        DrawItem(gui, data->Avatar(), "Avatar", "Load Avatar");
        DrawItem(gui, data->Config(), "Config", "Load Config");
        DrawItem(gui, data->Credentials(), "Credentials", "Load Credentials");
        DrawItem(gui, data->Experience(), "Experience", "Load Experience");
        DrawItem(gui, data->Island(), "Island", "Load Island");
        DrawItem(gui, data->Level(), "Level", "Load Level");
        DrawItem(gui, data->Duties(), "Duties", "Load Duties");
        DrawItem(gui, data->VellacadsData(), "VellacadsData", "Load VellacadsData");
        DrawItem(gui, data->VotesData(), "VotesData", "Load VotesData");
    }
    gui.Label("PRIVATE DATA:");
    if (const auto data = profile.PrivateData()) {
        DrawItem(gui, data->DoneTasks(), "DoneTasks", "Load DoneTasks");
        DrawItem(gui, data->MoneyAccounts(), "MoneyAccounts", "Load MoneyAccounts");
        DrawItem(gui, data->OwnItems(), "OwnItems", "Load OwnItems");
        DrawItem(gui, data->OwnRewards(), "OwnRewards", "Load OwnRewards");
        DrawItem(gui, data->Tasks(), "Tasks", "Load Tasks");
    }
}

// ExampleLoadContainerByUUID

void ExampleLoadContainerByUUID::SetTesting(bool testing)
{
    const Seconds now = Clock::Instance().Elapsed();
    if (!testing && m_testing)
        Note(fmt::format("{}", (now - m_timeStamp).count()));
    m_testing = testing;
    m_timeStamp = now;
}

void ExampleLoadContainerByUUID::DrawSignedIn(ImmediateGui& gui)
{
    gui.Label("uuid:");
    gui.TextField(m_uuid);
    gui.SetEnabled(!m_uuid.empty() && !m_testing);
    const struct {
        const char* caption;
        int count;
        bool authorized;
    } chains[] = {{"10 unautorized requests one by one", 10, false},
                  {"100 unautorized requests one by one", 100, false},
                  {"1000 unautorized requests one by one", 1000, false},
                  {"10 autorized requests one by one", 10, true}};
    for (const auto& chain : chains) {
        if (gui.Button(chain.caption)) {
            SetTesting(true);
            m_authorized = chain.authorized;
            SendNext(chain.count, chain.authorized);
        }
    }
    gui.SetEnabled(true);
}

void ExampleLoadContainerByUUID::SendNext(int left, bool authorized)
{
    const auto request = Make<HttpRequest>(qel3::Helper::Endpoint(qel3::Constants::CONTAINER_ENDPOINT_BY_UUID, m_uuid),
                                           HttpMethod::Get, HttpCallback{this, &ExampleLoadContainerByUUID::OnAnswer});
    request->Tag = left;
    Auth::Instance().Send(request, {.authorized = authorized, .ignoreMaintenance = false});
}

void ExampleLoadContainerByUUID::OnAnswer(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    const int left = std::any_cast<int>(request->Tag);
    // A chain keeps the authorisation of its first request to the end.
    if (IsSuccess(response) && left > 1)
        SendNext(left - 1, m_authorized);
    else
        SetTesting(false);
}

// ExampleSaveRestoreSession

fs::path ExampleSaveRestoreSession::SessionFile()
{
    return AppPaths::Instance().Data() / PATH;
}

void ExampleSaveRestoreSession::Append(const std::string& line)
{
    LogInfo(line);
    m_text += line + "\n";
}

void ExampleSaveRestoreSession::Start()
{
    m_username = Setting("examples.session.username");
    m_password = Setting("examples.session.password");
    m_serverName = Settings::Instance().Get("examples.session.server", "production");
    m_request =
        Settings::Instance().Get("examples.session.request",
                                 std::string(qel3::Constants::ENDPOINT_CONTAINERS_FIND) + "?name=8013_money_accounts");
    ServerSelector::Instance().OnListChanged.Add(this, &ExampleSaveRestoreSession::OnListChanged);
    IAuth& auth = Auth::Instance();
    auth.OnLoggedIn.Add(this, [this] {
        Append("Logged in");
        m_processing = false;
    });
    auth.OnLogout.Add(this, [this] { m_processing = false; });
    auth.OnSessionBroke.Add(this, [this] { m_processing = false; });
    auth.OnLoginingFailed.Add(this, [this] {
        Append("Logining failed");
        m_processing = false;
    });
    m_processing = true;
    ServerSelector::Instance().InitExperiment();
    // A server that was listed already raises no change.
    if (ServerSelector::Instance().Count() > 0)
        OnListChanged();
}

void ExampleSaveRestoreSession::OnListChanged()
{
    ServerSelector& selector = ServerSelector::Instance();
    Append("Found " + std::to_string(selector.Count()) + " servers");
    for (const qel3::ServerInfo& server : selector.Servers()) {
        if (server.Name != m_serverName)
            continue;
        selector.Select(m_serverName);
        selector.OnListChanged.RemoveAll(this);
        m_processing = true;
        Schedule()->Load(qel3::Loaded<qel3::IServerMaintenanceSchedule>(this,
                                                                        [this] {
                                                                            Append("Server maintenance loaded");
                                                                            m_processing = false;
                                                                        }),
                         qel3::LoadingFailed<qel3::IServerMaintenanceSchedule>(this, [this] {
                             Append("Server maintenance loading failed");
                             m_processing = false;
                         }));
        return;
    }
}

void ExampleSaveRestoreSession::Draw(ImmediateGui& gui)
{
    gui.Label("Log", GuiRect{310, 10, 200, 20}, ImmediateGui::Tone::Danger);
    gui.Label(m_text, GuiRect{310, 30, 300, 500});
    if (!ServerSelector::Instance().IsSelected() || !Schedule()->IsReady())
        return;
    IAuth& auth = Auth::Instance();
    gui.SetEnabled(!m_processing);
    if (!auth.IsLoggedIn() && gui.Button("Login")) {
        m_processing = true;
        auth.Login(m_username, m_password);
    }
    if (auth.IsLoggedIn() && gui.Button("Logout")) {
        m_processing = true;
        auth.Logout();
    }
    if (auth.IsLoggedIn() && gui.Button("Save")) {
        // The record holds the session's token: only its owner may read it.
        WriteFileAtomically(SessionFile(), qel3::SessionData::Create().ToJson(), FileAccess::OwnerOnly);
        Append(SessionFile().string());
    }
    if (!auth.IsLoggedIn() && fs::exists(SessionFile()) && gui.Button("Restore")) {
        if (const auto text = TryReadFile(SessionFile()))
            auth.RestoreSession(qel3::SessionData::Create(*text));
    }
    if (auth.IsLoggedIn() && gui.Button("Load accounts"))
        LoadAccounts();
    gui.SetEnabled(true);
}

void ExampleSaveRestoreSession::LoadAccounts()
{
    m_processing = true;
    Auth::Instance().SendAutorizedRequest(
        Make<HttpRequest>(Uri(m_request), HttpMethod::Get, HttpCallback{this, &ExampleSaveRestoreSession::OnAccounts}),
        false);
}

void ExampleSaveRestoreSession::OnAccounts(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    m_processing = false;
    if (!response) {
        Append("accounts loading failed");
        Append(request->GetUri().ToString());
        return;
    }
    if (!response->IsSuccess()) {
        Append("accounts loading failed");
        Append("Error code: " + std::to_string(response->StatusCode()));
        Append(request->GetUri().ToString());
        return;
    }
    try {
        const Json answer = ParseJson(response->Text());
        const auto& entries = answer.as_array();
        if (entries.size() != 1) {
            Append("accounts loading returns empty result");
            return;
        }
        Append("accounts loading success");
        const auto accounts = Make<qel3::JsonContainer<qel3::AccountsTablePayload>>(entries.front())->Payload();
        for (const qel3::AccountInfo& account : accounts->Accounts())
            Append(account.Amount().ToString());
    } catch (const std::exception& error) {
        Append(std::string("accounts loading failed: ") + error.what());
    }
}

} // namespace orbisk
