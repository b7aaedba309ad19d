#pragma once

#include "geo_game/globe/countries/country_clickable.h"
#include "geo_game/globe/published.h"
#include "geo_game/round/game_controller.h"

#include <set>

namespace orbisk {

/// Training on one continent: its countries start dim, and each one clicked lights up and counts as explored. A colony
/// counts as its sovereign country. Nothing is timed or saved.
class TrainingGameController final : public GameController, public Published<TrainingGameController> {
public:
    using Published<TrainingGameController>::Instance;

    OutlineParameters SelectedCountryOutline{{0.96f, 0.70f, 0.004f, 1}, 3};

    std::set<const Country*> ExploredCountries;
    CountryClickable* SelectedClickable = nullptr;

    void ExploreCountryAndColonies(CountryClickable& clickable);
    void SelectCountry(CountryClickable& clickable);
    void UnselectPreviousCountry();
    void IndicateSelectedCountry(CountryClickable& clickable);
    void IndicateExploredUnselectedCountry(CountryClickable& clickable);
    void UpdateContinentInfoPanel();
    void SwitchPanelsToCountry();
    /// Also the country panel's close button.
    void SwitchPanelsToContinent();
    void HideGameUI();
    void ShowGameUI();

private:
    Task GameRoutine() override;
    void CleanupGame() override;
    void RestoreUI() override;
    void PauseGame(bool) override {}
    void OnClickOnCountry(CountryClickable& clickable) override;
    void OnClickOnBackground() override;

    void ListenToCard(bool listen);

    int m_continentCountryCount = 0;
};

} // namespace orbisk
