#pragma once

#include "hub/accounts/sign_in/screen_controller.h"
#include "platform/time/date_time.h"

#include <vector>

namespace orbisk {

class Label;
class ScrollView;

namespace qel3 {
class ServerInfo;
class IServerMaintenanceSchedule;
struct ServersListChangedArgs;
} // namespace qel3

struct MaintenanceLoadStatus {
    enum class MaintenanceStatuses : int { Undefined = 0, NotScheduled = 1, Scheduled = 2, InProgress = 3 };

    bool IsSuccessfullyLoaded = false;
    MaintenanceStatuses MaintenanceStatus = MaintenanceStatuses::Undefined;
    std::string MaintenanceMessage;
    DateTime StartDateTime;
    TimeSpan Duration;
    std::string CurrentHost;
};

/// Makes sure that a server is selected, and loads its maintenance schedule. Lives from one `Initialize` of the
/// server screen to the next; main thread only.
class ServerModel : public Owner {
public:
    using MaintenanceLoadStatusArgs = MaintenanceLoadStatus;
    using Status = MaintenanceLoadStatusArgs::MaintenanceStatuses;

    explicit ServerModel(std::string languageCode) : m_languageCode(std::move(languageCode)) {}
    ~ServerModel() override;

    Event<const MaintenanceLoadStatusArgs&> MaintenanceLoaded;

    void Initialize();
    void LoadServerList();
    void LoadMaintenanceForSelectedServer();
    void Abort();
    /// Selects a server of the screen's copy of the list and loads its schedule; any other is ignored.
    void SelectServerAndLoadMaintenance(const qel3::ServerInfo& server);
    /// Selects a listed server by name, without loading its schedule.
    void SelectServerByName(const std::string& serverName);
    void UnsubscribeFromServerSelectorEvents();

private:
    void OnServerSelectorListChanged(const qel3::ServersListChangedArgs& args);
    void OnScheduleLoaded(qel3::IServerMaintenanceSchedule& schedule);
    void OnScheduleFailed(qel3::IServerMaintenanceSchedule& schedule);

    std::string m_languageCode;
    bool m_isInitialServerListLoaded = false;
    bool m_isFollowingList = false;
    std::vector<std::pair<std::string, std::string>> m_servers;
    std::shared_ptr<qel3::IServerMaintenanceSchedule> m_loading;
};

class ServerView : public ModuleView {
    Q_OBJECT
    QML_ELEMENT

public:
    ButtonViewElement& WarningConfirmButton() const { return *m_warningConfirmButton; }
    void ProcessingMode();
    void EnableMessageMode(const std::string& message);
    void ResetView() override;
    std::string MessageText() const;

private:
    AUTHORED_REF_AS(warningConfirmButton, ButtonViewElement, m_warningConfirmButton)
    AUTHORED_REF_AS(processingElement, ProcessingElement, m_processingElement)
    AUTHORED_REF_AS(maintenanceMessageText, Label, m_maintenanceMessageText)
};

/// The first screen: the selected server's maintenance, shown as one message unless nothing is scheduled.
class ServerController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> Abort;

    void Initialize();
    void DisableModule();
    ServerModel& Model() const { return *m_serverModel; }
    ServerView& View() const { return *m_serverView; }

    /// "dd.MM.yyyy HH:mm" of the device's time zone, as the message shows the window.
    static std::string ComposeMessage(const ServerModel::MaintenanceLoadStatusArgs& args,
                                      const std::function<std::string(const std::string&)>& text);

private:
    void DisableController();
    void OnServerControllerBack() { Abort.Raise(); }
    void OnMaintenanceLoaded(const ServerModel::MaintenanceLoadStatusArgs& args);
    void OnConfirm();

    AUTHORED_REF_AS(serverView, ServerView, m_serverView)
    std::shared_ptr<ServerModel> m_serverModel;
};

} // namespace orbisk
