#include "hub/shell/banner_manager.h"

#include "app_services/localization/localize.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/controller/shell_state.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/session/session_panels.h"
#include "platform/device/package_bridge.h"
#include "platform/identity/uri.h"
#include "platform/log.h"

namespace orbisk {
namespace {

/// How long an opened link has to take the focus away before the hub stops waiting for the pupil's return.
constexpr Seconds LEAVING_GRACE_TIME{5};

/// Catalogue links come from the server, and the system's opener would as readily run a local file.
bool IsWebAddress(const std::string& url)
{
    const auto uri = Uri::TryParse(url);
    return uri && (uri->Scheme() == "https" || uri->Scheme() == "http");
}

} // namespace

void BannerManager::Quit()
{
    // Quits a frame after the answer, once the question has begun to close.
    yes_no_panel_ui->Ask(Localize("attantion_window_msg_quit"), {this, [this] { StartTask(QuitCoroutine()); }});
}

Task BannerManager::QuitCoroutine()
{
    co_await NextFrame();
    PackageBridge::Instance().Quit();
}

void BannerManager::OpenURLWithWarningMessage(std::string url)
{
    m_leaving->temp_url = std::move(url);
    yes_no_panel_ui->Ask(Localize("attantion_window_msg_open_url"),
                         {this,
                          [this] {
                              StartTask(OpenURLCoroutine(m_leaving->temp_url));
                              YesNoOpenURLComplete();
                          }},
                         {this, &BannerManager::YesNoOpenURLComplete});
}

void BannerManager::YesNoOpenURLComplete()
{
    m_leaving->temp_url.clear();
}

Task BannerManager::OpenURLCoroutine(std::string url)
{
    co_await NextFrame();
    if (url.empty())
        co_return;
    if (!IsWebAddress(url)) {
        LogWarning("BannerManager: a link that is no web address was not opened");
        co_return;
    }
    StartLostFocus();
    // A browser that does not start would leave the pupil behind the busy panel for good.
    if (!PackageBridge::Instance().OpenUrl(url)) {
        processing_panel_ui.HideIfVisible();
        m_leaving->is_lost_focus = false;
        TellLinkNotOpened();
        co_return;
    }
    StartTask(GiveUpLeavingIfStillHere());
}

Task BannerManager::GiveUpLeavingIfStillHere()
{
    // A browser may open behind the window, and then the focus never goes and never comes back: the pupil is
    // still here, and must not wait behind the busy panel for a return that never comes.
    co_await Wait(LEAVING_GRACE_TIME);
    LeavingState& state = *m_leaving;
    if (state.is_lost_focus && !state.has_window_lost_focus) {
        processing_panel_ui.HideIfVisible();
        state.is_lost_focus = false;
    }
}

void BannerManager::RunWithWarningMessage(GamePtr entry)
{
    // The other application takes over the screen only once this one has closed, which leaves a moment of nothing.
    yes_no_panel_ui->Ask(Localize("attantion_window_msg_run_app"),
                         {this, [this, entry] { StartTask(RunCoroutine(entry)); }});
}

Task BannerManager::RunCoroutine(GamePtr entry)
{
    co_await NextFrame();
    using Status = qel3::GameDescriptionData::StatusType;
    // It may have been removed while the question was open.
    if (!CanStartAnotherApp() || entry->Status() != Status::InstalledAndUpToDate)
        co_return;
    // An entry that cannot be started leaves the pupil here, free to try again.
    StartAnotherApp();
    if (!entry->Run())
        OnApplicationFocus(true);
}

void BannerManager::TellLinkNotOpened()
{
    link_not_opened_panel_ui.Show();
}

bool BannerManager::CanStartAnotherApp() const
{
    return !m_leaving->is_running_another_app;
}

void BannerManager::StartAnotherApp()
{
    processing_panel_ui->Show(1.0F, false);
    m_leaving->is_running_another_app = true;
}

bool BannerManager::CanLostFocus() const
{
    return !m_leaving->is_lost_focus;
}

void BannerManager::StartLostFocus()
{
    processing_panel_ui->Show(1.0F, false);
    m_leaving->is_lost_focus = true;
    m_leaving->has_window_lost_focus = false;
}

void BannerManager::OnApplicationFocus(bool hasFocus)
{
    LeavingState& state = *m_leaving;
    if (!hasFocus) {
        state.has_window_lost_focus = true;
        return;
    }
    if (state.is_lost_focus) {
        processing_panel_ui.HideIfVisible();
        state.is_lost_focus = false;
    }
    if (state.is_running_another_app) {
        processing_panel_ui.HideIfVisible();
        state.is_running_another_app = false;
    }
}

void BannerManager::AttentionZentorLessonRun(std::string lessonContainerName)
{
    m_leaving->zentor_lesson_container_name = std::move(lessonContainerName);
    yes_no_panel_ui->Ask(Localize("attantion_zentor_lesson_msg"), {this, &BannerManager::CheckZentorStatus},
                         {this, [this] { m_leaving->zentor_lesson_container_name.clear(); }});
}

void BannerManager::CheckZentorStatus()
{
    using Status = qel3::GameDescriptionData::StatusType;
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    m_leaving->zentor_data = games ? games->Item(ZENTOR_TECH_NAME_KEY) : nullptr;
    // An entry that is missing counts as an application that is not installed.
    const auto& tutor = m_leaving->zentor_data;
    if (tutor && tutor->Status() == Status::InstalledAndUpToDate) {
        StartAnotherApp();
        if (!tutor->Run())
            OnApplicationFocus(true);
        return;
    }
    OnZentorPressed();
}

const std::string& BannerManager::ZentorLessonUUID() const
{
    return m_leaving->zentor_lesson_uuid;
}

const std::string& BannerManager::ZentorLessonContainerName() const
{
    return m_leaving->zentor_lesson_container_name;
}

void BannerManager::SetZentorLessonContainerName(std::string name)
{
    m_leaving->zentor_lesson_container_name = std::move(name);
}

void BannerManager::ShowSqueezeOutAttention()
{
    squeeze_out_attention_panel_ui.Show();
}

void BannerManager::SqueezeOutOkPressed()
{
    squeeze_out_attention_panel_ui.Hide();
}

void BannerManager::OnEscMenuOptionsPressed()
{
    OnOptionsPressed();
}

void BannerManager::OnEscMenuExitPressed()
{
    Quit();
}

} // namespace orbisk
