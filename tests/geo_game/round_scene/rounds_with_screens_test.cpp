/*
 * Plays rounds the way a pupil does, by clicking through the panels of the loaded scene, and
 * checks what the panels, the time scale and the save show afterwards. The fixture runs past the
 * intro and marks the tutorial as done; each test then waits for the main menu and picks a mode
 * and a continent. Answers go straight to GameController::CountryClicked, without a click on the
 * globe. A test waits until the round is running before it answers or opens a menu, because a
 * countdown comes first.
 */
#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/panels/continent_select_panels.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "platform/runtime/main_loop.h"
#include "support/fake_package_bridge.h"
#include "support/scene/fake_display.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"

#include <algorithm>

namespace orbisk::test {
namespace {

class RoundsWithScreensTest : public SceneTest {
protected:
    RoundsWithScreensTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
        Load("GeoGame {}");
        // Longer than the three seconds of the intro, so the main menu is due when a test begins.
        RunFor(3.5s);
        // The tutorial has been seen.
        GameSaveManager::Save().TutorialDone = true;
    }

    // Clicks the buttons in order, each named by its panel and its own name. The half second after
    // each click lets the next panel open before its button is looked for. It is also used while
    // the time scale is 0.
    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(500ms);
        }
    }

    std::shared_ptr<FakePackageBridge> bridge = FakePackageBridge::Install();
    FakeDisplay& display = FakeDisplay::Install();
};

TEST_F(RoundsWithScreensTest, AQuizOnEuropeCountsDownAsksTenQuestionsAndOpensAsia)
{
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"});
    ASSERT_TRUE(GameController::GameInProgress());
    EXPECT_EQ(GameController::Settings().CountryLimit, 10);
    EXPECT_EQ(GameController::Settings().TimeLimit, 15);
    GenericGameController& quiz = *GenericGameController::Instance();
    ASSERT_TRUE(RunUntil([&] { return quiz.IsRoundRunning(); }, 50ms)) << "after the countdown";
    EXPECT_TRUE(IsShown("GameScorePanel"));
    Screenshot("rounds_question");

    // A wrong answer flies to the asked country and shows it, lifted from the globe and a quarter larger at the top
    // of its pulse.
    CountryClickable* asked = quiz.AskedCountry();
    // Picks a country that is sure to be wrong: Germany when France is asked, France in every
    // other case.
    GameController::CountryClicked(
        *CountryDatabase::FindClickable(asked->Country->TwoSymbolCode() == "FR" ? "DE" : "FR"));
    RunFor(1.5s);
    EXPECT_TRUE(asked->AnswerHighlighter.IsAnimationPlaying());
    Screenshot("rounds_wrong_answer");
    // The peak lasts only a moment, so the scale is sampled every hundredth of a second; larger
    // steps could jump over it and miss 1.25 by more than the tolerance.
    float largest = asked->Object.Scale;
    while (asked->AnswerHighlighter.IsAnimationPlaying()) {
        Step(0.01s);
        largest = std::max(largest, asked->Object.Scale);
    }
    EXPECT_NEAR(largest, 1.25F, 0.01F);
    EXPECT_EQ(asked->Object.Scale, 1);
    // Between two questions there may be no asked country, and null also differs from the old one,
    // so both conditions are needed.
    ASSERT_TRUE(RunUntil([&] { return quiz.AskedCountry() && quiz.AskedCountry() != asked; }, 50ms));

    // Starts at 1 because the wrong answer used up the first of the ten questions. The nine right
    // answers left give 9 of 10, the progress of 90 checked below.
    for (int question = 1; question < 10; ++question) {
        ASSERT_TRUE(quiz.AskedCountry()) << question;
        GameController::CountryClicked(*quiz.AskedCountry());
        // Leaves time for the right answer to be shown and the next country to be asked.
        RunFor(1.2s);
    }
    ASSERT_TRUE(WaitForShown("EndGamePanel"));
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Europe), 90);
    Screenshot("rounds_result");

    Choose({"EndGamePanel/Done"});
    EXPECT_FALSE(GameController::GameInProgress());
    ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));
    // Asia opens through the progress just made on Europe; the panel shows it without the scene
    // being loaded again.
    EXPECT_TRUE(Find<GameContinentClickable>("GameContinentSelectPanel/Asia").Unlocked());
}

TEST_F(RoundsWithScreensTest, TheTutorialPausesTheQuizAndItsOkResumesIt)
{
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Flag", "GameContinentSelectPanel/Europe"});
    ASSERT_TRUE(RunUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }, 50ms));
    Choose({"TutorialButtonPanel/Help"});
    ASSERT_TRUE(IsShown("TutorialPanel"));
    // The pause works through the main loop's time scale, so a missed resume would leave the
    // scene's time standing still after the panel has closed.
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 0);
    Choose({"TutorialPanel/Ok"});
    EXPECT_FALSE(IsShown("TutorialPanel"));
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 1);
}

TEST_F(RoundsWithScreensTest, ThePauseMenusMainMenuEndsTheQuizAndLeavesOnlyTheMenu)
{
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"});
    ASSERT_TRUE(RunUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }, 50ms));
    Choose({"EscapeMenuButtonPanel/Pause"});
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 0);
    // Leaving a running quiz needs a second click, on the query's Ok.
    Choose({"EscapeMenuPanel/MainMenu", "QueryPanel/Ok"});
    EXPECT_FALSE(GameController::GameInProgress());
    // The quiz ends while the game is paused, so ending it must also set time going again for the
    // menu.
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 1);
    EXPECT_TRUE(WaitForShown("MainMenuPanel"));
    // Checked after the menu has appeared, when the quiz's own panels have had time to close. The
    // panel's name is printed because the failing line is the same for each.
    for (const char* panel : {"GameContinentSelectPanel", "GameScorePanel", "EndGameButtonPanel", "CounterPanel"})
        EXPECT_FALSE(IsShown(panel)) << panel;
}

} // namespace
} // namespace orbisk::test
