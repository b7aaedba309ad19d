/*
 * Loads the game's scene and drives it in scene time, by key presses and direct calls, to check
 * how the intro, the rounds and the escape menu hand over to each other. The first fixture uses
 * the plain scene, where a test runs 3.5 seconds to get past the intro before it starts a game.
 * The second sets the debugger's options in the scene, so that a round may start while the scene
 * loads. Both install their fakes before the scene exists and step once after loading it.
 */
#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "geo_game/round/continent_settings.h"
#include "geo_game/round/game_controller.h"
#include "geo_game/round/game_debugger.h"
#include "support/fake_package_bridge.h"
#include "support/scene/fake_display.h"
#include "support/scene/needs_opengl.h"
#include "support/scene/scene_test.h"
#include "ui/escape/escape_menu_host.h"
#include "ui/generic_panels/abstract_generic_panel_manager.h"

namespace orbisk::test {
namespace {

/// The flow in the game's scene: the intro waits for the progress, and the flow answers the escape menu.
class GameRoundsTest : public SceneTest {
protected:
    GameRoundsTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
        Load("GeoGame {}");
        Step();
    }

    bool Visible(std::string_view name) { return Find<AbstractGenericPanelManager>(name).IsVisible(); }

    // Member initializers run before the constructor's body, so both fakes are in place when the
    // services open and the scene loads.
    std::shared_ptr<FakePackageBridge> bridge = FakePackageBridge::Install();
    FakeDisplay& display = FakeDisplay::Install();
};

TEST_F(GameRoundsTest, TheIntroHidesAfterThreeSeconds)
{
    // The two runs bracket the limit: 2.8 seconds is still short of three, and 3.1 is past it.
    RunFor(2.8s);
    EXPECT_TRUE(Visible("IntroPanel"));
    RunFor(0.3s);
    EXPECT_FALSE(Visible("IntroPanel"));
}

TEST_F(GameRoundsTest, EscapeHidesTheIntroAtOnce)
{
    // One second is well inside the intro's three, so only the key can have hidden it.
    RunFor(1s);
    PressKey(Qt::Key_Escape);
    Step(0.02s);
    EXPECT_FALSE(Visible("IntroPanel"));
}

TEST_F(GameRoundsTest, EndingExplorationShowsTheModesAndTheEscapeMenuAsksTheGame)
{
    RunFor(3.5s);
    const auto host = Runtime::Find<IEscapeMenuHost>();
    ASSERT_TRUE(host);
    GameController::StartGame(ContinentSettings::ForExploration());
    EXPECT_TRUE(host->IsRoundInProgress());
    EXPECT_FALSE(host->IsStartedFromBook());
    // Exploration has no stars to show, which the host reports as -1 and not as 0.
    EXPECT_EQ(host->GetStarsForBook(), -1);

    host->EndGame();
    Step();
    EXPECT_FALSE(host->IsRoundInProgress());
    EXPECT_TRUE(Visible("GameModeSelectPanel"));
}

TEST_F(GameRoundsTest, AGameStartedDuringAnotherOfADifferentModeTakesItsPlace)
{
    RunFor(3.5s);
    for (const GameMode quiz : {GameMode::Country, GameMode::Flag}) {
        GameController::StartGame(ContinentSettings::ForQuiz(quiz, ContinentType::Europe));
        // Lets the quiz get under way, so that it has something to clean up when the training
        // replaces it.
        RunFor(4s);
        // The quiz cleans up in its own mode, not in the next game's.
        GameController::StartGame(ContinentSettings::ForTraining(ContinentType::Africa));
        Step();
        EXPECT_EQ(GameController::Settings().GameMode, GameMode::Training);
        // Replaces the training in turn, so the second quiz also starts over a game of another
        // mode.
        GameController::StartGame(ContinentSettings::ForExploration());
        Step();
    }
}

/// The scene as a developer authors the debugger's direct start.
class DirectStartTest : public SceneTest {
protected:
    DirectStartTest()
    {
        OpenAppServices();
        GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
        // No continent is given here, so the Europe expected by the test is the debugger's
        // default.
        Load(R"(GeoGame {
                    rounds.startInRound: true; rounds.skipCountdown: true; rounds.infiniteRounds: true
                    rounds.defaultGameMode: "Flag"
                })");
        Step();
    }

    std::shared_ptr<FakePackageBridge> bridge = FakePackageBridge::Install();
    FakeDisplay& display = FakeDisplay::Install();
};

TEST_F(DirectStartTest, AnEndlessFlagQuizOnEuropeStartsAtOnceOnlyInADevelopmentBuild)
{
    // The same scene runs in both kinds of build. Without debug mode the rounds options have no
    // effect: the intro runs its time and the main menu follows.
    if (!GameDebugger::IsDebugModeEnabled()) {
        EXPECT_FALSE(GameController::GameInProgress());
        RunFor(3.5s);
        EXPECT_TRUE(IsShown("MainMenuPanel"));
        return;
    }
    ASSERT_TRUE(GameController::GameInProgress());
    EXPECT_EQ(GameController::Settings().GameMode, GameMode::Flag);
    EXPECT_EQ(GameController::Settings().Continent, ContinentType::Europe);
    EXPECT_EQ(GameController::Settings().CountryLimit, GameDebugger::InfiniteCountryLimit);
    // The intro would still be visible after one second if it had been shown, so its absence means
    // it was skipped and not that it ran out.
    RunFor(1s);
    EXPECT_FALSE(IsShown("IntroPanel"));
    EXPECT_FALSE(IsShown("MainMenuPanel")) << "the round stands alone";
    EXPECT_TRUE(IsShown("GameScorePanel"));
}

} // namespace
} // namespace orbisk::test
