/*
 * Passes catalogue calls that arrive at the hub straight on to the flow held in `m_catalogue`,
 * with no checks of its own. The two `Current()` lookups serve callers that hold neither object:
 * they start from the hub's instance and reach the flow, then its listing. The forwarding methods
 * use `m_catalogue` without a null test, so it has to be set before they run.
 */
#include "hub/shell/banner_manager.h"

#include "hub/content/catalogue/catalogue_listing.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"

// The hub's face of the catalogue flow, which lives in flows/catalogue/.

namespace orbisk {

// Null whenever the flow lookup below is null, so callers test the result before use. The pointer
// gives them no ownership.
CatalogueListing* CatalogueListing::Current()
{
    CatalogueFlow* catalogue = CatalogueFlow::Current();
    return catalogue ? &catalogue->Listing() : nullptr;
}

// Null while `BannerManager::Instance()` gives no hub.
CatalogueFlow* CatalogueFlow::Current()
{
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Catalogue() : nullptr;
}

void BannerManager::ShowMoreGames(bool controlProcessingPanel)
{
    m_catalogue->ShowMoreGames(controlProcessingPanel);
}

void BannerManager::MoreGameUpdate(bool controlProcessingPanel)
{
    m_catalogue->MoreGameUpdate(controlProcessingPanel);
}

void BannerManager::OnProfileGamesPressed()
{
    m_catalogue->OnProfileGamesPressed();
}

void BannerManager::OnProfileSchoolBooksPressed()
{
    m_catalogue->OnProfileSchoolBooksPressed();
}

void BannerManager::OnProfileIslandPressed()
{
    m_catalogue->OnProfileIslandPressed();
}

void BannerManager::OnZentorPressed()
{
    m_catalogue->OnZentorPressed();
}

void BannerManager::SetIsIslandPanelNeed(bool isNeeded)
{
    m_catalogue->SetIsIslandPanelNeed(isNeeded);
}

std::shared_ptr<qel3::IStudySubjects> BannerManager::GetAllSubjects() const
{
    return m_catalogue->GetAllSubjects();
}

void BannerManager::SetAllSubjects()
{
    m_catalogue->SetAllSubjects();
}

void BannerManager::SubjectsLoadedSeccess(bool controlProcessingPanel)
{
    m_catalogue->SubjectsLoadedSeccess(controlProcessingPanel);
}

void BannerManager::SubjectsLoadedFailed(bool controlProcessingPanel)
{
    m_catalogue->SubjectsLoadedFailed(controlProcessingPanel);
}

void BannerManager::GamesLoadedSeccess(bool controlProcessingPanel)
{
    m_catalogue->GamesLoadedSeccess(controlProcessingPanel);
}

void BannerManager::GamesLoadedFailed(bool controlProcessingPanel)
{
    m_catalogue->GamesLoadedFailed(controlProcessingPanel);
}

// Not a coroutine itself: it hands back the flow's own task, so code added here would run at the
// call, outside that task.
Task BannerManager::LoadGameDataPlayerProfileCoroutine()
{
    return m_catalogue->LoadGameDataPlayerProfileCoroutine();
}

void BannerManager::OnSignedOut()
{
    m_catalogue->OnSignedOut();
}

void BannerManager::ShowThePupilOnOpenPages()
{
    m_catalogue->ShowThePupilOnOpenPages();
}

void BannerManager::SetCatalogueTitle()
{
    m_catalogue->SetCatalogueTitle();
}

void BannerManager::LoadGames(bool controlProcessingPanel)
{
    m_catalogue->LoadGames(controlProcessingPanel);
}

Task BannerManager::ShowMoreGameCoroutine()
{
    return m_catalogue->ShowMoreGameCoroutine();
}

} // namespace orbisk
