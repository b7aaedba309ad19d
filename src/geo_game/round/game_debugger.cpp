/*
 * Lets a debug build jump straight into a round, and logs how many countries each continent has.
 * The direct start borrows the settings of a continent button, changes them and starts the game
 * through `GameController`, with the progress and the intro left out.
 */
#include "geo_game/round/game_debugger.h"

#include "data/catalogue/apps/application_manifest.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_data_manager.h"
#include "geo_game/round/game_panels.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk {

bool GameDebugger::IsDebugModeEnabled()
{
    return qel3::ApplicationManifest::IsDebugBuild();
}

bool GameDebugger::DirectStart(std::unique_ptr<GameDataManager>& dataManager)
{
    // Returning here has touched neither the data manager nor the panels, so the normal start can
    // go on.
    if (!IsDebugModeEnabled() || !StartInRound)
        return false;
    GamePanels& panels = GamePanels::Instance();
    if (SkipCountdown && panels.CounterPanel)
        panels.CounterPanel->SetCyclesCount(0);
    dataManager.reset();
    Hide(panels.IntroPanel);
    Hide(panels.MainMenuPanel);
    GameSettings* button = nullptr;
    // The button supplies the globe view and limit of its continent, which the switches here do
    // not hold. The first match wins.
    if (IGameContinentSelectPanel* selection = panels.GameContinentSelectPanel.get())
        for (GameSettings* settings : selection->ContinentSettings())
            if (settings->Continent == DefaultContinentType) {
                button = settings;
                break;
            }
    if (!button) {
        LogError(fmt::format("No continent button plays {}", EnumName(DefaultContinentType)));
        return false;
    }
    // These writes go into the button's own settings and stay there after this game.
    button->GameMode = DefaultGameMode;
    button->Continent = DefaultContinentType;
    if (InfiniteRounds)
        button->CountryLimit = InfiniteCountryLimit;
    GameController::SetSettings(*button);
    GameController::StartGame();
    return true;
}

void GameDebugger::DisplayCountryCount(const CountryDatabase& database) const
{
    for (ContinentType continent : {ContinentType::None, ContinentType::Africa, ContinentType::Europe,
                                    ContinentType::Asia, ContinentType::NorthAmerica, ContinentType::SouthAmerica,
                                    ContinentType::Australia, ContinentType::AllWorld, ContinentType::Antarctica}) {
        // Counts exact matches, so the line for `AllWorld` is no total of the others. Entries
        // without a country are passed over.
        const auto count = std::ranges::count_if(database.Countries, [continent](const CountryClickable* clickable) {
            return clickable->Country && !clickable->Country->IsColony() &&
                   clickable->Country->Continent() == continent;
        });
        LogInfo(fmt::format("{} countries in {}", count, EnumName(continent)));
    }
}

} // namespace orbisk
