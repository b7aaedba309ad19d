#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"

namespace orbisk::test {
namespace {

TEST_F(Journey, TheScreenUncoversAndTheHubOpensByItselfForAGuest)
{
    Launch();
    EXPECT_TRUE(IsShown("FaderPanel"));
    RunFor(1.3s);
    EXPECT_FALSE(IsShown("FaderPanel"));
    RunFor(3.7s);
    EXPECT_FALSE(IsShown("BannerTopPanel"));
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("BannerTopPanel/SignIn"));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(Shows("Ігри"));
    Screenshot("hub_guest");
    for (const PanelSlot* page : BannerManager::Instance()->PagePanels())
        EXPECT_TRUE(*page) << page->Name();

    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    EXPECT_FALSE(IsShown("MainBackPanel"));
    EXPECT_FALSE(BannerManager::Instance()->IsVistalOpen());
}

} // namespace
} // namespace orbisk::test
