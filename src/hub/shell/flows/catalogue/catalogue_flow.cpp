/*
 * Opens the list of games or books and refreshes it in stages: the cached games are read, a
 * signed-in player's subjects are loaded, then the games, and a frame later the table is filled. A
 * failed load goes on to the same next stage as a successful one, so a refresh still ends in a
 * filled table. The busy panel flag is handed from stage to stage, because the last one must know
 * whether to hide the panel. A sign-out enters the same path for a guest, while the single entries
 * skip the page and go from the listing straight to the details.
 */
#include "hub/shell/flows/catalogue/catalogue_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "core/cache/cache_helper.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/content/catalogue/catalogue_listing.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/details/description_game_info_panel_ui.h"
#include "hub/content/report_card/report_card_panel_ui.h"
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

// The key is the one that `GamesLoadedSeccess` stores under, so a refresh reads back what the last
// successful load wrote. Change both together.
qel3::CachingToolsSet GamesCache()
{
    return qel3::CacheHelper::GetCachingToolsSet("cache_games");
}

std::string IslandTechName()
{
    return Settings::Instance().Get("hub.island_tech_name", "mg_hemlor");
}

} // namespace

// The listing is made with the flow and is not replaced, so `Listing()` can dereference it without
// a check.
CatalogueFlow::CatalogueFlow(BannerManager& hub) : m_hub(hub), m_listing(std::make_unique<CatalogueListing>()) {}

// Defined here because the header only forward-declares `CatalogueListing`, and `unique_ptr` needs
// the complete type to delete it.
CatalogueFlow::~CatalogueFlow() = default;

void CatalogueFlow::Wire()
{
    qel3::Auth::Instance().OnLogout.Add(this, &CatalogueFlow::OnSignedOut);
    qel3::Auth::Instance().OnSessionBroke.Add(this, &CatalogueFlow::OnSignedOut);
    // The menu may not exist yet when the hub starts, so its events are hooked up in a callback
    // that receives the built panel.
    m_hub.Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.OnGamesPressed.Add(this, &CatalogueFlow::OnProfileGamesPressed);
        menu.OnSchoolBooksPressed.Add(this, &CatalogueFlow::OnProfileSchoolBooksPressed);
        menu.OnZentorPressed.Add(this, &CatalogueFlow::OnZentorPressed);
        menu.OnIslandPressed.Add(this, &CatalogueFlow::OnProfileIslandPressed);
    });
    m_hub.Panels().games_view_panel_ui.WhenBuilt(this, [](GamesViewPanelUI& games) { games.CreatePull(50); });
}

void CatalogueFlow::ShowMoreGames(bool controlProcessingPanel)
{
    // The refresh at the end dereferences the general data without a check, so nothing may start
    // before it is there.
    if (!PlayerProfile::Instance().GeneralData())
        return;
    m_hub.Navigation().StopProcessingRoutine();
    m_hub.UpdateReportCardOrientation();
    m_hub.Panels().report_card_panel_ui.HideAtOnce();
    // The content pages go before the games page is shown below; in the other order this loop
    // would take that page down again if it is among them.
    for (const PanelSlot* content : m_hub.Panels().ContentPanels())
        content->HideAtOnce();

    SetCatalogueTitle();
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
    m_hub.Panels().banner_top_panel_ui.Show();
    m_hub.Panels().main_back_panel_ui.Show();
    m_hub.Panels().games_view_panel_ui.Show();
    m_hub.Navigation().StretchContentPanels();
    // Comes last, so that the page is already up when it is told to show its loading state.
    MoreGameUpdate(controlProcessingPanel);
}

// Kept apart from `ShowMoreGames` because `DetailsFlow` calls it too, to give the page its title
// back once a detail has closed.
void CatalogueFlow::SetCatalogueTitle()
{
    m_hub.Navigation().SetTitle(m_currentGameType == ContentType::Books ? "profile_books" : "profile_games");
}

void CatalogueFlow::MoreGameUpdate(bool controlProcessingPanel)
{
    if (controlProcessingPanel)
        m_hub.ShowBusy();
    if (m_hub.Panels().games_view_panel_ui)
        m_hub.Panels().games_view_panel_ui->ShowLoading();
    qel3::IPlayerProfile& profile = PlayerProfile::Instance();
    // Read before either load starts, since a failed load fills the table from whatever is held by
    // then.
    profile.GeneralData()->GamesData()->LoadCache(GamesCache());
    // For a guest no subjects are requested; the refresh goes straight on to the games.
    if (!qel3::Auth::Instance().IsLoggedIn()) {
        LoadGames(controlProcessingPanel);
        return;
    }
    profile.SubjectsLoad({this, [this, controlProcessingPanel] { SubjectsLoadedSeccess(controlProcessingPanel); }},
                         {this, [this, controlProcessingPanel] { SubjectsLoadedFailed(controlProcessingPanel); }});
}

void CatalogueFlow::SubjectsLoadedSeccess(bool controlProcessingPanel)
{
    // Taken over before the games are requested, so that the subjects are in place by the time the
    // table is filled.
    SetAllSubjects();
    LoadGames(controlProcessingPanel);
}

void CatalogueFlow::SubjectsLoadedFailed(bool controlProcessingPanel)
{
    LoadGames(controlProcessingPanel);
}

void CatalogueFlow::LoadGames(bool controlProcessingPanel)
{
    PlayerProfile::Instance().GamesLoad(
        {this, [this, controlProcessingPanel] { GamesLoadedSeccess(controlProcessingPanel); }},
        {this, [this, controlProcessingPanel] { GamesLoadedFailed(controlProcessingPanel); }});
}

void CatalogueFlow::GamesLoadedSeccess(bool controlProcessingPanel)
{
    // A cache that cannot be written must not leave the pupil behind the busy panel, nor a slow disk hold up the
    // table.
    Guarded("storing the catalogue", [] {
        PlayerProfile::Instance().GeneralData()->GamesData()->StoreCache(
            qel3::CacheHelper::GetWriteBehindToolsSet("cache_games"));
    });
    FillTable(controlProcessingPanel);
}

void CatalogueFlow::GamesLoadedFailed(bool controlProcessingPanel)
{
    FillTable(controlProcessingPanel);
}

// Both outcomes of the games' load end here. The coroutine waits a frame before it fills the
// table, and the busy panel is hidden without waiting for that.
void CatalogueFlow::FillTable(bool controlProcessingPanel)
{
    m_hub.Navigation().StartOpeningPage(ShowMoreGameCoroutine());
    if (controlProcessingPanel)
        m_hub.Panels().processing_panel_ui.Hide();
}

Task CatalogueFlow::LoadGameDataPlayerProfileCoroutine()
{
    co_await NextFrame();
}

Task CatalogueFlow::ShowMoreGameCoroutine()
{
    co_await LoadGameDataPlayerProfileCoroutine();
    if (m_hub.Panels().games_view_panel_ui)
        m_hub.Panels().games_view_panel_ui->ShowAllGamePreview(GameTypeOf(m_currentGameType));
    m_hub.UpdateGamesTableViewOrientation();
    // Tested before the mark is set below, so that the mark made by this run does not silence its
    // own event.
    if (!m_hub.Navigation().IsOpenedByPage())
        HubEvents::Instance().OnShowMoreGames.Raise();
    m_hub.Navigation().MarkOpenedByPage();
}

std::shared_ptr<qel3::IStudySubjects> CatalogueFlow::GetAllSubjects() const
{
    return m_allSubjects;
}

void CatalogueFlow::SetAllSubjects()
{
    // The general data must exist by now, as it is dereferenced unchecked.
    const auto subjects = PlayerProfile::Instance().GeneralData()->Subjects();
    // Subjects that are not ready leave both the kept pointer and the report card as they were.
    if (!subjects->IsReady())
        return;
    m_allSubjects = subjects;
    // A card built later takes them when it is.
    if (ReportCardPanelUI* card = m_hub.Panels().report_card_panel_ui.built())
        card->SetStudySubjects(subjects);
}

void CatalogueFlow::OnSignedOut()
{
    // The pupil's entries go with the pupil, whether the page is built or not.
    m_listing->ClearListed();
    m_hub.StartTask(ReopenCatalogueForGuest());
}

Task CatalogueFlow::ReopenCatalogueForGuest()
{
    // A sign-out from the menu closes the hub first; one that the service makes by itself, as when maintenance
    // begins, leaves the pages open, and the lists have dropped the pupil's entries by the next frame.
    co_await NextFrame();
    // Every page may show something of the pupil's: the figures of a game, the Quests button, the items owned.
    const ShopPanel* shop = ShopPanel::Instance();
    // The shop is asked separately, through its own instance, which may be null.
    const bool isPageOpen =
        std::ranges::any_of(m_hub.Panels().PagePanels(), &PanelSlot::IsVisible) || (shop && shop->IsVisible());
    // Judged after the wait, on the state of that moment. After a sign-out from the menu, for
    // example, the top bar is hidden by now and the task ends here; it also ends if somebody has
    // signed in again during the frame.
    if (qel3::Auth::Instance().IsLoggedIn() || !m_hub.Panels().banner_top_panel_ui.IsVisible() || !isPageOpen)
        co_return;
    m_hub.HideAllPanels();
    // Without the busy panel; the games page still shows its own loading state.
    ShowMoreGames(false);
}

void CatalogueFlow::ShowThePupilOnOpenPages()
{
    // The sign-in reopened the catalogue at once, and it may have been filled before the pupil's experience and money
    // had come; until now it showed the guest's figures.
    if (m_hub.IsTervan())
        return;
    // A hidden catalogue is passed over, since `ShowMoreGames` refills it when it opens.
    if (m_hub.Panels().games_view_panel_ui.IsVisible())
        m_hub.Panels().games_view_panel_ui->UpdateFigures();
    // The panel is handed the preview it already holds, so that its contents are set anew.
    if (m_hub.Panels().description_game_info_panel_ui.IsVisible())
        m_hub.Panels().description_game_info_panel_ui->SetDescriptionGamePreviewInfo(
            m_hub.Panels().description_game_info_panel_ui->GamePreviewInfo());
}

void CatalogueFlow::OnProfileGamesPressed()
{
    OpenCatalogue(ContentType::Games);
}

void CatalogueFlow::OnProfileSchoolBooksPressed()
{
    OpenCatalogue(ContentType::Books);
}

void CatalogueFlow::OpenCatalogue(ContentType type)
{
    // Set first, because `ShowMoreGames` reads it for the title, and the table is later filled by
    // it.
    m_currentGameType = type;
    m_hub.HideAllPanels();
    m_hub.ResetAllContentFilters();
    ShowMoreGames(true);
    m_hub.OnProfileMissClickPressed();
}

void CatalogueFlow::SetIsIslandPanelNeed(bool isNeeded)
{
    m_isIslandPanelNeed = isNeeded;
    // A menu that is not built yet gives null here; the flag above is kept either way, and a press
    // on the entry goes by the flag.
    if (ProfilePanelUI* menu = m_hub.Panels().profile_panel_ui.built())
        menu->SetIslandButtonState(isNeeded);
}

void CatalogueFlow::OnProfileIslandPressed()
{
    if (m_isIslandPanelNeed) {
        ShowSingleEntry(IslandTechName());
    } else {
        HubEvents::Instance().OnGoingToIsland.Raise();
        m_hub.VistalClose();
    }
}

void CatalogueFlow::OnZentorPressed()
{
    ShowSingleEntry(BannerManager::ZENTOR_TECH_NAME_KEY);
}

void CatalogueFlow::ShowSingleEntry(const std::string& techName)
{
    m_hub.HideAllPanels();
    m_hub.Panels().profile_panel_ui.Hide();
    // The entry is read from the listing, which the catalogue page need not be built for.
    m_listing->Rebuild(qel3::GameDescriptionData::GameTypes::Game);
    // Index 0 is a hit as well; a negative index means that the name is not listed, and then no
    // details open.
    if (m_listing->IndexOfListed(techName) >= 0) {
        const auto preview = m_listing->PreviewOf(techName);
        preview->FetchIcon();
        m_hub.ShowDescriptionGamePanel(preview);
    }
    // The pages beneath were hidden above, so there is none for back to uncover. Details opened
    // from a page turn the button on instead.
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
}

} // namespace orbisk
