#include "hub/shell/flows/leaving/leaving_flow.h"

#include "app_services/localization/localize.h"
#include "connection/session/session_data.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/dialogs/esc_menu_panel_ui.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "hub/shell/session/session_panels.h"
#include "platform/device/package_bridge.h"
#include "platform/identity/uri.h"
#include "platform/log.h"
#include "scene/objects/behaviour.h"

namespace orbisk {
namespace {

/// How long an opened link has to take the focus away before the hub stops waiting for the pupil's return.
constexpr Seconds LEAVING_GRACE_TIME{5};

/// The catalogue entry of the tutoring application.
constexpr char TUTORING_TECH_NAME[] = "zentor";

/// Catalogue links come from the server, and the system's opener would as readily run a local file.
bool IsWebAddress(const std::string& url)
{
    const auto uri = Uri::TryParse(url);
    return uri && (uri->Scheme() == "https" || uri->Scheme() == "http");
}

} // namespace

LeavingFlow::LeavingFlow(Behaviour& host, HubPanels& panels, Callback<> openTutoringCatalogue)
    : m_host(host), m_panels(panels), m_openTutoringCatalogue(std::move(openTutoringCatalogue))
{}

LeavingFlow::~LeavingFlow() = default;

void LeavingFlow::Wire()
{
    qel3::SessionSources::Instance().pendingLessonName = {this, [this] { return ZentorLessonContainerName(); }};
    m_panels.esc_menu_panel_ui.WhenBuilt(
        this, [this](EscMenuPanelUI& menu) { menu.OnButtonExitPressed.Add(this, &LeavingFlow::Quit); });
    m_panels.squeeze_out_attention_panel_ui.WhenBuilt(this, [this](SqueezeOutAttentionPanelUI& notice) {
        notice.OnButtonOkPressed.Add(this, &LeavingFlow::SqueezeOutOkPressed);
    });
}

void LeavingFlow::Quit()
{
    m_panels.yes_no_panel_ui->Ask(Localize("attantion_window_msg_quit"), {this, &LeavingFlow::OnQuitYesPressed},
                                  {this, &LeavingFlow::OnQuitNoPressed});
}

void LeavingFlow::OnQuitYesPressed()
{
    YesNoQuitComplete();
    m_host.StartTask(QuitCoroutine());
}

void LeavingFlow::OnQuitNoPressed()
{
    YesNoQuitComplete();
}

void LeavingFlow::YesNoQuitComplete()
{
    if (m_panels.yes_no_panel_ui)
        m_panels.yes_no_panel_ui->Withdraw({this, &LeavingFlow::OnQuitYesPressed});
}

Task LeavingFlow::QuitCoroutine()
{
    co_await NextFrame();
    PackageBridge::Instance().Quit();
}

void LeavingFlow::OpenURLWithWarningMessage(std::string url)
{
    m_tempUrl = std::move(url);
    m_panels.yes_no_panel_ui->Ask(Localize("attantion_window_msg_open_url"), {this, &LeavingFlow::OnOpenURLYesPressed},
                                  {this, &LeavingFlow::OnOpenURLNoPressed});
}

void LeavingFlow::OnOpenURLYesPressed()
{
    m_host.StartTask(OpenURLCoroutine(m_tempUrl));
    YesNoOpenURLComplete();
}

void LeavingFlow::OnOpenURLNoPressed()
{
    YesNoOpenURLComplete();
}

void LeavingFlow::YesNoOpenURLComplete()
{
    m_tempUrl.clear();
    if (m_panels.yes_no_panel_ui)
        m_panels.yes_no_panel_ui->Withdraw({this, &LeavingFlow::OnOpenURLYesPressed});
}

Task LeavingFlow::OpenURLCoroutine(std::string url)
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
        m_panels.processing_panel_ui.HideIfVisible();
        m_link = Link::None;
        TellLinkNotOpened();
        co_return;
    }
    m_host.StartTask(GiveUpLeavingIfStillHere());
}

Task LeavingFlow::GiveUpLeavingIfStillHere()
{
    // A browser may open behind the window, and then the focus never goes and never comes back: the pupil is
    // still here, and must not wait behind the busy panel for a return that never comes.
    co_await Wait(LEAVING_GRACE_TIME);
    if (m_link == Link::Opening)
        EndLinkWait();
}

void LeavingFlow::EndLinkWait()
{
    m_panels.processing_panel_ui.HideIfVisible();
    m_link = Link::None;
}

void LeavingFlow::RunWithWarningMessage(GamePtr entry)
{
    // The other application takes over the screen only once this one has closed, which leaves a moment of nothing.
    m_panels.yes_no_panel_ui->Ask(Localize("attantion_window_msg_run_app"),
                                  {this, [this, entry] { m_host.StartTask(RunCoroutine(entry)); }});
}

Task LeavingFlow::RunCoroutine(GamePtr entry)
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

void LeavingFlow::TellLinkNotOpened()
{
    m_panels.link_not_opened_panel_ui.Show();
}

void LeavingFlow::StartAnotherApp()
{
    m_panels.processing_panel_ui->Show(1.0F, false);
    m_isRunningAnotherApp = true;
}

void LeavingFlow::StartLostFocus()
{
    m_panels.processing_panel_ui->Show(1.0F, false);
    m_link = Link::Opening;
}

void LeavingFlow::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus) {
        if (m_link == Link::Opening)
            m_link = Link::Away;
        return;
    }
    if (m_link != Link::None)
        EndLinkWait();
    if (m_isRunningAnotherApp) {
        m_panels.processing_panel_ui.HideIfVisible();
        m_isRunningAnotherApp = false;
    }
}

void LeavingFlow::AttentionZentorLessonRun(std::string lessonContainerName)
{
    m_zentorLessonContainerName = std::move(lessonContainerName);
    m_panels.yes_no_panel_ui->Ask(Localize("attantion_zentor_lesson_msg"),
                                  {this, &LeavingFlow::OnZentorLessonYesPressed},
                                  {this, &LeavingFlow::OnZentorLessonNoPressed});
}

void LeavingFlow::OnZentorLessonYesPressed()
{
    YesNoZentorLessonComplete();
    CheckZentorStatus();
}

void LeavingFlow::OnZentorLessonNoPressed()
{
    m_zentorLessonContainerName.clear();
    YesNoZentorLessonComplete();
}

void LeavingFlow::YesNoZentorLessonComplete()
{
    if (m_panels.yes_no_panel_ui)
        m_panels.yes_no_panel_ui->Withdraw({this, &LeavingFlow::OnZentorLessonYesPressed});
}

void LeavingFlow::CheckZentorStatus()
{
    using Status = qel3::GameDescriptionData::StatusType;
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    m_zentorData = games ? games->Item(TUTORING_TECH_NAME) : nullptr;
    // An entry that is missing counts as an application that is not installed.
    if (m_zentorData && m_zentorData->Status() == Status::InstalledAndUpToDate) {
        StartAnotherApp();
        if (!m_zentorData->Run())
            OnApplicationFocus(true);
        return;
    }
    m_openTutoringCatalogue();
}

void LeavingFlow::ShowSqueezeOutAttention()
{
    m_panels.squeeze_out_attention_panel_ui.Show();
}

void LeavingFlow::SqueezeOutOkPressed()
{
    m_panels.squeeze_out_attention_panel_ui.Hide();
}

} // namespace orbisk
