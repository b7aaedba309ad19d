#pragma once

#include "geo_game/globe/countries/country_clickable.h"
#include "geo_game/globe/published.h"
#include "geo_game/round/game_controller.h"

namespace orbisk {

/// The whole world, lit: a click, a search result or the random button selects a country and opens its card; closing
/// the card brings the search back. Nothing is timed or saved.
class ExplorationGameController final : public GameController, public Published<ExplorationGameController> {
public:
    using Published<ExplorationGameController>::Instance;

    OutlineParameters SelectedCountryOutline{{0.96f, 0.70f, 0.004f, 1}, 3};

    /// Always a sovereign country; the search panel and the card read it.
    CountryClickable* SelectedClickable = nullptr;

    void SelectCountry(CountryClickable& clickable);
    void UnselectPreviousCountry();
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
};

} // namespace orbisk
