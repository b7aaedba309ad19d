#include "hub/shell/banner_manager.h"

#include "core/cache/cache_helper.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/controller/content_state.h"
#include "hub/shell/controller/game_type.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shop/goods/goods_panel.h"
#include "platform/log.h"
#include "platform/storage/settings.h"

namespace orbisk {
namespace {

using qel3::PlayerProfile;

qel3::CachingToolsSet GamesCache()
{
    return qel3::CacheHelper::GetCachingToolsSet("cache_games");
}

std::string IslandTechName()
{
    return Settings::Instance().Get("hub.island_tech_name", "mg_hemlor");
}

} // namespace

void BannerManager::ShowMoreGames(bool controlProcessingPanel)
{
    if (!PlayerProfile::Instance().GeneralData())
        return;
    StopProcessingRoutine();
    UpdateReportCardOrientation();
    report_card_panel_ui.HideAtOnce();
    for (const PanelSlot* content : ContentPanels())
        content->HideAtOnce();

    SetCatalogueTitle();
    banner_top_panel_ui->SetIsButtonBackShow(false);
    banner_top_panel_ui.Show();
    main_back_panel_ui.Show();
    games_view_panel_ui.Show();
    StretchContentPanels();
    MoreGameUpdate(controlProcessingPanel);
}

void BannerManager::SetCatalogueTitle()
{
    SetTitle(m_content->current_game_type == ContentType::Books ? "profile_books" : "profile_games");
}

void BannerManager::MoreGameUpdate(bool controlProcessingPanel)
{
    if (controlProcessingPanel)
        ShowBusy();
    if (games_view_panel_ui)
        games_view_panel_ui->ShowLoading();
    qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    profile.GeneralData()->GamesData()->LoadCache(GamesCache());
    if (!qel3::Auth::Instance().IsLoggedIn()) {
        LoadGames(controlProcessingPanel);
        return;
    }
    const Callback<> loadGames{this, [this, controlProcessingPanel] { LoadGames(controlProcessingPanel); }};
    const Callback<> onSubjectsLoaded{this, [this, loadGames] {
                                          SetAllSubjects();
                                          loadGames();
                                      }};
    profile.SubjectsLoad(onSubjectsLoaded, loadGames);
}

void BannerManager::LoadGames(bool controlProcessingPanel)
{
    // After a failure the table shows what the cache had.
    const Callback<> fillTable{this, [this, controlProcessingPanel] {
                                   m_navigation->StartOpeningPage(ShowMoreGameCoroutine());
                                   if (controlProcessingPanel)
                                       processing_panel_ui.Hide();
                               }};
    const Callback<> onLoaded{this, [fillTable] {
                                  // A cache that cannot be written must not leave the pupil behind the busy panel,
                                  // nor a slow disk hold up the table.
                                  Guarded("storing the catalogue", [] {
                                      PlayerProfile::Instance().GeneralData()->GamesData()->StoreCache(
                                          qel3::CacheHelper::GetWriteBehindToolsSet("cache_games"));
                                  });
                                  fillTable();
                              }};
    PlayerProfile::Instance().GamesLoad(onLoaded, fillTable);
}

Task BannerManager::ShowMoreGameCoroutine()
{
    co_await NextFrame();
    if (games_view_panel_ui)
        games_view_panel_ui->ShowAllGamePreview(GameTypeOf(m_content->current_game_type));
    UpdateGamesTableViewOrientation();
    if (!m_navigation->IsOpenedByPage())
        HubEvents::Instance().OnShowMoreGames.Raise();
    m_navigation->MarkOpenedByPage();
}

std::shared_ptr<qel3::IStudySubjects> BannerManager::GetAllSubjects() const
{
    return m_content->all_subjects;
}

void BannerManager::SetAllSubjects()
{
    const auto subjects = PlayerProfile::Instance().GeneralData()->Subjects();
    if (!subjects->IsReady())
        return;
    m_content->all_subjects = subjects;
    if (report_card_panel_ui)
        report_card_panel_ui->SetStudySubjects(subjects);
}

void BannerManager::OnSignedOut()
{
    StartTask(ReopenCatalogueForGuest());
}

Task BannerManager::ReopenCatalogueForGuest()
{
    // A sign-out from the menu closes the hub first; one that the service makes by itself, as when maintenance
    // begins, leaves the pages open, and the lists have dropped the pupil's entries by the next frame.
    co_await NextFrame();
    // Every page may show something of the pupil's: the figures of a game, the Quests button, the items owned.
    const ShopPanel* shop = ShopPanel::Instance();
    const bool isPageOpen = std::ranges::any_of(PagePanels(), &PanelSlot::IsVisible) || (shop && shop->IsVisible());
    if (qel3::Auth::Instance().IsLoggedIn() || !banner_top_panel_ui.IsVisible() || !isPageOpen)
        co_return;
    HideAllPanels();
    ShowMoreGames(false);
}

void BannerManager::ShowThePupilOnOpenPages()
{
    // The sign-in reopened the catalogue at once, and it may have been filled before the pupil's experience and money
    // had come; until now it showed the guest's figures.
    if (is_tervan)
        return;
    if (games_view_panel_ui.IsVisible())
        games_view_panel_ui->UpdateFigures();
    if (description_game_info_panel_ui.IsVisible())
        description_game_info_panel_ui->SetDescriptionGamePreviewInfo(
            description_game_info_panel_ui->GamePreviewInfo());
}

void BannerManager::OnProfileGamesPressed()
{
    OpenCatalogue(ContentType::Games);
}

void BannerManager::OnProfileSchoolBooksPressed()
{
    OpenCatalogue(ContentType::Books);
}

void BannerManager::OpenCatalogue(ContentType type)
{
    m_content->current_game_type = type;
    HideAllPanels();
    ResetAllContentFilters();
    ShowMoreGames(true);
    OnProfileMissClickPressed();
}

void BannerManager::SetIsIslandPanelNeed(bool isNeeded)
{
    m_content->is_island_panel_need = isNeeded;
    if (ProfilePanelUI* menu = profile_panel_ui.built())
        menu->SetIslandButtonState(isNeeded);
}

void BannerManager::OnProfileIslandPressed()
{
    if (m_content->is_island_panel_need) {
        ShowSingleEntry(IslandTechName());
    } else {
        HubEvents::Instance().OnGoingToIsland.Raise();
        VistalClose();
    }
}

void BannerManager::OnZentorPressed()
{
    ShowSingleEntry(ZENTOR_TECH_NAME_KEY);
}

void BannerManager::ShowSingleEntry(const std::string& techName)
{
    HideAllPanels();
    profile_panel_ui.Hide();
    if (games_view_panel_ui) {
        games_view_panel_ui->InitAllGames(qel3::GameDescriptionData::GameTypes::Game);
        if (const GameItemBase* cell = games_view_panel_ui->GetGameItemBaseByTechName(techName))
            ShowDescriptionGamePanel(cell->GamePreviewInfo());
    }
    banner_top_panel_ui->SetIsButtonBackShow(false);
}

} // namespace orbisk
