#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

TEST_F(Journey, AGuestBrowsesTheCatalogueInBothOrientations)
{
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table"));
    EXPECT_FALSE(IsShown("GamesViewPanel/Empty"));
    RunFor(1s);
    Screenshot("catalogue_landscape");

    Resize(720, 1280);
    RunFor(1s);
    Screenshot("catalogue_portrait");
}

} // namespace
} // namespace orbisk::test
