/*
 * Plays the globe game from the main menu with clicks on named buttons and on the points where
 * countries are drawn, then checks the controllers, the panels and the saved progress. Both tests
 * run the same journeys, quizzes on Europe and then training with exploration; the second does so
 * in portrait with a single quiz. A quiz journey starts and ends on the main menu, so several can
 * follow one another. The training journey starts there too but ends on the mode selection, so it
 * comes last.
 */
#include "geo_game/globe/countries/country_database.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/globe_item.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/round/generic_game_controller.h"
#include "geo_game/round/training_game_controller.h"
#include "geo_game/service/game_save_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

/// A pupil who plays the game offline: the three quizzes on Europe, training and exploring, clicking countries where
/// they are drawn.
class GeoPlayTest : public Journey {
protected:
    /// On the main menu, with the hub's games page that opens by itself closed again.
    void StartOnTheMainMenu()
    {
        ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
        GameSaveManager::Save().TutorialDone = true;
    }

    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(600ms);
        }
    }

    /// Where the country is drawn; out of view, under the question or near an edge, where the game's buttons and a
    /// development build's console button lie, the pupil first turns the globe to it. (World points run upwards.)
    QPointF PointOf(const CountryClickable& country)
    {
        const std::string code = country.Country->TwoSymbolCode();
        const GlobeItem& globe = Find<GlobeItem>();
        // World points run upwards, so the 180 units come off the top of the screen, where the
        // question lies. On a globe item of 720 by 1280 this leaves x from 100 to 620 and y from
        // 100 to 1100.
        const QRectF clear(QPointF(100, 100), QPointF(globe.width() - 100, globe.height() - 180));
        if (auto point = globe.WorldPointOf(code); point && clear.contains(*point))
            return *point;
        GlobeController& controller = *GlobeController::Instance();
        // The close-up state goes through the current limit first, so the globe is turned only to
        // a view that the round allows. The point found before the turn is then stale and is asked
        // for again.
        controller.ApplyGlobeState(controller.CurrentGlobeLimit.ApplyLimit(country.ZoomedOnCountryState(0.1F)));
        Step();
        const auto point = globe.WorldPointOf(code);
        EXPECT_TRUE(point) << code << " is off screen";
        // The failed expectation above does not stop the test, so the caller still gets a point to
        // click, close to a corner.
        return point.value_or(QPointF(1, 1));
    }

    /// Plays a quiz on Europe: the first answer wrong, the others right, and comes back to the continents.
    void PlayEurope(GameMode mode, const std::string& shots)
    {
        // Kept in a local variable because Choose takes plain character pointers, which must stay
        // valid during the call.
        const std::string button = "GameModeSelectPanel/" + EnumName(mode);
        Choose({"MainMenuPanel/Play", button.c_str(), "GameContinentSelectPanel/Europe"});
        GenericGameController& quiz = *GenericGameController::Instance();
        ASSERT_TRUE(RunUntil([&] { return quiz.IsTiming(); }, 50ms)) << "after the countdown";
        RunFor(300ms);
        Screenshot(shots + "_question");
        EXPECT_TRUE(IsShown("GameScorePanel/Asked"));
        Choose({"EscapeMenuButtonPanel/Pause"});
        ASSERT_TRUE(WaitForShown("EscapeMenuPanel/Continue"));
        EXPECT_FALSE(IsShown("GameScorePanel/Asked")) << "no studying the question with the clock stopped";
        EXPECT_FALSE(IsShown("GameScorePanel/Header")) << "the pause menu stands over an empty card";
        Screenshot(shots + "_paused");
        Choose({"EscapeMenuPanel/Continue"});
        ASSERT_TRUE(WaitForHidden("EscapeMenuPanel"));
        EXPECT_TRUE(IsShown("GameScorePanel/Asked"));
        EXPECT_TRUE(IsShown("GameScorePanel/Header"));

        // Remembered before the click, because the quiz moves on to another country while the
        // checks below still need this one.
        CountryClickable* asked = quiz.AskedCountry();
        // France is the wrong answer unless France is asked, in which case Germany is, so the
        // click can never be right by chance.
        CountryClickable& wrong =
            *CountryDatabase::FindClickable(asked->Country->TwoSymbolCode() == "FR" ? "DE" : "FR");
        Click(PointOf(wrong));
        RunFor(1.6s);
        EXPECT_TRUE(asked->AnswerHighlighter.IsAnimationPlaying()) << "the right country pulses";
        Screenshot(shots + "_wrong_answer");
        // A null pointer would also differ from the missed country, so the wait asks for a real
        // next question.
        ASSERT_TRUE(WaitUntil([&] { return quiz.AskedCountry() && quiz.AskedCountry() != asked; }));

        // Counting starts at 1 because the missed question was the first of ten; nine are left to
        // answer correctly.
        for (int question = 1; question < 10; ++question) {
            ASSERT_TRUE(RunUntil([&] { return quiz.IsTiming(); }, 50ms)) << question;
            // Read before the click, so that exactly one more correct answer is required: a click
            // that lands on a neighbour fails here, at its own question.
            const int before = quiz.CorrectAnswersCount;
            const CountryClickable& country = *quiz.AskedCountry();
            Click(PointOf(country));
            RunFor(0.3s);
            if (question == 1)
                Screenshot(shots + "_right_answer");
            RunFor(1s);
            EXPECT_EQ(quiz.CorrectAnswersCount, before + 1)
                << country.Country->TwoSymbolCode() << (IsShown("BannerTopPanel") ? ", under the hub" : "");
        }
        ASSERT_TRUE(WaitForShown("EndGamePanel"));
        RunFor(1.5s);
        // Nine right answers out of ten give 90. Progress is looked up by mode and continent, so
        // each quiz checks its own entry.
        EXPECT_EQ(GameSaveManager::Save().GetProgress(mode, ContinentType::Europe), 90);
        Screenshot(shots + "_result");
        Choose({"EndGamePanel/Done"});
        ASSERT_TRUE(WaitForShown("GameContinentSelectPanel"));
        Screenshot(shots + "_continents_after");
        Choose({"BackToGameModeSelectButtonPanel/Back", "BackToMenuButtonPanel/Back"});
        ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    }

    // Needs the main menu on entry. Training is checked through the controller's set of explored
    // countries, exploration through the card that a search result opens.
    void TrainAndExplore(const std::string& shots)
    {
        Choose({"MainMenuPanel/Play", "GameModeSelectPanel/Training", "ContinentSelectPanel/Europe"});
        RunFor(1.5s);
        TrainingGameController& training = *TrainingGameController::Instance();
        for (const char* code : {"FR", "UA"}) {
            Click(PointOf(*CountryDatabase::FindClickable(code)));
            RunFor(1.5s);
        }
        // Checked only after both clicks, so France must still be in the set once Ukraine has been
        // added.
        for (const char* code : {"FR", "UA"})
            EXPECT_TRUE(training.ExploredCountries.contains(CountryDatabase::FindClickable(code)->Country)) << code;
        Screenshot(shots + "_training");
        Choose({"TrainingSelectedCountryInfoPanel/Info"});
        EXPECT_TRUE(IsShown("CountryInfoPanel"));
        Screenshot(shots + "_training_card");
        // Training asks for confirmation before it ends and returns to its continents, hence the
        // extra Back before exploration can be chosen.
        Choose({"CountryInfoPanel/Close", "EndGameButtonPanel/Exit", "QueryPanel/Ok"});
        Choose({"BackToGameModeSelectButtonPanel/Back", "GameModeSelectPanel/Exploration"});
        ASSERT_TRUE(WaitForShown("SearchPanel"));
        // The lower-case start of a city's name, so the result clicked below is a capital and not
        // a country, and it must still open a country's card.
        TypeInto("SearchPanel/Search", "киї");
        RunFor(600ms);
        Screenshot(shots + "_search");
        Click(FindText("Київ"));
        RunFor(1.5s);
        EXPECT_TRUE(IsShown("CountryInfoPanel"));
        Screenshot(shots + "_card");
        Choose({"CountryInfoPanel/Close", "RandomButtonPanel/Random"});
        // Gives the random choice longer to settle than a plain button gets; the result is only
        // photographed, not checked.
        RunFor(3s);
        Screenshot(shots + "_random");
        Choose({"EndGameButtonPanel/Exit"});
        ASSERT_TRUE(WaitForShown("GameModeSelectPanel"));
    }
};

TEST_F(GeoPlayTest, APupilPlaysEveryQuizOnEuropeThenTrainsAndExplores)
{
    StartOnTheMainMenu();
    Screenshot("geo_main_menu");
    PlayEurope(GameMode::Country, "geo_country");
    PlayEurope(GameMode::Capital, "geo_capital");
    PlayEurope(GameMode::Flag, "geo_flag");
    TrainAndExplore("geo");
}

TEST_F(GeoPlayTest, InPortraitToo)
{
    // Resized before the launch, so the main menu is already in portrait when it first appears.
    Resize(720, 1280);
    StartOnTheMainMenu();
    Screenshot("geo_portrait_main_menu");
    PlayEurope(GameMode::Flag, "geo_portrait_flag");
    TrainAndExplore("geo_portrait");
}

} // namespace
} // namespace orbisk::test
