/*
 * Fills the two maintenance notices and times the notice that hides itself. For a maintenance
 * notice, WindowOf reads the schedule, MaintenanceText composes the message, and Fill writes it to
 * the labels. The self-hiding notice starts a task once it is fully shown and stops it when hiding
 * begins.
 */
#include "hub/shell/server/server_panels.h"

#include "app_services/localization/localize.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "core/values/complex_description.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/server/maintenance_text.h"
#include "scene/widgets/label.h"

namespace orbisk {
namespace {

struct Window {
    DateTime start;
    TimeSpan duration;
    std::string description;
};

Window WindowOf(const qel3::IServerMaintenanceSchedule& schedule)
{
    const auto payload = schedule.Container()->Payload();
    std::string description;
    // A schedule may come without a description; the text then stays empty and the dates are still
    // shown.
    if (const auto& complex = payload->Description())
        description = complex->Description()[CurrentHubLanguage()];
    return {payload->StartDate(), payload->Duration(), std::move(description)};
}

} // namespace

void MaintenanceNoticePanelUI::Fill(const std::string& title, const std::string& message)
{
    // Either label may be absent from a panel, and the other is still filled.
    if (m_server_name_label)
        m_server_name_label->SetText(title);
    if (m_full_message_label)
        m_full_message_label->SetText(message);
}

void MaintainceInfoPanelUI::SetMaintainseInfoMessage(const std::string& /*serverName*/,
                                                     const qel3::IServerMaintenanceSchedule& schedule)
{
    const Window window = WindowOf(schedule);
    const std::string text = MaintenanceText::Scheduled(Localize("maintaince_info_panel_header_key"),
                                                        Localize("maintaince_info_panel_expected_time_key"),
                                                        window.start, window.duration, window.description);
    LogInfo("Show SetMaintainseInfoMessage, FullWindowText = " + text);
    Fill(Localize("maintaince_info_panel_title_key"), text);
}

void MaintainceNowPanelUI::SetMaintainceNowMessage(const std::string& /*serverName*/,
                                                   const qel3::IServerMaintenanceSchedule& schedule)
{
    // The same window as for the scheduled notice, but InProgress leaves out the start and gives
    // only the expected end.
    const Window window = WindowOf(schedule);
    const std::string text = MaintenanceText::InProgress(Localize("maintaince_now_panel_header_key"),
                                                         Localize("maintaince_now_panel_expected_time_key"),
                                                         window.start, window.duration, window.description);
    LogInfo("Show SetMaintainceNowMessage, FullWindowText = " + text);
    Fill(Localize("maintaince_now_panel_title_key"), text);
}

void ServerConnectingProcessingPanelUI::DoMissClickPressed()
{
    LogInfo(AtNow("ServerConnectingProcessingPanelUI DoMissClickPressed"));
    OnMissClickPressed.Raise();
}

void SelfHidingNoticePanelUI::OnCreate()
{
    // The base's own set-up runs before the subscriptions are added.
    HUDAnimationPanel::OnCreate();
    // Here rather than at the start, which an inactive panel reaches only after it has been shown.
    OnShowComplete.Add(this, &SelfHidingNoticePanelUI::StartAutoHide);
    OnHideStart.Add(this, &SelfHidingNoticePanelUI::StopAutoHide);
}

void SelfHidingNoticePanelUI::StartAutoHide()
{
    // Ends a countdown still running, so that an older one cannot hide the panel early.
    StopAutoHide();
    m_autoHide = StartTask(AutoHide());
}

void SelfHidingNoticePanelUI::StopAutoHide()
{
    // The member is emptied before the task is stopped, so no stopped task stays behind in it.
    // This also runs when no countdown is active.
    std::exchange(m_autoHide, {}).Stop();
}

Task SelfHidingNoticePanelUI::AutoHide()
{
    // Read anew for each countdown, so a changed m_present_time counts from the next showing.
    const Seconds presentTime{m_present_time};
    co_await Wait(presentTime);
    // Let go before Hide(), because the start of hiding calls StopAutoHide, which would otherwise
    // stop this very task while it is still running Hide().
    m_autoHide = {};
    Hide();
}

} // namespace orbisk
