#include "hub/shell/banner_manager.h"

#include "connection/auth/auth_requests.h"
#include "data/catalogue/apps/application_manifest.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/session/check_update_panel_ui.h"

namespace orbisk {

Task BannerManager::CheckUpdate()
{
    LogInfo(AtNow("BannerManager CheckUpdate()"));
    m_server->is_uptodate_version = false;
    co_await NextFrame();
    if (check_update_panel_ui)
        check_update_panel_ui->Check(qel3::ApplicationManifest::TechName());
    else
        OnCheckUpdateFailed();
}

void BannerManager::OnCheckUpdateCompleteUpToDate()
{
    RestoreSessionIfNeed();
    m_server->is_uptodate_version = true;
}

void BannerManager::OnCheckUpdateCompleteNeedUpdate()
{
    OnAutoLoginBySessionFailedHandler();
    // The update panel says why the pupil is signed out; the notice of a restore that timed out would blame the school.
    timeout_restore_session_panel_ui.HideAtOnce();
    m_server->is_uptodate_version = false;
}

void BannerManager::OnCheckUpdateFailed()
{
    // An error of the school's own, or an answer that makes no sense, says nothing of the session.
    const HttpResponsePtr answer = check_update_panel_ui ? check_update_panel_ui->LastAnswer() : nullptr;
    if (answer && !qel3::IsRefusal(answer))
        RetryRestoreLater();
    else
        OnAutoLoginBySessionFailedHandler();
}

void BannerManager::CheckUpdateClosePressed()
{
    check_update_panel_ui.Hide();
}

bool BannerManager::IsUpdateVersion()
{
    if (m_server->is_uptodate_version)
        return true;
    check_update_panel_ui.Show();
    return false;
}

} // namespace orbisk
