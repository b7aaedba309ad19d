/*
 * Plays country quizzes from the countdown to the result and tests the rules for progress and
 * unlocking. A test starts a round, passes the countdown, and then answers by clicking the asked
 * country, clicks another one, or lets the time run out. Between answers it has to run long enough
 * for the answer to be shown, since the next question comes after that. Pausing, ending a round
 * early and unusual settings are covered as well, and the last tests call GameDataManager's
 * calculations directly.
 */
#include "geo_game/round/flow_fixture.h"

namespace orbisk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class QuizTest : public FlowTest {};

// A miss shows the flight to the answer, the answer, and the flight back to the round's view.
constexpr auto MISS_SHOWN = 4.1s;

TEST_F(QuizTest, ScoresRightWrongAndMissedAnswersAndKeepsTheBestResult)
{
    // The four questions are answered right, wrong, not at all and right, which is 2 of 4 and
    // gives the 50 checked below.
    GameController::StartGame(Quiz(ContinentType::Europe, 4));
    EXPECT_TRUE(GameController::GameInProgress());
    EXPECT_FALSE(Shown("MainMenuPanel"));
    EXPECT_TRUE(Shown("EscapeMenuButtonPanel"));
    PassCountdown();
    ASSERT_TRUE(quiz.IsRoundRunning());

    GameController::CountryClicked(Asked());
    Step(0.1s);
    // A question is answered once: the second click comes while the first is being shown.
    GameController::CountryClicked(&Asked() == &denmark ? estonia : denmark);
    RunFor(1.1s);
    // The second click was on a country that was not asked, so it would have shown up here as a
    // wrong answer.
    EXPECT_EQ(score.score, "1+0");

    CountryClickable& other = &Asked() == &denmark ? estonia : denmark;
    GameController::CountryClicked(other);
    RunFor(MISS_SHOWN);
    EXPECT_EQ(score.score, "1+1");
    // The flight to the asked country stays within the continent's zoom.
    EXPECT_LE(globe.CurrentGlobeState().ZoomLevel(), globe.CurrentGlobeLimit.MaxGlobeState.ZoomLevel());

    // Outlasts the question's time without a click. The fixture reports the expiry, and it counts
    // as incorrect just as a wrong click does.
    RunFor(15.1s);
    RunFor(MISS_SHOWN);
    EXPECT_EQ(score.score, "1+2");

    GameController::CountryClicked(Asked());
    RunFor(1.1s);
    EXPECT_THAT(TakeJournal(), Contains("EndGamePanel: result 4 2 50"));
    EXPECT_EQ(Stored(ContinentType::Europe), 50);
    EXPECT_FALSE(Shown("MapPanel"));
    // The globe stays locked behind the result, and ending the game is what gives rotation and the
    // default limit back.
    EXPECT_FALSE(globe.CurrentInputController->IsRotationEnabled);
    GameController::EndGame();
    EXPECT_TRUE(globe.CurrentInputController->IsRotationEnabled);
    EXPECT_EQ(globe.CurrentGlobeLimit, GlobeStateLimit::Default);

    // Put above anything the next round reaches, to show that a round with 0 does not lower a
    // stored 90.
    GameSaveManager::Save().SetProgress(GameMode::Country, ContinentType::Europe, 90);
    // Without arguments the last settings are played again, hence four questions once more.
    GameController::StartGame();
    PassCountdown();
    for (int question = 0; question < 4; ++question) {
        RunFor(15.1s);
        RunFor(MISS_SHOWN);
    }
    EXPECT_THAT(TakeJournal(), Contains("EndGamePanel: result 4 0 0"));
    EXPECT_EQ(Stored(ContinentType::Europe), 90);
}

TEST_F(QuizTest, AColonyOfTheAskedCountryIsRightAndOtherContinentsAreIgnored)
{
    // The small world has two countries in Europe, so four questions ask for each of them twice.
    GameController::StartGame(Quiz(ContinentType::Europe, 4));
    PassCountdown();
    for (int question = 0; question < 4; ++question) {
        // A small country's question first flies to its area.
        for (int frame = 0; frame < 100 && !GenericGameController::Instance()->IsTiming(); ++frame)
            Step(20ms);
        ASSERT_TRUE(GenericGameController::Instance()->IsTiming()) << question;
        // Taken before the click on Vietnam. Time that has gone on falling afterwards shows that
        // the click did not count as an answer, which would have stopped the timer.
        const float timeLeft = *score.timerLeft;
        GameController::CountryClicked(vietnam);
        Step(0.1s);
        EXPECT_TRUE(score.timerRunning);
        EXPECT_LT(*score.timerLeft, timeLeft);
        // Denmark comes twice in four questions, and is answered by its colony.
        GameController::CountryClicked(&Asked() == &denmark ? faroes : Asked());
        RunFor(1.1s);
    }
    EXPECT_EQ(quiz.CorrectAnswersCount, 4);
    EXPECT_EQ(Stored(ContinentType::Europe), 100);
}

TEST_F(QuizTest, PausingDuringTheCountdownLeavesLaterClicksWorking)
{
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    // Well inside the countdown, so no question has been asked when the pause begins.
    Step(0.5s);
    GameController::Pause(true);
    // Resuming after a pause could report an expiry of the last question while none is running.
    quiz.TimerStopped();
    GameController::CountryClicked(denmark);
    // Game time stands still during the pause, so even ten seconds do not finish the countdown.
    RunFor(10s);
    GameController::Pause(false);
    // Resuming must not start a question timer while there is no question.
    EXPECT_FALSE(score.timerRunning);
    // Runs a full countdown length again, which is more than the part that was left at the pause.
    PassCountdown();

    ASSERT_TRUE(quiz.IsRoundRunning());
    GameController::CountryClicked(Asked());
    RunFor(1.1s);
    EXPECT_EQ(score.score, "1+0");
}

TEST_F(QuizTest, APauseLeavesTheTimeOfTheQuestionAsItWas)
{
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    PassCountdown();
    Step(1s);
    const float timeLeft = *score.timerLeft;

    GameController::Pause(true);
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 0);
    EXPECT_TRUE(score.isQuestionHidden) << "the question cannot be studied with the clock stopped";
    // The right answer, clicked during the pause, must have no effect, as the score of 0+0 shows.
    GameController::CountryClicked(Asked());
    RunFor(100s);
    // Compared for exact equality, because the time must not move at all, however long the pause
    // lasts.
    EXPECT_EQ(*score.timerLeft, timeLeft);
    EXPECT_EQ(score.score, "0+0");

    GameController::Pause(false);
    EXPECT_FALSE(score.isQuestionHidden);
    EXPECT_TRUE(score.timerRunning);
    EXPECT_EQ(MainLoop::Instance().TimeScale(), 1);
}

TEST_F(QuizTest, RegainingTheFocusUndoesOnlyThePauseThatItsLossCaused)
{
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    PassCountdown();

    // The quiz pauses itself here, so it may also resume itself when the focus returns.
    quiz.OnApplicationFocus(false);
    EXPECT_TRUE(quiz.IsPaused());
    quiz.OnApplicationFocus(true);
    EXPECT_FALSE(quiz.IsPaused());

    // This pause was there before the focus was lost, so regaining the focus must leave it in
    // force.
    GameController::Pause(true); // the escape menu
    quiz.OnApplicationFocus(false);
    quiz.OnApplicationFocus(true);
    EXPECT_TRUE(quiz.IsPaused());
    EXPECT_FALSE(score.timerRunning);
}

TEST_F(QuizTest, TheMainMenuChosenDuringAQuizStaysAloneAndNothingIsSaved)
{
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    PassCountdown();
    GameController::CountryClicked(Asked());
    RunFor(1.1s);

    // The order matters: the menu is visible before the game ends, and EndGame then leaves the
    // continent selection hidden. Without the menu it would be shown, as the next test expects.
    Panel("MainMenuPanel").ShowPanel();
    GameController::EndGame();
    EXPECT_FALSE(GameController::GameInProgress());
    EXPECT_TRUE(Shown("MainMenuPanel"));
    for (const char* hidden :
         {"GameContinentSelectPanel", "EndGameButtonPanel", "EscapeMenuButtonPanel", "GameScorePanel", "MapPanel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The timer must be stopped and not just paused, so no seconds are left at all.
    EXPECT_FALSE(score.timerLeft);
    // One question was answered rightly, but a round that is cut short stores no progress.
    EXPECT_EQ(Stored(ContinentType::Europe), 0);
    EXPECT_EQ(quiz.CorrectAnswersCount, 0);

    // Ending again with no game in progress changes nothing.
    GameController::EndGame();
    EXPECT_FALSE(GameController::GameInProgress());
}

TEST_F(QuizTest, EndingAQuizBringsBackItsContinentsAndANewGameReplacesItsMenu)
{
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    // Ends the quiz during its countdown, which must be stopped too, or a question could still
    // follow.
    GameController::EndGame();
    EXPECT_TRUE(Shown("GameContinentSelectPanel"));
    EXPECT_FALSE(counter.IsCounting());

    Panel("GameContinentSelectPanel").HidePanel();
    GameController::StartGame(Quiz(ContinentType::Europe, 2));
    // Starting another mode replaces the running quiz without bringing up that quiz's continent
    // menu.
    GameController::StartGame(ContinentSettings::ForExploration());
    EXPECT_EQ(GameController::CurrentGame(), &exploration);
    EXPECT_FALSE(Shown("GameContinentSelectPanel"));

    // Settings without a continent or a mode are refused with a message, and the exploration that
    // was running does not continue either.
    GameController::StartGame({.GameMode = GameMode::Country, .Continent = ContinentType::None});
    EXPECT_FALSE(GameController::GameInProgress());
    EXPECT_TRUE(Log().Contains("Continent is empty"));
    GameController::StartGame({.GameMode = GameMode::None, .Continent = ContinentType::Europe});
    EXPECT_FALSE(GameController::GameInProgress());
    EXPECT_TRUE(Log().Contains("Game mode is empty"));
}

TEST_F(QuizTest, AContinentWithoutCountriesFinishesAtOnceWithNothing)
{
    // The small world has no country in Australia. The result still names the ten questions of the
    // settings, with none right.
    GameController::StartGame(Quiz(ContinentType::Australia, 10));
    PassCountdown();
    Step();
    EXPECT_THAT(TakeJournal(), Contains("EndGamePanel: result 10 0 0"));
}

TEST_F(QuizTest, AnEndlessQuizDealsOnePassAtATime)
{
    GameController::StartGame(Quiz(ContinentType::Europe, GameDebugger::InfiniteCountryLimit));
    PassCountdown();
    for (int question = 0; question < 5; ++question) {
        // Europe's two countries make one pass, and at most one of them waits while the other is
        // being asked. Five questions therefore take three passes, of two, two and one.
        EXPECT_LE(quiz.GameCountries.size(), 1u);
        GameController::CountryClicked(Asked());
        RunFor(1.1s);
    }
    EXPECT_EQ(quiz.CorrectAnswersCount, 5);
    EXPECT_TRUE(quiz.IsRoundRunning());
}

TEST_F(QuizTest, ProgressIsRoundedInSinglePrecisionWithHalvesToEven)
{
    const auto progress = [](int correct, int limit) {
        return GameDataManager::CalculateProgress(correct, {.CountryLimit = limit});
    };
    EXPECT_EQ(progress(6, 10), 60);
    EXPECT_EQ(progress(8, 10), 80);
    // 5 of 8 is 62.5 and goes down to the even 62, and 12.5 likewise becomes 12, while 37.5 and
    // 87.5 go up to 38 and 88. Ordinary rounding up of halves would give 63 and 13.
    EXPECT_EQ(progress(5, 8), 62);
    EXPECT_EQ(progress(1, 8), 12);
    EXPECT_EQ(progress(3, 8), 38);
    EXPECT_EQ(progress(7, 8), 88);
    EXPECT_EQ(progress(2, 3), 67);
    // A limit of zero gives 0 and must not end in a division by zero.
    EXPECT_EQ(progress(0, 0), 0);

    // A task is complete from 60 and a star is unlocked from 80, both bounds included.
    EXPECT_FALSE(GameDataManager::IsTaskComplete(59));
    EXPECT_TRUE(GameDataManager::IsTaskComplete(60));
    EXPECT_FALSE(GameDataManager::IsStarUnlocked(79));
    EXPECT_TRUE(GameDataManager::IsStarUnlocked(80));
}

TEST_F(QuizTest, ContinentsUnlockInAChainPerMode)
{
    using enum ContinentType;
    // An empty list means that nothing has to be played first, whereas an empty optional marks a
    // continent outside the chain. Callers have to tell the two apart.
    EXPECT_THAT(*GameDataManager::PreviousUnlockedContinents(Africa), ElementsAre(NorthAmerica, SouthAmerica));
    EXPECT_THAT(*GameDataManager::PreviousUnlockedContinents(Europe), ElementsAre());
    EXPECT_THAT(*GameDataManager::PreviousUnlockedContinents(AllWorld), ElementsAre());
    EXPECT_FALSE(GameDataManager::PreviousUnlockedContinents(Antarctica));
    EXPECT_FALSE(GameDataManager::PreviousUnlockedContinents(None));

    EXPECT_TRUE(GameDataManager::IsContinentUnlocked(GameMode::Flag, Europe));
    EXPECT_FALSE(GameDataManager::IsContinentUnlocked(GameMode::Flag, Asia));
    GameSaveManager::Save().SetProgress(GameMode::Flag, Europe, 60);
    EXPECT_TRUE(GameDataManager::IsContinentUnlocked(GameMode::Flag, Asia));
    // Progress counts for its own mode only: 60 in the flags of Europe opens Asia there, but not
    // among the capitals.
    EXPECT_FALSE(GameDataManager::IsContinentUnlocked(GameMode::Capital, Asia));

    GameSaveManager::Save().SetProgress(GameMode::Flag, NorthAmerica, 100);
    // Africa needs both Americas. The full 100 in the north does not make up for a 59 in the
    // south, one short of the mark.
    GameSaveManager::Save().SetProgress(GameMode::Flag, SouthAmerica, 59);
    EXPECT_FALSE(GameDataManager::IsContinentUnlocked(GameMode::Flag, Africa));
}

} // namespace
} // namespace orbisk::test
