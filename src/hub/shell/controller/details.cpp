#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/details/details_flow.h"

// The hub's face of the details flow, which lives in flows/details/.

namespace orbisk {

void BannerManager::ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview)
{
    m_details->ShowDescriptionGamePanel(preview);
}

void BannerManager::OnBannerTableViewGameClickPressed(GameItemBase& cell)
{
    m_details->OnBannerTableViewGameClickPressed(cell);
}

void BannerManager::OnGameDetailPressed(const GamePtr& game)
{
    m_details->OnGameDetailPressed(game);
}

void BannerManager::OnGameDetailPressedFromTaskDetails(const GamePtr& game)
{
    m_details->OnGameDetailPressedFromTaskDetails(game);
}

void BannerManager::OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task)
{
    m_details->OnTaskDetailPressed(task);
}

void BannerManager::OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket)
{
    m_details->OnTicketDetailPressed(ticket);
}

void BannerManager::ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart)
{
    m_details->ShowBookQuestComplete(starsCount, std::move(onOk), std::move(onRestart));
}

bool BannerManager::CloseDetail()
{
    return m_details->CloseDetail();
}

bool BannerManager::IsDetailVisible() const
{
    return m_details->IsDetailVisible();
}

void BannerManager::OnDescriptionGameInfoHideComplete()
{
    m_details->OnDescriptionGameInfoHideComplete();
}

void BannerManager::OnDetailTaskInfoHideComplete()
{
    m_details->OnDetailTaskInfoHideComplete();
}

void BannerManager::OnDetailZentorTicketHideComplete()
{
    m_details->OnDetailZentorTicketHideComplete();
}

} // namespace orbisk
