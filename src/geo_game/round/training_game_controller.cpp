/*
 * Runs a training round in which the player explores one continent by clicking its countries.
 * `GameRoutine` only sets the round up and ends; from then on clicks, the close button and the
 * card's events drive it. A click goes through `ExploreCountryAndColonies`, which moves the
 * selection to the sovereign country and counts it, and then through `SwitchPanelsToCountry`,
 * which reads that selection. `SelectedClickable` and `ExploredCountries` are the shared state,
 * and `CleanupGame` empties both.
 */
#include "geo_game/round/training_game_controller.h"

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

} // namespace

Task TrainingGameController::GameRoutine()
{
    const GameSettings settings = Settings();
    // Colonies are left out of the total because a click on one counts for its sovereign: of 12
    // entries on a continent, 2 of them colonies, the total is 10. It is worked out before
    // `UpdateContinentInfoPanel` below, which shows it.
    if (const CountryDatabase* database = CountryDatabase::Instance())
        m_continentCountryCount =
            static_cast<int>(CountryDatabase::GetCountriesByContinent(
                                 CountryDatabase::ExcludeColonies(database->Countries), settings.Continent, 0)
                                 .size());
    Show(Panels().MapPanel);
    if (IEndGameButtonPanel* button = Panels().EndGameButtonPanel.get()) {
        button->SetShowExitConfirmationDialog(true);
        button->ShowPanel();
    }
    ListenToCard(true);
    UpdateContinentInfoPanel();
    Show(Panels().TrainingSelectedContinentInfoPanel);
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetContinentInactiveColorScheme(settings.Continent);
    if (GlobeController* globe = GlobeController::Instance())
        globe->Animation.PlayChangeStateAnimation(settings.DefaultContinentGlobeState, 1);
    co_return;
}

void TrainingGameController::ListenToCard(bool listen)
{
    ICountryInfoPanel* card = Panels().CountryInfoPanel.get();
    if (!card)
        return;
    // Both handlers are removed first, so listening twice does not register them twice, and
    // `false` needs no branch of its own. The pairs are crossed: hiding the card brings the game's
    // panel back, showing it puts that panel away.
    card->OnHide.Remove(this, &TrainingGameController::ShowGameUI);
    card->OnShow.Remove(this, &TrainingGameController::HideGameUI);
    if (listen) {
        card->OnHide.Add(this, &TrainingGameController::ShowGameUI);
        card->OnShow.Add(this, &TrainingGameController::HideGameUI);
    }
}

void TrainingGameController::OnClickOnCountry(CountryClickable& clickable)
{
    if (!clickable.Country || clickable.Country->Continent() != Settings().Continent)
        return;
    ExploreCountryAndColonies(clickable);
    SwitchPanelsToCountry();
}

void TrainingGameController::ExploreCountryAndColonies(CountryClickable& clickable)
{
    CountryClickable* sovereign = &clickable;
    // Climbs from colony to parent until it reaches a country that is no colony. A colony whose
    // parent has no clickable stands for itself.
    while (sovereign->Country && sovereign->Country->IsColony()) {
        CountryClickable* parent = CountryDatabase::GetParentClickable(*sovereign);
        if (!parent)
            break;
        sovereign = parent;
    }
    // Has to come before `SelectCountry`, which overwrites the pointer to the country whose
    // outline is to be removed.
    UnselectPreviousCountry();
    SelectCountry(*sovereign);
    SelectedClickable = sovereign;
    // `second` is true only for a country not yet in the set, so clicking it or one of its
    // colonies again leaves the count alone.
    if (ExploredCountries.insert(sovereign->Country).second)
        UpdateContinentInfoPanel();
}

void TrainingGameController::SelectCountry(CountryClickable& clickable)
{
    SelectedClickable = &clickable;
    IndicateSelectedCountry(clickable);
    for (CountryClickable* colony : CountryDatabase::GetColonies(clickable))
        IndicateSelectedCountry(*colony);
    // The call names no country, so `SelectedClickable` has to be set by now for anything that
    // asks for the selection during it.
    if (ICountryInfoPanel* card = Panels().CountryInfoPanel.get())
        card->UpdateSelectedCountry();
}

void TrainingGameController::UnselectPreviousCountry()
{
    if (!SelectedClickable)
        return;
    IndicateExploredUnselectedCountry(*SelectedClickable);
    for (CountryClickable* colony : CountryDatabase::GetColonies(*SelectedClickable))
        IndicateExploredUnselectedCountry(*colony);
    SelectedClickable = nullptr;
}

void TrainingGameController::IndicateSelectedCountry(CountryClickable& clickable)
{
    clickable.Color.SetActiveMaterial();
    clickable.Outline.SetOutlineParameters(SelectedCountryOutline);
}

// An explored country keeps its lit material and loses only the outline.
void TrainingGameController::IndicateExploredUnselectedCountry(CountryClickable& clickable)
{
    clickable.Color.SetActiveMaterial();
    clickable.Outline.SetDefaultOutline();
}

void TrainingGameController::UpdateContinentInfoPanel()
{
    if (ITrainingContinentInfoPanel* panel = Panels().TrainingSelectedContinentInfoPanel.get())
        panel->UpdateContinentLabel(Settings().Continent, static_cast<int>(ExploredCountries.size()),
                                    m_continentCountryCount);
}

void TrainingGameController::SwitchPanelsToCountry()
{
    Hide(Panels().TrainingSelectedContinentInfoPanel);
    if (ITrainingCountryInfoPanel* panel = Panels().TrainingSelectedCountryInfoPanel.get()) {
        if (SelectedClickable && SelectedClickable->Country)
            panel->UpdateCountryLabel(*SelectedClickable->Country);
        panel->ShowPanel();
    }
}

void TrainingGameController::SwitchPanelsToContinent()
{
    UnselectPreviousCountry();
    Show(Panels().TrainingSelectedContinentInfoPanel);
    Hide(Panels().TrainingSelectedCountryInfoPanel);
}

void TrainingGameController::HideGameUI()
{
    Hide(Panels().TrainingSelectedCountryInfoPanel);
}

void TrainingGameController::ShowGameUI()
{
    Show(Panels().TrainingSelectedCountryInfoPanel);
}

void TrainingGameController::OnClickOnBackground()
{
    SwitchPanelsToContinent();
}

void TrainingGameController::CleanupGame()
{
    Tasks().StopAll();
    SelectedClickable = nullptr;
    ExploredCountries.clear();
    m_continentCountryCount = 0;
    // Has to come before the card is hidden below. Otherwise its `OnHide` would call `ShowGameUI`
    // and bring back the country panel that was hidden just before.
    ListenToCard(false);
    GamePanels& panels = Panels();
    Hide(panels.MapPanel);
    Hide(panels.EndGameButtonPanel);
    Hide(panels.TrainingSelectedContinentInfoPanel);
    Hide(panels.TrainingSelectedCountryInfoPanel);
    Hide(panels.CountryInfoPanel);
}

void TrainingGameController::RestoreUI()
{
    if (MapColorScheme* colors = MapColorScheme::Instance())
        colors->SetMenuColors();
    if (GlobeController* globe = GlobeController::Instance())
        globe->ResetGlobeState(1);
    Show(Panels().ContinentSelectPanel);
}

} // namespace orbisk
