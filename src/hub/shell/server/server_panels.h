#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

namespace qel3 {
class IServerMaintenanceSchedule;
}

class Label;

/// One of the two maintenance notices. The hub fills only the title and the whole message; the other labels say what
/// the scene gives them.
class MaintenanceNoticePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void CloseClick() { Hide(); }

protected:
    void Fill(const std::string& title, const std::string& message);

private:
    AUTHORED_REF(Label, m_server_name_label)
    AUTHORED_REF(Label, m_full_message_label)
};

/// Maintenance that is still to come.
class MaintainceInfoPanelUI : public MaintenanceNoticePanelUI {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `serverName` is not shown.
    void SetMaintainseInfoMessage(const std::string& serverName, const qel3::IServerMaintenanceSchedule& schedule);
};

/// Maintenance that is under way.
class MaintainceNowPanelUI : public MaintenanceNoticePanelUI {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetMaintainceNowMessage(const std::string& serverName, const qel3::IServerMaintenanceSchedule& schedule);
};

/// The server cannot be reached.
class NoServerConectionPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonClosePressed;
    Event<> OnButtonRetryPressed;

    Q_INVOKABLE void DoButtonClosePressed() { OnButtonClosePressed.Raise(); }
    Q_INVOKABLE void DoButtonRetryPressed() { OnButtonRetryPressed.Raise(); }
};

/// Covers the hub while a newly picked school server is asked for its maintenance schedule. A click stops that.
class ServerConnectingProcessingPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnMissClickPressed;

    Q_INVOKABLE void DoMissClickPressed();
};

/// A notice that hides itself `PresentTime` seconds after it has appeared.
class SelfHidingNoticePanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    float PresentTime() const { return m_present_time; }
    void SetPresentTime(float seconds) { m_present_time = seconds; }

protected:
    void OnCreate() override;

private:
    void StartAutoHide();
    void StopAutoHide();
    Task AutoHide();

    AUTHORED(float, m_present_time, 1.0F)
    TaskHandle m_autoHide;
};

class ServerLostConnectionPanelUI : public SelfHidingNoticePanelUI {
    Q_OBJECT
    QML_ELEMENT
};

class ServerReConnectionPanelUI : public SelfHidingNoticePanelUI {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace orbisk
