/*
 * Plays the part of the game rounds for the menus, the map and the pause menu. Starting a game
 * stores its settings, swaps the menu for the map and subscribes to map clicks and to the card's
 * hiding; ending it undoes this in turn and brings the menu back. In between, a click on a country
 * moves the one selection, which the outline, the globe's flight and the card follow. The running
 * flag guards pausing, clicks and ending, so these do nothing outside a game.
 */
#include "geo_game/panels/offline_game_flow.h"

#include "app_services/audio/audio_player.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/map_panel.h"
#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/country_card_panels.h"
#include "geo_game/panels/game_mode_select_panel.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/panels/main_menu_panels.h"
#include "geo_game/panels/menu_globe.h"
#include "platform/runtime/main_loop.h"
#include "ui/escape/escape_menu_button_panel.h"

namespace orbisk {
namespace {

constexpr float FLIGHT_SECONDS = 1;
constexpr float COUNTRY_SCREEN_SHARE = 0.1F;
const OutlineParameters SELECTED_OUTLINE{{1, 0.84F, 0.3F, 1}, 2.5F};

template <class Panel>
void SetShown(Panel* panel, bool shown)
{
    if (panel)
        shown ? panel->ShowPanel() : panel->HidePanel();
}

} // namespace

IGameFlow& OfflineGameFlow::Install()
{
    // A flow that is already provided wins, and nothing new is registered. Otherwise one shared
    // object serves both interfaces, so the pause menu and the game see the same round.
    if (auto flow = Runtime::Find<IGameFlow>())
        return *flow;
    auto standIn = std::make_shared<OfflineGameFlow>();
    Runtime::Provide<IGameFlow>(standIn);
    Runtime::Provide<IEscapeMenuHost>(standIn);
    return *standIn;
}

void OfflineGameFlow::StartMainMusic()
{
    // The kept reference makes later calls do nothing. If playing failed it is still null, and the
    // next call tries again.
    if (m_mainMusic)
        return;
    m_mainMusic = AudioPlayer::Play("music");
    if (m_mainMusic) {
        m_mainMusic->SetVolume(0.5F);
        m_mainMusic->SetLoop(true);
    }
}

void OfflineGameFlow::PlayStarUnlockSound()
{
    AudioPlayer::Play("star");
}

void OfflineGameFlow::Pause(bool paused)
{
    // The time scale belongs to the whole main loop, so without a running game it is left alone
    // and the menus keep moving.
    if (m_inProgress)
        MainLoop::Instance().SetTimeScale(paused ? 0 : 1);
}

void OfflineGameFlow::ShowMainMenu()
{
    SetShown(GameModeSelectPanel::Instance(), false);
    SetShown(ContinentSelectPanel::Instance(), false);
    SetShown(GameContinentSelectPanel::Instance(), false);
    SetShown(MainMenuPanel::Instance(), true);
}

std::vector<const AbstractGenericPanelManager*> OfflineGameFlow::BlockingPanels() const
{
    // The entries are whatever the instances are at this moment, so a panel that does not exist
    // gives a null entry.
    return {IntroPanel::Instance(), TutorialPanel::Instance(), EndGamePanel::Instance(), ResetGamePanel::Instance()};
}

void OfflineGameFlow::StartGame(std::shared_ptr<GameSettings> settings)
{
    // A game can be started again from the pause menu, while the scale is still 0; without this
    // the new one would stand still.
    MainLoop::Instance().SetTimeScale(1);
    // The settings must not be null: the mode is read from them just below, and `Settings()`
    // dereferences them at any time.
    m_settings = std::move(settings);
    m_inProgress = true;
    const bool exploring = m_settings->GameMode == GameMode::Exploration;

    SetShown(MainMenuPanel::Instance(), false);
    SetShown(EscapeMenuButtonPanel::Instance(), true);
    if (MapPanel* map = MapPanel::Instance()) {
        map->ShowPanel();
        // A restart comes here without `EndGame`, so the handlers may already be attached; adding
        // them uniquely keeps one click from being handled twice.
        map->OnCountryClicked.AddUnique(this, &OfflineGameFlow::OnClickOnCountry);
        map->OnBackgroundClicked.AddUnique(this, &OfflineGameFlow::OnBackgroundClicked);
    }
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetGameColors(exploring ? ContinentType::AllWorld : m_settings->Continent);
    // Exploring returns to the default view and limit, while another mode flies to its continent's
    // own view and is held to that continent's limit. Both flights take 1 second.
    if (GlobeController* globe = GlobeController::Instance()) {
        globe->CurrentGlobeLimit = exploring ? GlobeStateLimit::Default : m_settings->GlobeLimit;
        exploring ? globe->ResetGlobeState(FLIGHT_SECONDS)
                  : globe->Animation.PlayChangeStateAnimation(m_settings->DefaultContinentGlobeState, FLIGHT_SECONDS);
    }
    SetGlobeInput(true, true);

    if (EndGameButtonPanel* exit = EndGameButtonPanel::Instance()) {
        // Leaving asks for confirmation in the other modes, but not when exploring.
        exit->ShowExitConfirmationDialog = !exploring;
        exit->ShowPanel();
    }
    SetShown(RandomButtonPanel::Instance(), exploring);
    SetShown(SearchPanel::Instance(), exploring);
    if (CountryInfoPanel* card = CountryInfoPanel::Instance())
        card->OnHide.AddUnique(this, &OfflineGameFlow::OnCardHidden);
}

void OfflineGameFlow::EndGame()
{
    if (!m_inProgress)
        return;
    // Cleared before the panels are taken down, so a click or a second `EndGame` during the
    // teardown is ignored.
    m_inProgress = false;
    MainLoop::Instance().SetTimeScale(1);
    UnselectPreviousCountry();
    if (CountryInfoPanel* card = CountryInfoPanel::Instance()) {
        // Detached before the card is hidden, so this hiding does not call back into the flow.
        card->OnHide.Remove(this, &OfflineGameFlow::OnCardHidden);
        card->HidePanel();
    }
    SetShown(SearchPanel::Instance(), false);
    SetShown(RandomButtonPanel::Instance(), false);
    SetShown(EndGameButtonPanel::Instance(), false);
    if (MapPanel* map = MapPanel::Instance()) {
        map->OnCountryClicked.Remove(this, &OfflineGameFlow::OnClickOnCountry);
        map->OnBackgroundClicked.Remove(this, &OfflineGameFlow::OnBackgroundClicked);
        map->HidePanel();
    }
    if (GlobeController* globe = GlobeController::Instance()) {
        globe->CurrentGlobeLimit = GlobeStateLimit::Default;
        globe->ResetGlobeState(FLIGHT_SECONDS);
    }
    SetShown(MainMenuPanel::Instance(), true);
}

void OfflineGameFlow::OnClickOnCountry(CountryClickable& clickable)
{
    if (!m_inProgress || !clickable.Country)
        return;
    // A click on a colony selects its parent country; if no parent is found, the colony itself is
    // selected.
    CountryClickable* country =
        clickable.Country->IsColony() ? CountryDatabase::GetParentClickable(clickable) : &clickable;
    if (!country)
        country = &clickable;
    if (SearchPanel* search = SearchPanel::Instance())
        search->ClearSearch();
    // The old selection goes first: done after the assignment, this would clear the new country
    // instead.
    UnselectPreviousCountry();
    m_selected = country;
    country->Outline.SetOutlineParameters(SELECTED_OUTLINE);
    if (GlobeController* globe = GlobeController::Instance())
        globe->Animation.PlayChangeStateAnimation(country->ZoomedOnCountryState(COUNTRY_SCREEN_SHARE), FLIGHT_SECONDS);
    if (CountryInfoPanel* card = CountryInfoPanel::Instance()) {
        // `m_selected` is set by now, so `SelectedClickable()` already gives the new country while
        // the card updates.
        card->ShowPanel();
        card->UpdateSelectedCountry();
    }
}

void OfflineGameFlow::UnselectPreviousCountry()
{
    // The field is emptied as it is read, so a repeated call does nothing. That happens after a
    // background click, which unselects and then hides the card, whose handler unselects again.
    if (CountryClickable* previous = std::exchange(m_selected, nullptr))
        previous->Outline.SetDefaultOutline();
}

void OfflineGameFlow::OnCardHidden()
{
    UnselectPreviousCountry();
}

void OfflineGameFlow::OnBackgroundClicked()
{
    if (!m_inProgress)
        return;
    UnselectPreviousCountry();
    if (CountryInfoPanel* card = CountryInfoPanel::Instance())
        card->HidePanel();
}

int OfflineGameFlow::GetProgress(GameMode mode, ContinentType continent) const
{
    // A pair that was never set counts as 0 and is not added to the map by asking.
    const auto found = m_progress.find({mode, continent});
    return found == m_progress.end() ? 0 : found->second;
}

void OfflineGameFlow::SetProgress(GameMode mode, ContinentType continent, int progress)
{
    // The new value replaces the old one even when it is lower; listeners are told afterwards, so
    // they read the new value.
    m_progress[{mode, continent}] = progress;
    OnGameProgressLoaded.Raise();
}

void OfflineGameFlow::ResetGameProgress()
{
    m_progress.clear();
    OnGameProgressLoaded.Raise();
}

} // namespace orbisk
