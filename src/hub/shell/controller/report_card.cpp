#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/player_profile.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/controller/content_state.h"
#include "hub/shell/routine_manager.h"
#include "hub/shop/items/items_view_panel_ui.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_tickets.h"

namespace orbisk {
namespace {

using qel3::IPlayerProfile;

/// Each waits for the one before it.
constexpr std::array REPORT_CARD_LOADS{&IPlayerProfile::SubjectsLoad, &IPlayerProfile::GamesLoad,
                                       &IPlayerProfile::OwnRewardsLoad, &IPlayerProfile::ReportCardLoad};

} // namespace

void BannerManager::OnProfileReportCardPressed()
{
    DebugLogNow("BannerManager OnProfileReportCardPressed()");
    OnProfileMissClickPressed();
    SetTitle("profile_report_card");
    // Pressed again while it is open, only the menu closes; leaving the page and coming back builds it anew.
    if (Panels().report_card_panel_ui.IsVisible())
        return;
    if (Panels().games_view_panel_ui)
        Panels().games_view_panel_ui->InitAllGames(qel3::GameDescriptionData::GameTypes::Game);
    HideAllPanels();
    PlaceReportCard();
    Panels().banner_top_panel_ui.Show();
    Panels().report_card_panel_ui.Show();
    Panels().main_back_panel_ui.Show();
    if (Panels().report_card_panel_ui)
        Panels().report_card_panel_ui->SetFilterObjectOn(false);
    ShowBusy();
    LoadReportCardData(0);
}

void BannerManager::LoadReportCardData(std::size_t step)
{
    if (step == REPORT_CARD_LOADS.size()) {
        StartTask(ShowNewReportCardCoroutine());
        return;
    }
    const Callback<> onLoaded{this, [this, step] {
                                  if (REPORT_CARD_LOADS[step] == &IPlayerProfile::SubjectsLoad)
                                      SetAllSubjects();
                                  LoadReportCardData(step + 1);
                              }};
    (qel3::PlayerProfile::Instance().*REPORT_CARD_LOADS[step])(onLoaded, {this, &BannerManager::LoadDataFailed});
}

void BannerManager::LoadDataFailed()
{
    DebugLogNow("LoadDataFailed");
    Panels().processing_panel_ui.Hide();
    Panels().no_server_connection_panel_ui.Show();
}

Task BannerManager::ShowNewReportCardCoroutine()
{
    DebugLogNow("BannerManager ShowNewReportCardCoroutine() start");
    co_await NextFrame();
    if (Panels().report_card_panel_ui) {
        Panels().report_card_panel_ui->PeriodTypeUpdateCurrentType();
        Panels().report_card_panel_ui->UnSelectAllCategories();
    }
    ShowContentWithReportCard();
    ConnectPanelsToReportCardPanel();
    UpdateGamesTableViewOrientation();
    Panels().processing_panel_ui.Hide();
    if (Panels().report_card_panel_ui) {
        Panels().report_card_panel_ui->OnReportCardPanelShowStart();
        Panels().report_card_panel_ui->SetFilterObjectOn(true);
    }
    HubEvents::Instance().OnReportCardLoadAndOpen.Raise();
}

void BannerManager::OnReportCardSubjectPressed(SubjectPtr subject)
{
    RoutineManager::Instance()->StartTask(OnReportCardSubjectPressedCoroutine(std::move(subject)));
}

Task BannerManager::OnReportCardSubjectPressedCoroutine(SubjectPtr subject)
{
    if (subject->Id() == GetCurrentSelectedSubjectId())
        co_return;
    m_content->current_subject_selected = std::move(subject);
    if (Panels().report_card_panel_ui)
        Panels().report_card_panel_ui->SetNewSelectedSubject();
    if (!Panels().banner_top_panel_ui.IsVisible())
        co_return;
    co_await ShowSelectedSubjectInContent();
    CoverReportCardInPortrait();
}

Task BannerManager::ShowSelectedSubjectInContent()
{
    if (Panels().games_view_panel_ui.IsVisible()) {
        const auto type = static_cast<ContentType>(m_content->m_current_content_type_id);
        if (type == ContentType::Games || type == ContentType::Books)
            UpdateGamesViewWithReportCard(type);
    } else if (Panels().tasks_view_panel_ui.IsVisible()) {
        // The entries that the catalogue shows for the subject, in its order.
        std::vector<std::string> techNames;
        if (const auto* filter =
                Panels().games_view_panel_ui ? Panels().games_view_panel_ui->GetGameFilter() : nullptr) {
            for (const auto& preview : filter->FilteredItems())
                techNames.push_back(preview->GameInfo()->TechnicalName());
        }
        for (const std::string& techName : techNames)
            co_await LoadSubjectsTaskCoroutine(techName);
    } else if (Panels().zentor_content_panel_ui.IsVisible()) {
        Panels().zentor_content_panel_ui->UpdateLessons();
    } else if (Panels().items_view_panel_ui.IsVisible()) {
        Panels().items_view_panel_ui->UpdateInfo();
    } else if (Panels().zentor_tickets_panel_ui.IsVisible()) {
        Panels().zentor_tickets_panel_ui->UpdateTickets();
    }
}

int BannerManager::GetCurrentSelectedSubjectId() const
{
    const SubjectPtr& subject = m_content->current_subject_selected;
    return subject ? subject->Id() : 0;
}

BannerManager::SubjectPtr BannerManager::GetCurrentSelectedSubject() const
{
    return m_content->current_subject_selected;
}

void BannerManager::SetCurrentSelectedSubject(SubjectPtr subject)
{
    m_content->current_subject_selected = std::move(subject);
    if (Panels().report_card_panel_ui)
        Panels().report_card_panel_ui->SetNewSelectedSubject();
    if (Panels().items_view_panel_ui.IsVisible())
        Panels().items_view_panel_ui->UpdateInfo();
}

void BannerManager::ResetCurrentSelectedSubject()
{
    m_content->current_subject_selected = nullptr;
    if (Panels().report_card_panel_ui)
        Panels().report_card_panel_ui->DoSubjectSelectionReset();
}

} // namespace orbisk
