// The checks of the session flow that signing in relies on: the school, the maintenance window, the stored session and
// the wait after a throttled request. The session flow owns them and may define them itself; these definitions are
// weak, so that its own win at link time, and they do only what the sign-in forms need meanwhile.

#include "app_services/localization/localize.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/servers/server_selector.h"
#include "connection/session/session_data.h"
#include "core/service/constants.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/schools/school_tables.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/accounts/servers/school_selector_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "platform/device/package_bridge.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

#include <filesystem>

// Each BannerManager member below carries this mark. One added without it would clash with the
// session flow's own definition as a duplicate symbol.
#define ORBISK_WEAK [[gnu::weak]]

namespace orbisk {
namespace {

using qel3::PlayerProfile;

std::filesystem::path SessionFile()
{
    return AppPaths::Instance().Data() / "session.json";
}

// Null when the general data is absent, so callers must test the result.
std::shared_ptr<qel3::IServerMaintenanceSchedule> Schedule()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    return general ? general->MaintenanceSchedule() : nullptr;
}

// A schedule that is missing or not ready gives Undefined, which the callers treat as no
// maintenance: sign-in is not held up by a schedule that has not arrived.
qel3::MaintenanceStatus ScheduleStatus()
{
    const auto schedule = Schedule();
    return schedule && schedule->IsReady() ? schedule->Status() : qel3::MaintenanceStatus::Undefined;
}

} // namespace

// Lets the user pass when the chosen server names no target school, or when the user has at least
// one duty in that school. Missing public data or duties count as having none, so the profile
// should be loaded before this is called; otherwise the session is dropped.
ORBISK_WEAK bool BannerManager::CheckIsRightSchool()
{
    auto& selector = qel3::ServerSelector::Instance();
    const std::string target =
        selector.IsSelected() ? selector.Current().Setting(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY) : "";
    if (target.empty())
        return true;
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto duties = publicData ? publicData->Duties() : nullptr;
    const auto inSchool = duties ? duties->GetDutyBySchool(target) : std::nullopt;
    if (inSchool && inSchool->Count() > 0)
        return true;

    // The stored record goes together with the running session. If the file stayed, the next start
    // could find the refused session again.
    DeleteCurrentSession();
    PlayerProfile::Instance().Abort();
    // Current() can be read without another test, because a non-empty target means that a server
    // is selected.
    const std::string message = selector.Current().Setting(qel3::Constants::DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY);
    if (!message.empty() && yes_no_panel_ui)
        yes_no_panel_ui->Ask(message, {});
    return false;
}

ORBISK_WEAK bool BannerManager::IsMaintenanceNow() const
{
    return ScheduleStatus() == qel3::MaintenanceStatus::InProgress;
}

ORBISK_WEAK void BannerManager::CheckMaintenanceInfo()
{
    switch (ScheduleStatus()) {
    case qel3::MaintenanceStatus::InProgress:
        maintaince_now_panel_ui.Show();
        break;
    case qel3::MaintenanceStatus::Scheduled:
        maintaince_info_panel_ui.Show();
        break;
    default:
        break;
    }
}

// No wait is kept here, so the forms are told that none is left.
ORBISK_WEAK int BannerManager::CurrentWaitErrorTime() const
{
    return 0;
}

// Answers that nothing is being waited for, and first closes the waiting windows of both forms so
// that neither stays blocked. A form that does not exist is skipped.
ORBISK_WEAK bool BannerManager::CheckIfWaitingForTime()
{
    if (LoginPanelUI* login = login_panel_ui.get())
        login->HideWaitingWindow();
    if (RegistrationPanelUI* form = registration_panel_ui.get())
        form->HideWaitingWindow();
    return false;
}

ORBISK_WEAK bool BannerManager::CheckIfWaitingAfterSelectSchool()
{
    return CheckIfWaitingForTime();
}

ORBISK_WEAK void BannerManager::ReselectSchool() {}

ORBISK_WEAK void BannerManager::SaveCurrentSession()
{
    const std::string record = qel3::SessionData::Create().ToJson();
    // The record can restore a session, so only the owner of the file may read it. The atomic
    // write keeps a crash from leaving half a record behind.
    WriteFileAtomically(SessionFile(), record, FileAccess::OwnerOnly);
}

ORBISK_WEAK void BannerManager::DeleteCurrentSession()
{
    // The overload with an error code does not throw on a failed removal, and a missing file is no
    // error, so this may be called when nothing is stored.
    std::error_code ignored;
    std::filesystem::remove(SessionFile(), ignored);
}

ORBISK_WEAK void BannerManager::OffFirstServerSetBlocker()
{
    blocker_login_panel_ui.HideAtOnce();
}

ORBISK_WEAK void BannerManager::YesNoRestoreSessionAbortComplete() {}

ORBISK_WEAK void BannerManager::OpenURLWithWarningMessage(const std::string& url)
{
    // Only web pages: an address from the server must never start anything else.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return;
    // The address is captured by value, since the answer may come after the caller's string is
    // gone. Without the dialog nothing is opened, as the user could not be asked.
    if (YesNoPanelUI* question = yes_no_panel_ui.get())
        question->Ask(Localize("attantion_window_msg_open_url"),
                      {this, [url] { PackageBridge::Instance().OpenUrl(url); }});
}

// Carries out the switch that the list only reports. A row without a preview is ignored.
ORBISK_WEAK void BannerManager::DoOnSelectSchoolPressed(SchoolItemBase& row)
{
    const auto& preview = row.SchoolItemPreviewInfo();
    if (!preview)
        return;
    // Whether the selector could switch is stored first, because the login form's indicator is
    // then set from that stored value.
    const bool isReachable = qel3::ServerSelector::Instance().Select(preview->GetInfo());
    SetIsCurrentServerReachable(isReachable);
    if (LoginPanelUI* login = login_panel_ui.get())
        login->SetCurrentServerIndicatorOn(IsCurrentServerReachable());
}

} // namespace orbisk
