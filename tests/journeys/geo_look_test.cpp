// What a pupil reads and sees around the globe, looked at in each language and both ways round: exploring, the
// game's options, the quiz's continents and its pause.

#include "app_services/options/game_options.h"
#include "app_services/options/game_options_data.h"
#include "geo_game/round/exploration_game_controller.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

// Each test makes one pass per language and ends it on the main menu, because the next pass begins
// by clicking Play there.
class GeoLookTest : public Journey {
protected:
    // Runs the game for 600 ms after each click, since a later path in the list often names a
    // button on a panel that an earlier click opens.
    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(600ms);
        }
    }
};

TEST_F(GeoLookTest, TheSearchTheCardAndTheResetQuestionInEachLanguage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
    GameSaveManager::Save().TutorialDone = true;
    // The search text is paired with its language: Cyrillic letters for uk and ru, Latin ones for
    // en.
    const std::pair<SupportedLanguages, const char*> languages[] = {
        {SupportedLanguages::uk, "бер"}, {SupportedLanguages::en, "ber"}, {SupportedLanguages::ru, "бер"}};
    for (const auto& [language, search] : languages) {
        const std::string name = EnumName(language);
        // Set while the main menu is up, so the panels of this pass are opened with the language
        // already chosen.
        GameOptions::CurrentOptionsData().SetLanguage(language);
        Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Exploration"});
        ASSERT_TRUE(WaitForShown("SearchPanel"));

        TypeInto("SearchPanel/Search", "zzq");
        ASSERT_TRUE(WaitForShown("SearchListPanel/NoMatch"));
        ScreenshotBothWays("geo_search_nothing_" + name);

        TypeInto("SearchPanel/Search", search);
        RunFor(0.3s);
        // From here the choice is made by keyboard alone: Down goes to the results and Return
        // opens the card, with no click on the globe. The controller must then hold a selected
        // country as well.
        PressKey(Qt::Key_Down);
        ScreenshotBothWays("geo_search_keyboard_" + name);
        PressKey(Qt::Key_Return);
        ASSERT_TRUE(WaitForShown("CountryInfoPanel"));
        EXPECT_NE(ExplorationGameController::Instance()->SelectedClickable, nullptr);
        ScreenshotBothWays("geo_card_" + name, 1.5s);
        Choose({"CountryInfoPanel/MoreFacts"});
        ScreenshotBothWays("geo_card_closed_" + name);
        // The second press of MoreFacts undoes the one made for the closed picture, before the
        // card itself is closed.
        Choose({"CountryInfoPanel/MoreFacts", "CountryInfoPanel/Close", "EndGameButtonPanel/Exit"});
        ASSERT_TRUE(WaitForShown("GameModeSelectPanel"));
        Choose({"BackToMenuButtonPanel/Back"});

        Choose({"MainMenuPanel/Options", "OptionsPanel/Reset"});
        ASSERT_TRUE(WaitForShown("ResetGamePanel"));
        ScreenshotBothWays("geo_reset_question_" + name);
        Choose({"ResetGamePanel/Cancel"});
        ASSERT_TRUE(WaitForHidden("ResetGamePanel"));
        // Cancelling may leave the options open or not. Escape is pressed only if they show, and
        // the main menu must follow in both cases.
        if (IsShown("OptionsPanel"))
            PressKey(Qt::Key_Escape);
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    }
}

TEST_F(GeoLookTest, TheContinentsAndThePauseInEachLanguage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
    GameSaveManager::Save().TutorialDone = true;
    for (const auto language : {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
        const std::string name = EnumName(language);
        GameOptions::CurrentOptionsData().SetLanguage(language);
        Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country"});
        ASSERT_TRUE(WaitForShown("GameContinentSelectPanel/Europe"));
        ScreenshotBothWays("geo_continents_" + name, 1s);
        Choose({"GameContinentSelectPanel/Europe"});
        // The pause button is pressed only once a round is running.
        ASSERT_TRUE(WaitUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }));
        Choose({"EscapeMenuButtonPanel/Pause"});
        ASSERT_TRUE(WaitForShown("EscapeMenuPanel/Continue"));
        ScreenshotBothWays("geo_paused_" + name);
        // The round is resumed before it is left. Leaving a quiz has to be confirmed in
        // QueryPanel, unlike leaving exploration, and leads to the continents, so two Back buttons
        // follow.
        Choose({"EscapeMenuPanel/Continue", "EndGameButtonPanel/Exit", "QueryPanel/Ok"});
        ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));
        Choose({"BackToGameModeSelectButtonPanel/Back", "BackToMenuButtonPanel/Back"});
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    }
}

} // namespace
} // namespace orbisk::test
