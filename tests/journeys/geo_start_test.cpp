#include "geo_game/globe/motion/globe_controller.h"
#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"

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
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    EXPECT_TRUE(DragTurnsTheGlobe()) << "the hub's hidden pages take no pointer";
    Click("MainMenuPanel/Play");
    EXPECT_TRUE(WaitForShown("GameModeSelectPanel"));
}

} // namespace
} // namespace orbisk::test
