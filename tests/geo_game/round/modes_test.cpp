/*
 * Tests the training and exploration modes and the debugger's switches. Clicks enter through
 * GameController, which passes them to the controller of the current game, and the effects are
 * read from the selection, the outlines and the panels. A colony is resolved to its sovereign
 * country before it is selected or counted. The country card works in the other direction as well:
 * its show and hide events make the controllers change their own panels or selection.
 */
#include "geo_game/round/flow_fixture.h"

namespace orbisk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ModesTest : public FlowTest {};

TEST_F(ModesTest, TrainingCountsEachSovereignCountryOnceAndAColonyAsItsParent)
{
    GameController::StartGame(ContinentSettings::ForTraining(ContinentType::Europe));
    // Europe's total is two, Denmark and Estonia. The Faroes belong to Denmark and add nothing.
    EXPECT_THAT(TakeJournal(), Contains("TrainingSelectedContinentInfoPanel: Europe 0/2"));
    EXPECT_TRUE(Shown("TrainingSelectedContinentInfoPanel"));

    GameController::CountryClicked(faroes);
    EXPECT_EQ(training.SelectedClickable, &denmark);
    EXPECT_THAT(TakeJournal(), Contains("TrainingSelectedContinentInfoPanel: Europe 1/2"));
    EXPECT_TRUE(Shown("TrainingSelectedCountryInfoPanel"));
    EXPECT_FALSE(Shown("TrainingSelectedContinentInfoPanel"));
    // The colonies on any continent share the selection.
    EXPECT_EQ(greenland.Outline.Parameters(), training.SelectedCountryOutline);

    // Denmark was explored through the Faroes already and Vietnam lies outside Europe, so neither
    // click adds to the set.
    GameController::CountryClicked(denmark);
    GameController::CountryClicked(vietnam);
    EXPECT_EQ(training.ExploredCountries.size(), 1u);

    // Drops the selection but keeps what was explored, which is why Estonia brings the count to
    // 2/2 below and not to 1/2.
    GameController::BackgroundClicked();
    EXPECT_EQ(training.SelectedClickable, nullptr);
    EXPECT_TRUE(denmark.Outline.IsDefault());
    EXPECT_TRUE(Shown("TrainingSelectedContinentInfoPanel"));
    EXPECT_FALSE(Shown("TrainingSelectedCountryInfoPanel"));

    GameController::CountryClicked(estonia);
    EXPECT_THAT(TakeJournal(), Contains("TrainingSelectedContinentInfoPanel: Europe 2/2"));
}

TEST_F(ModesTest, TheCardHidesTheTrainingCountryPanelWhileItIsOpen)
{
    GameController::StartGame(ContinentSettings::ForTraining(ContinentType::Europe));
    GameController::CountryClicked(estonia);
    // Shown directly, without a controller's help: the event that the fake raises is what makes
    // the training controller hide its own panel.
    Panel("CountryInfoPanel").ShowPanel();
    EXPECT_FALSE(Shown("TrainingSelectedCountryInfoPanel"));
    Panel("CountryInfoPanel").HidePanel();
    EXPECT_TRUE(Shown("TrainingSelectedCountryInfoPanel"));
    // Closing the card brings back the search in exploration, but not in training.
    EXPECT_FALSE(Shown("SearchPanel"));

    GameController::EndGame();
    EXPECT_TRUE(Shown("ContinentSelectPanel"));
    for (const char* hidden :
         {"MapPanel", "EndGameButtonPanel", "TrainingSelectedCountryInfoPanel", "CountryInfoPanel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The explored set belongs to one game, so another training starts from zero.
    EXPECT_TRUE(training.ExploredCountries.empty());
}

TEST_F(ModesTest, ExplorationSelectsTheSovereignCountryAndClosingItsCardBringsBackTheSearch)
{
    GameController::StartGame(ContinentSettings::ForExploration());
    EXPECT_THAT(TakeJournal(), Contains("EndGameButtonPanel: exit at once"));
    EXPECT_TRUE(Shown("SearchPanel"));
    EXPECT_TRUE(Shown("RandomButtonPanel"));
    // Exploration belongs to no single continent, so the globe keeps its default limit.
    EXPECT_EQ(globe.CurrentGlobeLimit, GlobeStateLimit::Default);

    GameController::CountryClicked(greenland);
    EXPECT_EQ(exploration.SelectedClickable, &denmark);
    EXPECT_EQ(faroes.Outline.Parameters(), exploration.SelectedCountryOutline);
    EXPECT_TRUE(Shown("CountryInfoPanel"));
    EXPECT_FALSE(Shown("SearchPanel"));

    // A new selection has to reset the outline of the old one, or two countries would look
    // selected at once.
    GameController::CountryClicked(vietnam);
    EXPECT_TRUE(denmark.Outline.IsDefault());
    EXPECT_EQ(exploration.SelectedClickable, &vietnam);

    // Closing the card is itself the way to deselect here, with no background click involved.
    Panel("CountryInfoPanel").HidePanel();
    EXPECT_EQ(exploration.SelectedClickable, nullptr);
    EXPECT_TRUE(vietnam.Outline.IsDefault());
    EXPECT_TRUE(Shown("SearchPanel"));

    GameController::EndGame();
    EXPECT_TRUE(Shown("GameModeSelectPanel"));
    for (const char* hidden : {"SearchPanel", "RandomButtonPanel", "EndGameButtonPanel", "MapPanel"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
}

} // namespace
} // namespace orbisk::test

namespace orbisk::test {
namespace {

class DebuggerTest : public FlowTest {};

TEST_F(DebuggerTest, SwitchesWorkOnlyInADevelopmentBuildAndTheCountIsOfSovereignCountries)
{
    GameDebugger debugger;
    debugger.SetAlwaysCorrect(true);
    debugger.SetSkipGameAnimations(true);
    debugger.SetContinentsAlwaysUnlocked(true);
    // The expected values follow the kind of build. Where debug mode is off the three setters
    // above must have no effect, so the same checks hold in both.
    const bool development = GameDebugger::IsDebugModeEnabled();
    EXPECT_EQ(debugger.AlwaysCorrect(), development);
    EXPECT_EQ(debugger.SkipGameAnimations(), development);
    // No progress has been stored in this test, so Africa can be open through the debug switch
    // alone.
    EXPECT_EQ(GameDataManager::IsContinentUnlocked(GameMode::Flag, ContinentType::Africa), development);

    debugger.DisplayCountryCount(database);
    EXPECT_TRUE(Log().Contains("2 countries in Europe"));
    EXPECT_TRUE(Log().Contains("1 countries in Asia"));
    EXPECT_TRUE(Log().Contains("0 countries in NorthAmerica"));
    // Each line counts the countries that have this very continent, so AllWorld is 0 and not the
    // sum of the others.
    EXPECT_TRUE(Log().Contains("0 countries in AllWorld"));
}

} // namespace
} // namespace orbisk::test
