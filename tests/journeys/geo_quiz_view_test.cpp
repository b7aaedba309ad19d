// After a miss the globe flies to the answer; the round goes on over the continent it started with.

#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/globe_item.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

class GeoQuizViewTest : public Journey {
protected:
    void StartEuropeQuiz()
    {
        ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
        GameSaveManager::Save().TutorialDone = true;
        for (const char* button :
             {"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"}) {
            Click(button);
            RunFor(600ms);
        }
        ASSERT_TRUE(WaitUntil([] { return GenericGameController::Instance()->IsRoundRunning(); }));
    }

    /// Misses the question asked now, and waits for the next one.
    void Miss(const std::function<void(const CountryClickable& asked)>& miss)
    {
        GenericGameController& quiz = *GenericGameController::Instance();
        const CountryClickable* asked = quiz.AskedCountry();
        const int missed = quiz.IncorrectAnswersCount;
        miss(*asked);
        ASSERT_TRUE(WaitUntil([&] { return quiz.IncorrectAnswersCount == missed + 1; }));
        ASSERT_TRUE(WaitUntil([&] { return quiz.AskedCountry() && quiz.AskedCountry() != asked; }));
    }
};

TEST_F(GeoQuizViewTest, AfterAMissOrATimeoutTheNextQuestionIsAskedOverTheWholeContinent)
{
    ASSERT_NO_FATAL_FAILURE(StartEuropeQuiz());
    const GlobeController& globe = *GlobeController::Instance();
    const GlobeState roundView = GameController::Settings().DefaultContinentGlobeState;
    ASSERT_EQ(globe.CurrentGlobeState(), roundView);

    const std::function<void(const CountryClickable&)> misses[] = {
        [&](const CountryClickable& asked) {
            const char* wrong = asked.Country->TwoSymbolCode() == "FR" ? "DE" : "FR";
            Click(*Find<GlobeItem>().WorldPointOf(wrong));
        },
        [](const CountryClickable&) {}, // the time runs out
    };
    for (const auto& miss : misses) {
        ASSERT_NO_FATAL_FAILURE(Miss(miss));
        EXPECT_FALSE(globe.Animation.IsPlaying()) << "the question came while the globe was still flying";
        const GlobeState seen = globe.CurrentGlobeState();
        EXPECT_EQ(seen, roundView) << seen.Latitude() << ", " << seen.Longitude() << ", zoom " << seen.ZoomLevel();
    }
    RunFor(0.5s);
    ScreenshotBothWays("geo_quiz_after_misses");
}

} // namespace
} // namespace orbisk::test
