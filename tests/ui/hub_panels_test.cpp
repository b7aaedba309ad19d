#include "support/scene/fake_display.h"
#include "ui/generic_panels/generic_panel_manager_with_tweens.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;

class HubPanelTest : public UiTest {
protected:
    HubPanelTest()
    {
        Load(R"(HubRoot {
            Panel { objectName: "Page"; anchors.fill: parent; HUDAnimationPanel {} AlphaTween { group: 3; duration: 0.5 } }
        })");
        panel().OnShowComplete.Add(this, [this] { events.push_back("shown"); });
        panel().OnHideComplete.Add(this, [this] { events.push_back("hidden"); });
    }

    HUDAnimationPanel& panel() { return *PanelManager::Instance()->GetPanelByName<HUDAnimationPanel>("Page"); }
    bool IsActive() { return panel().Object().IsActive(); }

    std::vector<std::string> events;
};

TEST_F(HubPanelTest, AHideDuringAShowTurnsItRoundAndEndsHidden)
{
    panel().Show();
    RunFor(200ms);
    panel().Hide();
    RunFor(150ms);
    EXPECT_TRUE(IsActive()) << "it runs back for as long as it had run";
    RunFor(100ms);
    EXPECT_FALSE(IsActive());
    EXPECT_FALSE(panel().IsVisible());
    EXPECT_THAT(events, ElementsAre("hidden"));
}

TEST_F(HubPanelTest, AnImmediateShowDuringAHideStopsIt)
{
    panel().Show(0);
    panel().Hide();
    RunFor(100ms);
    panel().Show(0);
    RunFor(1s);
    EXPECT_TRUE(IsActive()) << "the hide's completion must not hide it later";
    EXPECT_TRUE(events.empty());
}

TEST_F(HubPanelTest, AHideOfAnInactivePanelLeavesTheNextShowWhole)
{
    panel().Hide(0);
    panel().Hide();
    RunFor(2s);
    panel().Show();
    RunFor(300ms);
    EXPECT_TRUE(events.empty()) << "a fresh show takes its full time";
    RunFor(300ms);
    EXPECT_THAT(events, ElementsAre("shown"));
}

TEST_F(UiTest, TheOrientationWatchCanStartAgain)
{
    auto& display = FakeDisplay::Install();
    display.orientation = ScreenOrientation::LandscapeLeft;
    Load("HubRoot {}");
    std::vector<ScreenOrientation> seen;
    PanelManager::OnOrientationChange().Add(this, [&](ScreenOrientation orientation) { seen.push_back(orientation); });
    auto& manager = *PanelManager::Instance();
    manager.StartCheckDiviceOrientation();
    manager.StopCheckDiviceOrientation();
    manager.StartCheckDiviceOrientation();
    RunFor(100ms);
    display.orientation = ScreenOrientation::Portrait;
    RunFor(110ms);
    display.orientation = ScreenOrientation::Unknown;
    RunFor(200ms);
    EXPECT_THAT(seen, ElementsAre(ScreenOrientation::Portrait));
}

TEST_F(UiTest, AGenericPanelSettlesInTheStateLastAskedFor)
{
    Load(R"(GamePanel { objectName: "Game"; GenericPanelManagerWithTweens { startsShown: true } })");
    auto& panel = Find<GenericPanelManagerWithTweens>();
    std::vector<int> states;
    panel.OnPanelVisibilityStateChanged.Add(
        this, [&](AbstractGenericPanelManager::VisibilityStates state) { states.push_back(int(state)); });
    panel.HidePanel();
    panel.ShowPanel();
    RunFor(1s);
    EXPECT_THAT(states, ElementsAre(2, 0, 3, 0, 1));
    EXPECT_TRUE(panel.Object().IsActive());
}

} // namespace
} // namespace orbisk::test
