/*
 * Opens a detail panel over the current page and gives the page its title back afterwards. The
 * press handlers check that the top bar is visible, fill and show the panel, set the title and
 * turn the back button on. Closing has two steps: `CloseDetail` starts the hiding and settles the
 * back button, and the title follows when the panel reports that it has gone, chosen by what is
 * visible at that moment. One flag, set when a game was opened from a task's details, makes back
 * return to that task first.
 */
#include "hub/shell/flows/details/details_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shop/rewards/reward_panels.h"
#include "hub/shop/tutoring/tutoring_tickets.h"

#include <algorithm>
#include <utility>

namespace orbisk {
namespace {

// The game and task keys serve both the opening of a detail and `RestoreTitle`, so the title that
// comes back is the one first shown.
constexpr char GAME_DETAIL_TITLE[] = "profile_game_detail_info";
constexpr char TASK_DETAIL_TITLE[] = "profile_task_detail_info";
constexpr char TICKET_DETAIL_TITLE[] = "profile_ticket_detail_info";

} // namespace

DetailsFlow::DetailsFlow(BannerManager& hub) : m_hub(hub) {}

DetailsFlow::~DetailsFlow() = default;

void DetailsFlow::Wire()
{
    m_hub.Panels().games_view_panel_ui.WhenBuilt(this, [this](GamesViewPanelUI& games) {
        games.OnGameClickPressed.Add(this, &DetailsFlow::OnBannerTableViewGameClickPressed);
    });
    m_hub.Panels().description_game_info_panel_ui.WhenBuilt(this, [this](DescriptionGameInfoPanelUI& details) {
        // Handled by the hub itself, so the hub and not this flow is given as the receiver.
        details.OnFilterAllTasksByGame.Add(&m_hub, &BannerManager::OnDescriptionGameFilterAllTasks);
        details.OnHideComplete.Add(this, &DetailsFlow::OnDescriptionGameInfoHideComplete);
    });
    m_hub.Panels().tasks_view_panel_ui.WhenBuilt(this, [this](TasksViewPanelUI& tasks) {
        tasks.OnTaskDetailPressed.Add(this, &DetailsFlow::OnTaskDetailPressed);
        tasks.OnGameDetailPressed.Add(this, &DetailsFlow::OnGameDetailPressed);
    });
    m_hub.Panels().detail_task_info_panel_ui.WhenBuilt(this, [this](DetailTaskInfoPanelUI& details) {
        // This press goes to the handler that remembers the way back. The same press on the tasks
        // page above goes to the plain one, as no task's details are left behind there.
        details.OnGameDetailPressed.Add(this, &DetailsFlow::OnGameDetailPressedFromTaskDetails);
        details.StartInit();
        details.OnHideComplete.Add(this, &DetailsFlow::OnDetailTaskInfoHideComplete);
    });
    m_hub.Panels().zentor_tickets_panel_ui.WhenBuilt(this, [this](ZentorTicketsPanelUI& tickets) {
        tickets.OnZentorTicketPressed.Add(this, &DetailsFlow::OnTicketDetailPressed);
    });
    m_hub.Panels().detail_zentor_ticket_panel_ui.WhenBuilt(this, [this](HUDAnimationPanel& details) {
        details.OnHideComplete.Add(this, &DetailsFlow::OnDetailZentorTicketHideComplete);
    });
}

// Leaves the top bar check and the back button to the caller; both callers in this flow turn the
// button on afterwards.
void DetailsFlow::ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview)
{
    // Filled before it is shown, so that the panel does not come up with the previous entry.
    m_hub.Panels().description_game_info_panel_ui->SetDescriptionGamePreviewInfo(preview);
    m_hub.Panels().description_game_info_panel_ui.Show();
    m_hub.Navigation().SetTitle(GAME_DETAIL_TITLE);
}

void DetailsFlow::OnBannerTableViewGameClickPressed(GameItemBase& cell)
{
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible() || !cell.GamePreviewInfo())
        return;
    ShowDescriptionGamePanel(cell.GamePreviewInfo());
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

// Tells whether the details were opened, so that the caller can remember the way back only when
// there is one.
bool DetailsFlow::OpenGameDetail(const GamePtr& game)
{
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible() || !game)
        return false;
    // Read from the catalogue's listing, which the catalogue page need not be built for.
    const auto preview = m_hub.Catalogue().Listing().PreviewOf(game->TechnicalName());
    if (!preview)
        return false;
    preview->TakeIconIfThere();
    // Hidden only after all the checks, so a game that cannot be shown leaves the task's details
    // standing.
    m_hub.Panels().detail_task_info_panel_ui.HideIfVisible();
    ShowDescriptionGamePanel(preview);
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
    return true;
}

void DetailsFlow::OnGameDetailPressed(const GamePtr& game)
{
    OpenGameDetail(game);
}

void DetailsFlow::OnGameDetailPressedFromTaskDetails(const GamePtr& game)
{
    // Were the flag set although nothing opened, a later back from some other game's details would
    // lead to a task.
    if (OpenGameDetail(game))
        m_isBackToTaskDetails = true;
}

void DetailsFlow::OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task)
{
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible() || !m_hub.Panels().detail_task_info_panel_ui)
        return;
    m_hub.Panels().detail_task_info_panel_ui->SetDescriptionTaskPreviewInfo(task);
    m_hub.Panels().detail_task_info_panel_ui.Show();
    // One panel serves task after task, so the scroll position that the last one left is reset.
    m_hub.Panels().detail_task_info_panel_ui->SetScrollViewToStart();
    m_hub.Navigation().SetTitle(TASK_DETAIL_TITLE);
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

void DetailsFlow::OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket)
{
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible())
        return;
    if (m_hub.Panels().detail_zentor_ticket_panel_ui)
        m_hub.Panels().detail_zentor_ticket_panel_ui->TicketInfoUIUpdate(ticket);
    m_hub.Panels().detail_zentor_ticket_panel_ui.Show();
    m_hub.Navigation().SetTitle(TICKET_DETAIL_TITLE);
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
}

// Not one of the details: it sets no title or back button, and neither `IsDetailVisible` nor
// `CloseDetail` takes account of it.
void DetailsFlow::ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart)
{
    if (BookQuestCompletePanelUI* panel = m_hub.Panels().book_quest_complete_panel_ui.get()) {
        panel->SetRewardCount(starsCount);
        // Assigned rather than added, and before the dialog is shown, so that a press cannot reach
        // the answers of an earlier call.
        panel->OnButtonYesPressed = std::move(onOk);
        panel->OnButtonNoPressed = std::move(onRestart);
    }
    m_hub.Panels().book_quest_complete_panel_ui.Show();
}

// Names the same three panels as `CloseDetail`; a new kind of detail has to be added to both.
bool DetailsFlow::IsDetailVisible() const
{
    return m_hub.Panels().description_game_info_panel_ui.IsVisible() ||
           m_hub.Panels().detail_task_info_panel_ui.IsVisible() ||
           m_hub.Panels().detail_zentor_ticket_panel_ui.IsVisible();
}

// Closes one detail per call, looking for a game's first, then a task's, then a ticket's.
bool DetailsFlow::CloseDetail()
{
    if (m_hub.Panels().description_game_info_panel_ui.IsVisible()) {
        m_hub.Panels().description_game_info_panel_ui.Hide();
        // Reads and clears the flag in one step. With a game opened from a task, the first back
        // hides the game and shows the task again; the second finds the flag false and the game
        // hidden, and so closes the task.
        if (std::exchange(m_isBackToTaskDetails, false)) {
            m_hub.Panels().detail_task_info_panel_ui.Show();
            // Returns early to leave the back button on, since the task's details are still open.
            return true;
        }
    } else if (m_hub.Panels().detail_task_info_panel_ui.IsVisible()) {
        m_hub.Panels().detail_task_info_panel_ui.Hide();
    } else if (m_hub.Panels().detail_zentor_ticket_panel_ui.IsVisible()) {
        m_hub.Panels().detail_zentor_ticket_panel_ui.Hide();
    } else {
        // With no detail open the back button is not touched, and the caller learns that the press
        // closed nothing.
        return false;
    }
    // While a page covers the report card, back is the only way to uncover it.
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(m_hub.Navigation().IsContentOverReportCard());
    return true;
}

void DetailsFlow::OnDescriptionGameInfoHideComplete()
{
    // Covers details that were hidden by some other way than `CloseDetail`, which has already
    // cleared the flag itself.
    m_isBackToTaskDetails = false;
    // The order is a priority. The task's details come first because back may just have shown them
    // again, and their title must win over that of the page beneath.
    RestoreTitle({&m_hub.Panels().detail_task_info_panel_ui, &m_hub.Panels().report_card_panel_ui,
                  &m_hub.Panels().games_view_panel_ui, &m_hub.Panels().tasks_view_panel_ui});
}

void DetailsFlow::OnDetailTaskInfoHideComplete()
{
    // Here the game's details come first: `OpenGameDetail` hides the task's panel and shows the
    // game's, and this handler must then keep the game's title.
    RestoreTitle({&m_hub.Panels().description_game_info_panel_ui, &m_hub.Panels().report_card_panel_ui,
                  &m_hub.Panels().tasks_view_panel_ui, &m_hub.Panels().games_view_panel_ui});
}

void DetailsFlow::OnDetailZentorTicketHideComplete()
{
    RestoreTitle({&m_hub.Panels().report_card_panel_ui});
}

void DetailsFlow::RestoreTitle(std::initializer_list<const PanelSlot*> pages)
{
    // Several slots may be visible at once, a detail over its page for example; the caller's order
    // decides which one counts.
    const auto shown = std::ranges::find_if(pages, &PanelSlot::IsVisible);
    // With none of them visible the title stays as it is.
    if (shown == pages.end())
        return;
    // The slots are told apart by address. The games page has two possible titles, so the
    // catalogue flow, which knows whether games or books are listed, sets that one.
    if (*shown == &m_hub.Panels().games_view_panel_ui)
        m_hub.Catalogue().SetCatalogueTitle();
    else if (*shown == &m_hub.Panels().description_game_info_panel_ui)
        m_hub.Navigation().SetTitle(GAME_DETAIL_TITLE);
    else if (*shown == &m_hub.Panels().detail_task_info_panel_ui)
        m_hub.Navigation().SetTitle(TASK_DETAIL_TITLE);
    else if (*shown == &m_hub.Panels().report_card_panel_ui)
        m_hub.Navigation().SetTitle("profile_report_card");
    else if (*shown == &m_hub.Panels().tasks_view_panel_ui)
        m_hub.Navigation().SetTitle("profile_tasks");
    else if (std::ranges::any_of(m_hub.Panels().ContentPanels(),
                                 [](const PanelSlot* page) { return page->IsVisible(); }))
        m_hub.Navigation().SetTitle(ContentTypeKey(m_hub.ReportCard().CurrentContentType()));
}

} // namespace orbisk
