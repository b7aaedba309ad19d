/*
 * Tests how GameDataManager brings the game up: how long the intro stays, and what follows when a
 * book has started the process. A book's start is imitated by putting an encoded session into the
 * fake bridge, which must happen before LoadGameHandler is called. The tests then run past the
 * three seconds of the intro and look at the game in progress.
 */
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "geo_game/round/flow_fixture.h"
#include "geo_game/service/app_interactions_helper.h"
#include "platform/crypto/bytes.h"

namespace orbisk::test {
namespace {

using testing::Contains;
using testing::Not;

class LoadingTest : public FlowTest {
protected:
    /// Makes this process one that a book has started, for a pupil who is not signed in.
    void BeStartedByABook(const std::string& continent)
    {
        // The continent travels in layers: start parameters, written into a session, turned into
        // JSON, then Base64, and handed over as the "session" start parameter.
        qel3::SessionData session;
        qel3::GameToGameParameter exercise;
        exercise.SetStartParameters({{"quindel_continent", continent}});
        exercise.WriteToSession(session, "book_atlas");
        bridge->startParameters["session"] = ToBase64(session.ToJson());
    }
};

TEST_F(LoadingTest, TheIntroWaitsThreeSecondsUnlessItIsSkipped)
{
    Panel("IntroPanel").visible = true;
    GameDataManager manager;
    int loads = 0;
    manager.OnGameProgressLoaded.Add(this, [&loads] { ++loads; });
    manager.LoadGameHandler();
    // No frame has run yet, so the progress is loaded within the call itself and does not wait for
    // the intro.
    EXPECT_EQ(loads, 1);
    RunFor(2.9s);
    EXPECT_TRUE(Shown("IntroPanel"));
    RunFor(0.2s);
    EXPECT_FALSE(Shown("IntroPanel"));
}

TEST_F(LoadingTest, AClickHidesTheIntroInItsFrame)
{
    Panel("IntroPanel").visible = true;
    GameDataManager manager;
    bool clicked = false;
    manager.WasIntroSkipped = [&clicked] { return clicked; };
    manager.LoadGameHandler();
    RunFor(1s);
    clicked = true;
    // Only 1.02 seconds have passed by the end of this frame, so the three-second wait cannot be
    // what hides the intro.
    Step(0.02s);
    EXPECT_FALSE(Shown("IntroPanel"));
}

TEST_F(LoadingTest, ABookStartsACountryQuizOfTwentyQuestionsOnItsContinentAndAGuestStoresNothing)
{
    BeStartedByABook("Asia");
    GameDataManager manager;
    manager.LoadGameHandler();
    RunFor(3.1s);
    ASSERT_EQ(GameController::CurrentGame(), &quiz);
    const GameSettings& settings = GameController::Settings();
    EXPECT_EQ(settings.GameMode, GameMode::Country);
    EXPECT_EQ(settings.Continent, ContinentType::Asia);
    EXPECT_EQ(settings.CountryLimit, 20);
    EXPECT_EQ(settings.TimeLimit, 15);
    // The quiz has to carry its continent's view limit too, not just its questions.
    EXPECT_GT(settings.GlobeLimit.MaxGlobeState.ZoomLevel(), 0);
    EXPECT_TRUE(AppInteractionsHelper::IsGuestFromBook());

    PassCountdown();
    for (int question = 0; question < 20; ++question) {
        GameController::CountryClicked(Asked());
        RunFor(1.1s);
    }
    EXPECT_FALSE(quiz.IsRoundRunning());
    // Twenty right answers of twenty give 100 in the save in memory, while the key checked below
    // stays absent from the preferences.
    EXPECT_EQ(GameSaveManager::Save().GetProgress(GameMode::Country, ContinentType::Asia), 100);
    EXPECT_FALSE(Shown("EndGamePanel"));
    EXPECT_FALSE(Preferences::Instance().HasKey(GameSaveManager::DeviceSaveKey));
}

TEST_F(LoadingTest, ABookThatNamesNoPlayableContinentStartsNothing)
{
    BeStartedByABook("Antarctica");
    GameDataManager manager;
    manager.LoadGameHandler();
    // Runs past the intro, so that a quiz would have had its chance to start.
    RunFor(3.1s);
    EXPECT_FALSE(GameController::GameInProgress());
    EXPECT_FALSE(AppInteractionsHelper::IsGuestFromBook());
}

} // namespace
} // namespace orbisk::test
