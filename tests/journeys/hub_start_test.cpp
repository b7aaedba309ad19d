#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "journeys/journey.h"
#include "ui/hub_panels/panel_manager.h"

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
    // A guest who has not asked for a form to sign in or to register keeps neither.
    const HubPanels& panels = BannerManager::Instance()->Panels();
    EXPECT_EQ(panels.login_panel_ui.BuiltPanel(), nullptr);
    EXPECT_EQ(panels.registration_panel_ui.BuiltPanel(), nullptr);
    // Nor the pop-ups of rewards, completed quests and purchases, which come only to a pupil.
    for (const char* popUp : {"RewardPanel", "RewardFloatPanel", "RewardAttention", "RewardEmpty", "DoneQuestPanel",
                              "ConfirmPurchasePanel", "PurchaseCompletedPanel"})
        EXPECT_EQ(PanelManager::FindBuiltPanel(popUp), nullptr) << popUp;

    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("BannerTopPanel"));
    EXPECT_FALSE(IsShown("MainBackPanel"));
    EXPECT_FALSE(BannerManager::Instance()->IsVistalOpen());

    // Every row of the hub's table finds its panel, which most build only now.
    for (const PanelSlot* slot : BannerManager::Instance()->Panels().AllPanels())
        EXPECT_NE(slot->Panel(), nullptr) << slot->Name();
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("LoginPanel"));
}

} // namespace
} // namespace orbisk::test
