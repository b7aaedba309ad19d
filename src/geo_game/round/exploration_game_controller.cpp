/*
 * Runs free exploring, where the card and the search take turns on the screen. Its routine only
 * sets the scene and ends at once; from then on clicks and the card's show and hide events drive
 * everything. Selecting a country outlines it with its colonies and opens the card, and closing
 * the card clears the outlines and brings the search back. Cleanup must detach from the card
 * before it hides it.
 */
#include "geo_game/round/exploration_game_controller.h"

#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/countries/map_color_scheme.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/round/game_panels.h"

namespace orbisk {
namespace {

GamePanels& Panels()
{
    return GamePanels::Instance();
}

void ClearSearch()
{
    if (ISearchPanel* search = Panels().SearchPanel.get())
        search->ClearSearch();
}

} // namespace

Task ExplorationGameController::GameRoutine()
{
    if (GlobeController* globe = GlobeController::Instance()) {
        globe->ResetGlobeState(1);
        globe->CurrentGlobeLimit = GlobeStateLimit::Default;
    }
    if (IEndGameButtonPanel* button = Panels().EndGameButtonPanel.get()) {
        button->SetShowExitConfirmationDialog(false);
        button->ShowPanel();
    }
    ClearSearch();
    Show(Panels().SearchPanel);
    Hide(Panels().ContinentSelectPanel);
    Show(Panels().MapPanel);
    Show(Panels().RandomButtonPanel);
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetGameColors(ContinentType::AllWorld);
    ListenToCard(true);
    co_return;
}

void ExplorationGameController::ListenToCard(bool listen)
{
    ICountryInfoPanel* card = Panels().CountryInfoPanel.get();
    if (!card)
        return;
    // Removing before adding leaves one handler for each event however often this is called; with
    // false it only detaches.
    card->OnHide.Remove(this, &ExplorationGameController::HideGameUI);
    card->OnShow.Remove(this, &ExplorationGameController::ShowGameUI);
    if (listen) {
        card->OnHide.Add(this, &ExplorationGameController::HideGameUI);
        card->OnShow.Add(this, &ExplorationGameController::ShowGameUI);
    }
}

void ExplorationGameController::OnClickOnCountry(CountryClickable& clickable)
{
    ClearSearch();
    // `SelectCountry` does not clear an earlier selection itself, so this has to come first or the
    // old outlines would stay.
    UnselectPreviousCountry();
    SelectCountry(clickable);
}

void ExplorationGameController::SelectCountry(CountryClickable& clickable)
{
    SelectedClickable = &clickable;
    // A colony hands over to its parent, and the repeated call overwrites the selection set above.
    // If no parent is found, the colony stays selected and is outlined itself.
    if (clickable.Country && clickable.Country->IsColony())
        if (CountryClickable* parent = CountryDatabase::GetParentClickable(clickable))
            return SelectCountry(*parent);
    clickable.Outline.SetOutlineParameters(SelectedCountryOutline);
    for (CountryClickable* colony : CountryDatabase::GetColonies(clickable))
        colony->Outline.SetOutlineParameters(SelectedCountryOutline);
    if (ICountryInfoPanel* card = Panels().CountryInfoPanel.get()) {
        card->ShowPanel();
        card->UpdateSelectedCountry();
    }
}

void ExplorationGameController::UnselectPreviousCountry()
{
    if (!SelectedClickable)
        return;
    // The field is emptied before the outlines are reset, so a further call finds nothing to do.
    // The colonies were outlined with their country and are reset with it.
    CountryClickable* selected = std::exchange(SelectedClickable, nullptr);
    selected->Outline.SetDefaultOutline();
    for (CountryClickable* colony : CountryDatabase::GetColonies(*selected))
        colony->Outline.SetDefaultOutline();
}

void ExplorationGameController::HideGameUI()
{
    UnselectPreviousCountry();
    Hide(Panels().CountryInfoPanel);
    Show(Panels().SearchPanel);
}

void ExplorationGameController::ShowGameUI()
{
    Show(Panels().CountryInfoPanel);
    Hide(Panels().SearchPanel);
}

void ExplorationGameController::OnClickOnBackground()
{
    // A click beside the countries only clears the search; the selection and its card stay.
    ClearSearch();
}

void ExplorationGameController::CleanupGame()
{
    Tasks().StopAll();
    // Must come before the card is hidden: its hide event would otherwise run `HideGameUI`, which
    // shows the search panel again.
    ListenToCard(false);
    UnselectPreviousCountry();
    GamePanels& panels = Panels();
    Hide(panels.MapPanel);
    Hide(panels.CountryInfoPanel);
    Hide(panels.SearchPanel);
    Hide(panels.RandomButtonPanel);
    Hide(panels.EndGameButtonPanel);
}

void ExplorationGameController::RestoreUI()
{
    if (GlobeController* globe = GlobeController::Instance())
        globe->ResetGlobeState(1);
    Show(Panels().GameModeSelectPanel);
}

} // namespace orbisk
