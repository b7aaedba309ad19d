/*
 * Opens, closes and titles the hub's detail pages for a game, a task and a ticket. An open method
 * fills its panel, shows it, sets the title and turns on the top bar's back button. `CloseDetail`
 * hides the page in front, and the hide-complete handlers choose the title of what is left
 * showing. A flag kept in `m_navigation` links the two directions: it records that a game was
 * opened from a task, so that back leads to that task again.
 */
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/shell/controller/content_state.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shop/rewards/reward_panels.h"
#include "hub/shop/tutoring/tutoring_tickets.h"

namespace orbisk {
namespace {

// Used both on opening and in `RestoreTitle`, so a page that is uncovered again gets the title it
// opened with.
constexpr char GAME_DETAIL_TITLE[] = "profile_game_detail_info";
constexpr char TASK_DETAIL_TITLE[] = "profile_task_detail_info";
constexpr char TICKET_DETAIL_TITLE[] = "profile_ticket_detail_info";

} // namespace

void BannerManager::ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview)
{
    Panels().description_game_info_panel_ui->SetDescriptionGamePreviewInfo(preview);
    Panels().description_game_info_panel_ui.Show();
    SetTitle(GAME_DETAIL_TITLE);
}

void BannerManager::OnBannerTableViewGameClickPressed(GameItemBase& cell)
{
    if (!Panels().banner_top_panel_ui.IsVisible() || !cell.GamePreviewInfo())
        return;
    ShowDescriptionGamePanel(cell.GamePreviewInfo());
    Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

// True only once the game's page is shown; every false return comes before anything on screen has
// changed. The preview is looked up in the games list's panel, so a game that yields none there
// cannot be opened.
bool BannerManager::OpenGameDetail(const GamePtr& game)
{
    if (!Panels().banner_top_panel_ui.IsVisible() || !game || !Panels().games_view_panel_ui)
        return false;
    const auto preview = Panels().games_view_panel_ui->GetGamePreviewByDescriptionData(*game);
    if (!preview)
        return false;
    Panels().detail_task_info_panel_ui.HideIfVisible();
    ShowDescriptionGamePanel(preview);
    Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
    return true;
}

void BannerManager::OnGameDetailPressed(const GamePtr& game)
{
    OpenGameDetail(game);
}

// The flag is set only after the page has opened; set on a failure, it would make a later close
// lead to task details that nobody left.
void BannerManager::OnGameDetailPressedFromTaskDetails(const GamePtr& game)
{
    if (OpenGameDetail(game))
        m_navigation->SetBackToTaskDetails(true);
}

void BannerManager::OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task)
{
    if (!Panels().banner_top_panel_ui.IsVisible() || !Panels().detail_task_info_panel_ui)
        return;
    Panels().detail_task_info_panel_ui->SetDescriptionTaskPreviewInfo(task);
    Panels().detail_task_info_panel_ui.Show();
    // The panel is reused from task to task, so without this a new one could open at the last
    // one's scroll position.
    Panels().detail_task_info_panel_ui->SetScrollViewToStart();
    SetTitle(TASK_DETAIL_TITLE);
    Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

void BannerManager::OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket)
{
    if (!Panels().banner_top_panel_ui.IsVisible())
        return;
    if (Panels().detail_zentor_ticket_panel_ui)
        Panels().detail_zentor_ticket_panel_ui->TicketInfoUIUpdate(ticket);
    Panels().detail_zentor_ticket_panel_ui.Show();
    SetTitle(TICKET_DETAIL_TITLE);
    Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

// Both callbacks are moved into the panel and replace those of an earlier quest.
void BannerManager::ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart)
{
    if (BookQuestCompletePanelUI* panel = Panels().book_quest_complete_panel_ui.get()) {
        panel->SetRewardCount(starsCount);
        panel->OnButtonYesPressed = std::move(onOk);
        panel->OnButtonNoPressed = std::move(onRestart);
    }
    Panels().book_quest_complete_panel_ui.Show();
}

// Tests the same three panels as `CloseDetail`; a new kind of detail page has to be added to both.
bool BannerManager::IsDetailVisible() const
{
    return Panels().description_game_info_panel_ui.IsVisible() || Panels().detail_task_info_panel_ui.IsVisible() ||
           Panels().detail_zentor_ticket_panel_ui.IsVisible();
}

// Closes one page per call and returns false if none was open, which tells the caller that back is
// still unhandled. Take a game opened from a task: the first call hides the game and shows the
// task again, the second hides the task.
bool BannerManager::CloseDetail()
{
    if (Panels().description_game_info_panel_ui.IsVisible()) {
        Panels().description_game_info_panel_ui.Hide();
        if (m_navigation->TakeBackToTaskDetails()) {
            Panels().detail_task_info_panel_ui.Show();
            // Leaves before the back button is set again, since the task's details now showing
            // still need it.
            return true;
        }
    } else if (Panels().detail_task_info_panel_ui.IsVisible()) {
        Panels().detail_task_info_panel_ui.Hide();
    } else if (Panels().detail_zentor_ticket_panel_ui.IsVisible()) {
        Panels().detail_zentor_ticket_panel_ui.Hide();
    } else {
        return false;
    }
    // While a page covers the report card, back is the only way to uncover it.
    Panels().banner_top_panel_ui->SetIsButtonBackShow(m_navigation->IsContentOverReportCard());
    return true;
}

// Clearing the flag here also covers a game page that was hidden by other means than
// `CloseDetail`.
void BannerManager::OnDescriptionGameInfoHideComplete()
{
    m_navigation->SetBackToTaskDetails(false);
    RestoreTitle({&Panels().detail_task_info_panel_ui, &Panels().report_card_panel_ui, &Panels().games_view_panel_ui,
                  &Panels().tasks_view_panel_ui});
}

// The game's page comes first because `OpenGameDetail` hides the task's details and then shows the
// game: with both it and the report card visible, the title stays the game's.
void BannerManager::OnDetailTaskInfoHideComplete()
{
    RestoreTitle({&Panels().description_game_info_panel_ui, &Panels().report_card_panel_ui,
                  &Panels().tasks_view_panel_ui, &Panels().games_view_panel_ui});
}

void BannerManager::OnDetailZentorTicketHideComplete()
{
    RestoreTitle({&Panels().report_card_panel_ui});
}

// The order of `pages` is their priority: the first visible one gives the title, and if none is
// visible the title stays as it is. Pages are recognised by address, so callers pass the slots of
// `Panels()` themselves.
void BannerManager::RestoreTitle(std::initializer_list<const PanelSlot*> pages)
{
    const auto shown = std::ranges::find_if(pages, &PanelSlot::IsVisible);
    if (shown == pages.end())
        return;
    if (*shown == &Panels().games_view_panel_ui)
        SetCatalogueTitle();
    else if (*shown == &Panels().description_game_info_panel_ui)
        SetTitle(GAME_DETAIL_TITLE);
    else if (*shown == &Panels().detail_task_info_panel_ui)
        SetTitle(TASK_DETAIL_TITLE);
    else if (*shown == &Panels().report_card_panel_ui)
        SetTitle("profile_report_card");
    else if (*shown == &Panels().tasks_view_panel_ui)
        SetTitle("profile_tasks");
    else if (std::ranges::any_of(Panels().ContentPanels(), [](const PanelSlot* page) { return page->IsVisible(); }))
        SetTitle(ContentTypeKey(static_cast<ContentType>(m_content->m_current_content_type_id)));
}

} // namespace orbisk
