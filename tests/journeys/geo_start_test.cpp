#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/globe_item.h"
#include "geo_game/panels/game_screens.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"

#include <algorithm>

namespace orbisk::test {
namespace {

class GeoStartTest : public Journey {
protected:
    /// Whether a drag across the middle of the screen turned the globe.
    bool DragTurnsTheGlobe()
    {
        const float before = GlobeController::Instance()->CurrentGlobeState().Longitude();
        Drag(QPointF(800, 360), {-150, 0});
        RunFor(500ms);
        return GlobeController::Instance()->CurrentGlobeState().Longitude() != before;
    }
};

TEST_F(GeoStartTest, TheGameStartsOnItsMainMenuAndComesBackWhenTheHubCloses)
{
    Launch();
    RunFor(3.5s);
    ASSERT_TRUE(WaitForShown("MainMenuPanel"));
    Screenshot("geo_start");
    EXPECT_TRUE(DragTurnsTheGlobe());

    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    // A start, the hub's first page included, builds nothing of the game that it does not show.
    for (std::string_view screen :
         {GameScreen::ModeSelect, GameScreen::ContinentSelect, GameScreen::QuizContinentSelect,
          GameScreen::SelectionBars, GameScreen::Round, GameScreen::CountryCard, GameScreen::Search,
          GameScreen::Tutorial, GameScreen::Options, GameScreen::PauseMenu, GameScreen::Query, GameScreen::ResetGame}) {
        const Deferred* standIn = Deferred::Naming(screen);
        EXPECT_TRUE(standIn && !standIn->IsBuilt()) << screen;
    }
    // Under the hub's opaque backdrop the globe is not drawn; it is again as soon as the backdrop starts to fade.
    const QQuickItem& globe = Find<GlobeItem>();
    const QQuickItem& backdrop = Find<QQuickItem>("MainBackPanel");
    ASSERT_TRUE(WaitUntil([&] { return backdrop.opacity() == 1; }));
    EXPECT_FALSE(globe.isVisible());
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitUntil([&] { return backdrop.opacity() < 1; }));
    EXPECT_TRUE(backdrop.isVisible() && globe.isVisible());
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    EXPECT_TRUE(DragTurnsTheGlobe()) << "the hub's hidden pages take no pointer";
    Click("MainMenuPanel/MoreGames");
    ASSERT_TRUE(WaitUntil([&] { return backdrop.isVisible(); }));
    EXPECT_TRUE(backdrop.opacity() < 1 && globe.isVisible());
    ASSERT_TRUE(WaitUntil([&] { return !globe.isVisible(); }));
    EXPECT_EQ(backdrop.opacity(), 1);
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    Click("MainMenuPanel/Play");
    EXPECT_TRUE(WaitForShown("GameModeSelectPanel"));
}

/// Turned to portrait and back, the menu stands beside the globe again at its own size, not stretched across it.
TEST_F(GeoStartTest, TheMenuTakesItsLandscapeShapeAgainAfterAPortraitTurn)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
    const QQuickItem& play = Find<QQuickItem>("MainMenuPanel/Play");
    const QRectF landscape = play.mapRectToScene(play.boundingRect());

    Rotate();
    RunFor(0.5s);
    Screenshot("geo_menu_portrait");
    EXPECT_NE(play.mapRectToScene(play.boundingRect()), landscape);
    Rotate();
    RunFor(0.5s);
    Screenshot("geo_menu_turned_back");
    EXPECT_EQ(play.mapRectToScene(play.boundingRect()), landscape);
}

/// A language picked in the game's options is the one that the whole options window reads in at once, the lines
/// written with figures in them too.
TEST_F(GeoStartTest, TheOptionsReadInTheLanguageJustPicked)
{
    ASSERT_NO_FATAL_FAILURE(LaunchToTheMainMenu());
    Click("MainMenuPanel/Options");
    ASSERT_TRUE(WaitForShown("OptionsPanel/Resolution"));
    RunFor(0.5s);
    const auto showsUnit = [this](std::string_view unit) {
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.ends_with(unit); });
    };
    ASSERT_TRUE(showsUnit(" Гц"));

    Click("OptionsPanel/Language");
    ASSERT_TRUE(WaitForShown("LanguageList/en"));
    RunFor(0.5s);
    Click("LanguageList/en");
    ASSERT_TRUE(WaitForHidden("LanguageList"));
    EXPECT_TRUE(showsUnit(" Hz"));
    EXPECT_FALSE(showsUnit(" Гц")) << "a line kept the language it was written in";
    EXPECT_TRUE(Shows("Window size"));
    ScreenshotBothWays("geo_options_in_english");
}

} // namespace
} // namespace orbisk::test
