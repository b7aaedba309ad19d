/*
 * Opens the report card, loads what it needs and carries the selected subject over to the page
 * beside it. Opening runs four loads in turn, subjects, games, own rewards and the card itself,
 * each started by the success of the one before. A failure at any step ends in LoadDataFailed, and
 * the last success ends in ShowNewReportCardCoroutine, which fills and lays out the panels. After
 * that, a press on the card stores m_selectedSubject and refreshes whichever content page is
 * visible.
 */
#include "hub/shell/flows/report_card/report_card_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "core/service/auth.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/player_profile.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/routine_manager.h"
#include "hub/shop/items/items_view_panel_ui.h"
#include "hub/shop/tutoring/tutoring_lessons.h"
#include "hub/shop/tutoring/tutoring_tickets.h"

namespace orbisk {
ReportCardFlow::ReportCardFlow(BannerManager& hub) : m_hub(hub) {}

ReportCardFlow::~ReportCardFlow() = default;

void ReportCardFlow::Wire()
{
    m_hub.Panels().report_card_panel_ui.WhenBuilt(this, [this](ReportCardPanelUI& card) {
        // A card built anew starts with the subjects that the catalogue already holds, without
        // waiting for a load.
        card.SetStudySubjects(m_hub.Catalogue().GetAllSubjects());
        card.OnSubjectPressed.Add(
            this, [this](ReportCardCategoryItemBase& row) { OnReportCardSubjectPressed(row.CategoryInfo()); });
        // Pages subscribe to the flow's events rather than the card's, so these two relays have to
        // be renewed with each card.
        card.OnSubjectPressed.Add(this, [this] { OnSubjectPressed.Raise(); });
        card.OnSubjectSelectionReset.Add(this, [this] { OnSubjectSelectionReset.Raise(); });
    });
    // What the pupil left on the card was the last pupil's.
    qel3::Auth::Instance().OnLogout.Add(this, [this] { m_keptPlace = {}; });
    // A broken session ends the pupil's stay as a logout does, so the kept place is dropped in
    // both cases.
    qel3::Auth::Instance().OnSessionBroke.Add(this, [this] { m_keptPlace = {}; });
    m_hub.Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.OnReportCardPressed.Add(this, &ReportCardFlow::OnProfileReportCardPressed);
    });
    m_hub.Panels().status_panel_ui.WhenBuilt(this, [this](StatusPanelUI& status) {
        status.OnButtonShowReportCardPressed.Add(this, &ReportCardFlow::OnProfileReportCardPressed);
    });
}

void ReportCardFlow::OnProfileReportCardPressed()
{
    m_hub.DebugLogNow("BannerManager OnProfileReportCardPressed()");
    // Closes the menu and, if no page is open, the whole hub with its top bar. It has to come
    // before the panels are shown below.
    m_hub.OnProfileMissClickPressed();
    m_hub.Navigation().SetTitle("profile_report_card");
    // Pressed again while it is open, only the menu closes; leaving the page and coming back builds it anew.
    if (m_hub.Panels().report_card_panel_ui.IsVisible())
        return;
    m_hub.Catalogue().Listing().Rebuild(qel3::GameDescriptionData::GameTypes::Game);
    m_hub.HideAllPanels();
    // The card gets its edges before it is shown, so that it appears at the width for the current
    // orientation.
    m_hub.Navigation().PlaceReportCard();
    m_hub.Panels().banner_top_panel_ui.Show();
    m_hub.Panels().report_card_panel_ui.Show();
    m_hub.Panels().main_back_panel_ui.Show();
    // The filter stays off while the data loads; ShowNewReportCardCoroutine turns it on again at
    // the end.
    if (m_hub.Panels().report_card_panel_ui)
        m_hub.Panels().report_card_panel_ui->SetFilterObjectOn(false);
    // Both ends of the chain started below, ShowNewReportCardCoroutine and LoadDataFailed, hide
    // the processing panel.
    m_hub.ShowBusy();
    qel3::PlayerProfile::Instance().SubjectsLoad({this, &ReportCardFlow::ReportCardLoadedSeccess_0},
                                                 {this, &ReportCardFlow::ReportCardLoadedFailed_0});
}

void ReportCardFlow::ReportCardLoadedSeccess_0()
{
    // The subjects are passed on as soon as they have arrived, before the later loads, so they
    // stay in place even if one of those fails.
    m_hub.SetAllSubjects();
    qel3::PlayerProfile::Instance().GamesLoad({this, &ReportCardFlow::ReportCardLoadedSeccess_1},
                                              {this, &ReportCardFlow::ReportCardLoadedFailed_1});
}

void ReportCardFlow::ReportCardLoadedSeccess_1()
{
    qel3::PlayerProfile::Instance().OwnRewardsLoad({this, &ReportCardFlow::ReportCardLoadedSeccess_2},
                                                   {this, &ReportCardFlow::ReportCardLoadedFailed_2});
}

void ReportCardFlow::ReportCardLoadedSeccess_2()
{
    qel3::PlayerProfile::Instance().ReportCardLoad({this, &ReportCardFlow::ReportCardLoadedSeccess},
                                                   {this, &ReportCardFlow::ReportCardLoadedFailed});
}

void ReportCardFlow::ReportCardLoadedSeccess()
{
    m_hub.StartTask(ShowNewReportCardCoroutine());
}

void ReportCardFlow::ReportCardLoadedFailed_0()
{
    LoadDataFailed();
}

void ReportCardFlow::ReportCardLoadedFailed_1()
{
    LoadDataFailed();
}

void ReportCardFlow::ReportCardLoadedFailed_2()
{
    LoadDataFailed();
}

void ReportCardFlow::ReportCardLoadedFailed()
{
    LoadDataFailed();
}

// The common end of all four failures. The chain stops here, as nothing starts the next load.
void ReportCardFlow::LoadDataFailed()
{
    m_hub.DebugLogNow("LoadDataFailed");
    m_hub.Panels().processing_panel_ui.Hide();
    m_hub.Panels().no_server_connection_panel_ui.Show();
}

Task ReportCardFlow::ShowNewReportCardCoroutine()
{
    m_hub.DebugLogNow("BannerManager ShowNewReportCardCoroutine() start");
    // The card may have been let go during this wait, hence the checks on its slot below.
    co_await NextFrame();
    if (m_hub.Panels().report_card_panel_ui) {
        m_hub.Panels().report_card_panel_ui->PeriodTypeUpdateCurrentType();
        m_hub.Panels().report_card_panel_ui->UnSelectAllCategories();
    }
    // Comes after the card's period and row selection have been brought up to date, so that the
    // page beside it is filled to match them.
    ShowContentWithReportCard();
    // The content panels get their edges once the page is shown, and the column update after it
    // waits a frame, so it works with the new width.
    m_hub.ConnectPanelsToReportCardPanel();
    m_hub.UpdateGamesTableViewOrientation();
    m_hub.Panels().processing_panel_ui.Hide();
    if (m_hub.Panels().report_card_panel_ui) {
        m_hub.Panels().report_card_panel_ui->OnReportCardPanelShowStart();
        m_hub.Panels().report_card_panel_ui->SetFilterObjectOn(true);
    }
    // Raised last, when the card and the content stand in place and the processing panel has been
    // told to hide.
    HubEvents::Instance().OnReportCardLoadAndOpen.Raise();
}

void ReportCardFlow::OnReportCardSubjectPressed(SubjectPtr subject)
{
    RoutineManager::Instance()->StartTask(OnReportCardSubjectPressedCoroutine(std::move(subject)));
}

Task ReportCardFlow::OnReportCardSubjectPressedCoroutine(SubjectPtr subject)
{
    // Pressing the selected subject again changes nothing. With nothing selected the current id is
    // 0, so a subject with id 0 would be passed over too. The subject must not be null.
    if (subject->Id() == GetCurrentSelectedSubjectId())
        co_return;
    // Stored before the card is told, since the card is notified without being handed the subject.
    m_selectedSubject = std::move(subject);
    if (m_hub.Panels().report_card_panel_ui)
        m_hub.Panels().report_card_panel_ui->SetNewSelectedSubject();
    // With the top bar hidden the selection is kept, but no page is refreshed or moved.
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible())
        co_return;
    // Awaited so that in portrait the content slides over the card only once it shows the new
    // subject.
    co_await ShowSelectedSubjectInContent();
    m_hub.Navigation().CoverReportCardInPortrait();
}

Task ReportCardFlow::ShowSelectedSubjectInContent()
{
    // Refreshes one page at most, the first visible one in this order. A visible games page is
    // left alone when the recorded kind is neither games nor books.
    if (m_hub.Panels().games_view_panel_ui.IsVisible()) {
        if (m_contentType == ContentType::Games || m_contentType == ContentType::Books)
            UpdateGamesViewWithReportCard(m_contentType);
    } else if (m_hub.Panels().tasks_view_panel_ui.IsVisible()) {
        // The entries that the catalogue shows for the subject, in its order.
        std::vector<std::string> techNames;
        if (const auto* filter = m_hub.Catalogue().Listing().Filter()) {
            // The names are copied before the first wait, because the catalogue's filter can
            // change while the loads below are suspended.
            for (const auto& preview : filter->FilteredItems())
                techNames.push_back(preview->GameInfo()->TechnicalName());
        }
        // One load is awaited before the next begins, which keeps the tasks in the catalogue's
        // order.
        for (const std::string& techName : techNames)
            co_await m_hub.LoadSubjectsTaskCoroutine(techName);
    } else if (m_hub.Panels()._zentorContentPanelUI.IsVisible()) {
        m_hub.Panels()._zentorContentPanelUI->UpdateLessons();
    } else if (m_hub.Panels().items_view_panel_ui.IsVisible()) {
        m_hub.Panels().items_view_panel_ui->UpdateInfo();
    } else if (m_hub.Panels().zentor_tickets_panel_ui.IsVisible()) {
        m_hub.Panels().zentor_tickets_panel_ui->UpdateTickets();
    }
}

int ReportCardFlow::GetCurrentSelectedSubjectId() const
{
    return m_selectedSubject ? m_selectedSubject->Id() : 0;
}

void ReportCardFlow::SetCurrentSelectedSubject(SubjectPtr subject)
{
    m_selectedSubject = std::move(subject);
    // A card that is not built is not built for this; the static call updates the subject selector
    // in its place. Unlike a press on the card, this raises no OnSubjectPressed.
    if (ReportCardPanelUI* card = m_hub.Panels().report_card_panel_ui.built())
        card->SetNewSelectedSubject();
    else
        ReportCardPanelUI::UpdateSubjectSelector();
    if (m_hub.Panels().items_view_panel_ui.IsVisible())
        m_hub.Panels().items_view_panel_ui->UpdateInfo();
}

void ReportCardFlow::ResetSelectedSubject()
{
    m_selectedSubject = nullptr;
    // With a card built, the reset event is left to the card and reaches the pages through the
    // relay in Wire. Without one there is nobody to relay it, so it is raised here directly.
    if (ReportCardPanelUI* card = m_hub.Panels().report_card_panel_ui.built()) {
        card->DoSubjectSelectionReset();
    } else {
        ReportCardPanelUI::UpdateSubjectSelector();
        OnSubjectSelectionReset.Raise();
    }
}

bool ReportCardFlow::IsReportCardPanelVisible() const
{
    return m_hub.Panels().report_card_panel_ui.IsVisible();
}

// Lets one press through and turns the following ones away until the lock runs out. With now at 10
// and a lock of 0.5, the press is taken and the next is possible from 10.5; one at 10.2 is refused
// and does not prolong the lock. Both values must be in the same unit, and every call must use the
// same clock.
bool ReportCardFlow::TakePressLock(float now, float lock)
{
    if (now < report_card_button_pressed_time)
        return false;
    report_card_button_pressed_time = now + lock;
    return true;
}

} // namespace orbisk
