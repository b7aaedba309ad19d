// The quiz's continents and its pause, looked at in each language and both ways round.

#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

class GeoRoundLookTest : public Journey {
protected:
    // Clicks the buttons in the order given and lets 600 ms go by after each, so that the panel
    // which holds the next one has time to come up. Nothing here waits for a panel by name, so a
    // step that takes longer needs a WaitForShown of its own after the call.
    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(600ms);
        }
    }
};

TEST_F(GeoRoundLookTest, TheContinentsAndThePauseInEachLanguage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
    GameSaveManager::Save().TutorialDone = true;
    // Each pass must end on the main menu, since the next one begins with its Play button; hence
    // the two Back steps at the end.
    for (const auto language : {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
        const std::string name = EnumName(language);
        GameOptions::CurrentOptionsData().SetLanguage(language);
        Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country"});
        ASSERT_TRUE(WaitForShown("GameContinentSelectPanel/Europe"));
        ScreenshotBothWays("geo_continents_" + name, 1s);
        Choose({"GameContinentSelectPanel/Europe"});
        ASSERT_TRUE(WaitUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }));
        Choose({"EscapeMenuButtonPanel/Pause"});
        ASSERT_TRUE(WaitForShown("EscapeMenuPanel/Continue"));
        ScreenshotBothWays("geo_paused_" + name);
        // Three steps lead out of the paused round: go on, exit, confirm. They end on the
        // continents, not on the main menu.
        Choose({"EscapeMenuPanel/Continue", "EndGameButtonPanel/Exit", "QueryPanel/Ok"});
        ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));
        Choose({"BackToGameModeSelectButtonPanel/Back", "BackToMenuButtonPanel/Back"});
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    }
}

} // namespace
} // namespace orbisk::test
