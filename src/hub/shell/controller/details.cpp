#include "hub/shell/banner_manager.h"

#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shop/rewards/reward_panels.h"
#include "hub/shop/tutoring/tutoring_tickets.h"

namespace orbisk {
namespace {

constexpr char GAME_DETAIL_TITLE[] = "profile_game_detail_info";
constexpr char TASK_DETAIL_TITLE[] = "profile_task_detail_info";
constexpr char TICKET_DETAIL_TITLE[] = "profile_ticket_detail_info";

} // namespace

void BannerManager::ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview)
{
    description_game_info_panel_ui->SetDescriptionGamePreviewInfo(preview);
    description_game_info_panel_ui.Show();
    SetTitle(GAME_DETAIL_TITLE);
}

void BannerManager::OnBannerTableViewGameClickPressed(GameItemBase& cell)
{
    if (!banner_top_panel_ui.IsVisible() || !cell.GamePreviewInfo())
        return;
    ShowDescriptionGamePanel(cell.GamePreviewInfo());
    banner_top_panel_ui->SetIsButtonBackShow(true);
}

bool BannerManager::OpenGameDetail(const GamePtr& game)
{
    if (!banner_top_panel_ui.IsVisible() || !game || !games_view_panel_ui)
        return false;
    const auto preview = games_view_panel_ui->GetGamePreviewByDescriptionData(*game);
    if (!preview)
        return false;
    detail_task_info_panel_ui.HideIfVisible();
    ShowDescriptionGamePanel(preview);
    banner_top_panel_ui->SetIsButtonBackShow(true);
    return true;
}

void BannerManager::OnGameDetailPressed(const GamePtr& game)
{
    OpenGameDetail(game);
}

void BannerManager::OnGameDetailPressedFromTaskDetails(const GamePtr& game)
{
    if (OpenGameDetail(game))
        m_navigation->SetBackToTaskDetails(true);
}

void BannerManager::OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task)
{
    if (!banner_top_panel_ui.IsVisible() || !detail_task_info_panel_ui)
        return;
    detail_task_info_panel_ui->SetDescriptionTaskPreviewInfo(task);
    detail_task_info_panel_ui.Show();
    detail_task_info_panel_ui->SetScrollViewToStart();
    SetTitle(TASK_DETAIL_TITLE);
    banner_top_panel_ui->SetIsButtonBackShow(true);
}

void BannerManager::OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket)
{
    if (!banner_top_panel_ui.IsVisible())
        return;
    if (detail_zentor_ticket_panel_ui)
        detail_zentor_ticket_panel_ui->TicketInfoUIUpdate(ticket);
    detail_zentor_ticket_panel_ui.Show();
    SetTitle(TICKET_DETAIL_TITLE);
    banner_top_panel_ui->SetIsButtonBackShow(true);
}

void BannerManager::ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart)
{
    if (BookQuestCompletePanelUI* panel = book_quest_complete_panel_ui.get()) {
        panel->SetRewardCount(starsCount);
        panel->OnButtonYesPressed = std::move(onOk);
        panel->OnButtonNoPressed = std::move(onRestart);
    }
    book_quest_complete_panel_ui.Show();
}

bool BannerManager::IsDetailVisible() const
{
    return description_game_info_panel_ui.IsVisible() || detail_task_info_panel_ui.IsVisible() ||
           detail_zentor_ticket_panel_ui.IsVisible();
}

bool BannerManager::CloseDetail()
{
    if (description_game_info_panel_ui.IsVisible()) {
        description_game_info_panel_ui.Hide();
        if (m_navigation->TakeBackToTaskDetails()) {
            detail_task_info_panel_ui.Show();
            return true;
        }
    } else if (detail_task_info_panel_ui.IsVisible()) {
        detail_task_info_panel_ui.Hide();
    } else if (detail_zentor_ticket_panel_ui.IsVisible()) {
        detail_zentor_ticket_panel_ui.Hide();
    } else {
        return false;
    }
    // While a page covers the report card, back is the only way to uncover it.
    banner_top_panel_ui->SetIsButtonBackShow(m_navigation->IsContentOverReportCard());
    return true;
}

void BannerManager::OnDescriptionGameInfoHideComplete()
{
    m_navigation->SetBackToTaskDetails(false);
    RestoreTitle({&detail_task_info_panel_ui, &report_card_panel_ui, &games_view_panel_ui, &tasks_view_panel_ui});
}

void BannerManager::OnDetailTaskInfoHideComplete()
{
    RestoreTitle({&description_game_info_panel_ui, &report_card_panel_ui, &tasks_view_panel_ui, &games_view_panel_ui});
}

void BannerManager::OnDetailZentorTicketHideComplete()
{
    RestoreTitle({&report_card_panel_ui});
}

void BannerManager::RestoreTitle(std::initializer_list<const PanelSlot*> pages)
{
    const auto shown = std::ranges::find_if(pages, &PanelSlot::IsVisible);
    if (shown == pages.end())
        return;
    if (*shown == &games_view_panel_ui)
        SetCatalogueTitle();
    else if (*shown == &description_game_info_panel_ui)
        SetTitle(GAME_DETAIL_TITLE);
    else if (*shown == &detail_task_info_panel_ui)
        SetTitle(TASK_DETAIL_TITLE);
    else if (*shown == &report_card_panel_ui)
        SetTitle("profile_report_card");
    else if (*shown == &tasks_view_panel_ui)
        SetTitle("profile_tasks");
    else if (std::ranges::any_of(ContentPanels(), [](const PanelSlot* page) { return page->IsVisible(); }))
        SetTitle(ContentTypeKey(m_reportCard->CurrentContentType()));
}

} // namespace orbisk
