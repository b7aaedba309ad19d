/*
 * Checks how panels behave when a request arrives while an earlier one is still running, and how
 * the panel manager groups panels and watches the orientation. The fixture loads one page whose
 * fade lasts 0.5 s and records completion events, so the tests can choose a moment inside or after
 * the fade and compare both visibility and events. Later tests load their own markup for input
 * blocking, exclusive groups and the generic panels, whose clickable rows depend on the state of
 * their manager.
 */
#include "scene/stage/scene.h"
#include "scene/stage/ui_root.h"
#include "scene/widgets/input.h"
#include "support/scene/fake_display.h"
#include "ui/generic_panels/generic_panel_manager_with_tweens.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"
#include "ui/options/resolution_list.h"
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
        // The listeners are added once the markup has been loaded, because the panel is looked up
        // by name through the manager that HubRoot brings along.
        panel().OnShowComplete.Add(this, [this] { events.push_back("shown"); });
        panel().OnHideComplete.Add(this, [this] { events.push_back("hidden"); });
    }

    HUDAnimationPanel& panel() { return *PanelManager::Instance()->GetPanelByName<HUDAnimationPanel>("Page"); }
    bool IsActive() { return panel().Object().IsActive(); }

    std::vector<std::string> events;
};

// The show runs for 200 ms, so the hide needs 200 ms to return: after 150 ms the panel is still
// active, after 250 ms it is gone. The show never reached its end, so "shown" must not be
// recorded.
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
    // A duration of 0 switches the panel at once and raises no completion event, which is why the
    // list is still empty at the end.
    panel().Show(0);
    panel().Hide();
    RunFor(100ms);
    panel().Show(0);
    // One second is longer than the 0.5 s fade, so a completion left over from the interrupted
    // hide would have had time to fire.
    RunFor(1s);
    EXPECT_TRUE(IsActive()) << "the hide's completion must not hide it later";
    EXPECT_TRUE(events.empty());
}

TEST_F(HubPanelTest, AHideOfAnInactivePanelLeavesTheNextShowWhole)
{
    panel().Hide(0);
    // This hide finds the panel already inactive. Were it to leave the fade running or partly
    // played, the show below would finish too early.
    panel().Hide();
    RunFor(2s);
    panel().Show();
    // At 300 ms the 0.5 s fade must still be under way; at 600 ms it has ended and raised "shown"
    // once.
    RunFor(300ms);
    EXPECT_TRUE(events.empty()) << "a fresh show takes its full time";
    RunFor(300ms);
    EXPECT_THAT(events, ElementsAre("shown"));
}

TEST_F(UiTest, APanelOnItsWayOutLetsThePointerAndTheKeysThrough)
{
    Load(R"(HubRoot {
        Panel { objectName: "Form"; anchors.fill: parent; depth: Layer.Page
            Input { objectName: "Name"; width: 400 } }
        Panel { objectName: "Busy"; anchors.fill: parent; depth: Layer.Busy; HUDAnimationPanel {}
            AlphaTween { group: 3; duration: 0.5 }
            Modal { anchors.fill: parent } }
    })");
    auto& busy = *PanelManager::Instance()->GetPanelByName<HUDAnimationPanel>("Busy");
    // Gives the field the keyboard before the busy panel covers it, which is what the later check
    // on regaining focus relies on.
    Click("Name");
    busy.Show(0);
    RunFor(100ms);
    TypeInto("Name", "olena");
    EXPECT_EQ(Find<Input>("Name").Text(), "") << "a shown busy panel keeps the form from the pupil";

    busy.Hide();
    RunFor(100ms);
    // An assertion that stops the test, since the checks below say nothing about a fading panel if
    // it has already gone.
    ASSERT_TRUE(Find<Panel>("Busy").isVisible()) << "still fading";
    // Typed without clicking the field first, so the letters arrive only if focus came back by
    // itself.
    Type("ol");
    EXPECT_EQ(Find<Input>("Name").Text(), "ol") << "the field that had the keyboard has it back";
    // TypeInto replaces what is there: the result is "olena", not "ololena".
    TypeInto("Name", "olena");
    EXPECT_EQ(Find<Input>("Name").Text(), "olena");

    // Shown again in the middle of its fade-out, so blocking has to return before the panel is
    // fully visible.
    busy.Show();
    RunFor(100ms);
    TypeInto("Name", "taras");
    EXPECT_EQ(Find<Input>("Name").Text(), "olena") << "one coming back blocks again";
}

TEST_F(UiTest, TheOrientationWatchCanStartAgain)
{
    auto& display = FakeDisplay::Install();
    display.orientation = ScreenOrientation::LandscapeLeft;
    Load("HubRoot {}");
    std::vector<ScreenOrientation> seen;
    PanelManager::OnOrientationChange().Add(this, [&](ScreenOrientation orientation) { seen.push_back(orientation); });
    auto& manager = *PanelManager::Instance();
    // Start, stop and start again must leave a single running watch; a second one could report the
    // same turn twice.
    manager.StartCheckDiviceOrientation();
    manager.StopCheckDiviceOrientation();
    manager.StartCheckDiviceOrientation();
    RunFor(100ms);
    display.orientation = ScreenOrientation::Portrait;
    RunFor(110ms);
    // Unknown must not be reported, and neither is the landscape position the watch started in, so
    // Portrait is the sole entry.
    display.orientation = ScreenOrientation::Unknown;
    RunFor(200ms);
    EXPECT_THAT(seen, ElementsAre(ScreenOrientation::Portrait));
}

TEST_F(UiTest, TurningTheWindowSwitchesTheReferenceHeightWithinAPoll)
{
    Load("HubRoot {}");
    auto& manager = *PanelManager::Instance();
    std::vector<ScreenOrientation> seen;
    // The hub's own answer to a turn.
    PanelManager::OnOrientationChange().Add(this, [&](ScreenOrientation orientation) {
        seen.push_back(orientation);
        if (orientation == ScreenOrientation::Portrait)
            manager.ChangeUIRootConstrainToHeight();
        else
            manager.ChangeUIRootConstrainToWidth();
    });
    manager.StartCheckDiviceOrientation();
    const UiRoot& root = Scene::Instance().Root();
    ASSERT_EQ(root.ReferenceHeight(), 720);

    Rotate();
    // The watch reports the turn and the listener above switches the constraint, so both have to
    // happen within these 100 ms: the height goes from 720 to 1280, and back after the second
    // turn.
    RunFor(100ms);
    EXPECT_EQ(root.ReferenceHeight(), 1280);
    EXPECT_THAT(seen, ElementsAre(ScreenOrientation::Portrait)) << "the watch notices the turn within one poll";

    Rotate();
    RunFor(100ms);
    EXPECT_EQ(root.ReferenceHeight(), 720);
    EXPECT_THAT(seen, ElementsAre(ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft));
}

TEST_F(UiTest, AnExclusiveGroupSetsTheVisiblePanelsAsideAndBringsThemBack)
{
    Load(R"(HubRoot {
        HubPanel { objectName: "A"; HUDAnimationPanel {} }
        HubPanel { objectName: "B"; HUDAnimationPanel {} }
        HubPanel { objectName: "M"; HUDAnimationPanel {} }
    })");
    auto& manager = *PanelManager::Instance();
    // Joins the names of the visible panels in the fixed order A, B, M, so a single string
    // describes the whole state.
    const auto visible = [&] {
        std::string names;
        for (const char* name : {"A", "B", "M"})
            names += manager.GetPanelByName(name)->IsVisible() ? name : "";
        return names;
    };
    manager.ExclusiveShowGroupByName("M");
    EXPECT_EQ(visible(), "") << "without any group nothing happens";
    manager.GetPanelByName("M")->Show(0);
    // A group is made from whatever is visible at the call, so M is shown alone first and hidden
    // again before the next group is created. That leaves "Empty" without members, and showing it
    // must change nothing.
    manager.CreatePanelsGroupByVisiblePanels("M");
    manager.GetPanelByName("M")->Hide(0);
    manager.CreatePanelsGroupByVisiblePanels("Empty");
    manager.ShowGroupByName("Empty");
    manager.GetPanelByName("A")->Show(0);
    manager.GetPanelByName("B")->Show(0);
    ASSERT_EQ(visible(), "AB");

    manager.ExclusiveShowGroupByName("M");
    // A and B are set aside while M is shown; the exclusive hide then has to bring back those same
    // two.
    RunFor(1s);
    EXPECT_EQ(visible(), "M");
    manager.ExclusiveHideGroupByName("M");
    RunFor(1s);
    EXPECT_EQ(visible(), "AB");
}

TEST_F(UiTest, AGenericPanelSettlesInTheStateLastAskedFor)
{
    Load(R"(GamePanel { objectName: "Game"; GenericPanelManagerWithTweens { startsShown: true } })");
    auto& panel = Find<GenericPanelManagerWithTweens>();
    std::vector<int> states;
    panel.OnPanelVisibilityStateChanged.Add(
        this, [&](AbstractGenericPanelManager::VisibilityStates state) { states.push_back(int(state)); });
    // Both calls come before any time has run, so the show has to overtake a hide that has barely
    // begun. The recorded sequence ends in 1, and the panel is active.
    panel.HidePanel();
    panel.ShowPanel();
    RunFor(1s);
    EXPECT_THAT(states, ElementsAre(2, 0, 3, 0, 1));
    EXPECT_TRUE(panel.Object().IsActive());
}

TEST_F(UiTest, AGenericPanelTakesClicksOnlyWhenItMay)
{
    Load(R"(GamePanel { objectName: "Outer"; ResolutionScrollListEscapePanelManager { startsShown: false }
        SceneObject { objectName: "Plain"; ResolutionListClickable {} }
        SceneObject { objectName: "Strict"; ResolutionListClickable { registerClicksDuringManagerVisibilityTransition: false } }
        SceneObject { objectName: "Always"; ResolutionListClickable { registerClicksWhenHidden: true } }
        GamePanel { objectName: "Inner"; ResolutionScrollListEscapePanelManager { startsShown: true }
            SceneObject { objectName: "Nested"; ResolutionListClickable {} } } })");
    auto& outer = Find<ResolutionScrollListEscapePanelManager>("Outer");
    auto& inner = Find<ResolutionScrollListEscapePanelManager>("Inner");
    std::vector<std::string> clicked;
    for (auto* panel : {&outer, &inner}) {
        // The panel pointer is captured by value because the loop variable changes, while the list
        // is shared by reference so both managers write into it.
        panel->ClickableWasClicked.Add(this, [&clicked, panel](const ResolutionListClickable& row) {
            clicked.push_back(panel->Name() + ":" + row.Name());
        });
    }
    // Clears the list first and returns a copy, so one round of clicks does not leak into the
    // next.
    const auto clickAll = [&] {
        clicked.clear();
        for (const char* name : {"Plain", "Strict", "Always", "Nested"})
            Find<ResolutionListClickable>(name).OnClick();
        return clicked;
    };

    // A click goes to the nearest manager: Nested reports to Inner, which is shown, even while
    // Outer is hidden. Of Outer's own rows, Always alone passes at this stage.
    EXPECT_THAT(clickAll(), ElementsAre("Outer:Always", "Inner:Nested")) << "hidden";
    outer.ShowPanel();
    // No time has run since ShowPanel, so Outer is still in transition: Plain is accepted now, and
    // Strict has to wait until the panel is fully shown.
    EXPECT_THAT(clickAll(), ElementsAre("Outer:Plain", "Outer:Always", "Inner:Nested")) << "appearing";
    RunFor(1s);
    EXPECT_THAT(clickAll(), ElementsAre("Outer:Plain", "Outer:Strict", "Outer:Always", "Inner:Nested")) << "shown";
}

} // namespace
} // namespace orbisk::test
