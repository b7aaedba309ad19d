/*
 * Drives two scene controllers through the test stage: markup is loaded, an offset or the pointer
 * is moved, and time is run before the outcome is read, because both controllers may need several
 * frames to settle.
 */
#include "scene/widgets/button.h"
#include "scene/widgets/scroll_view.h"
#include "ui/controls/hierarchic_button_controller.h"
#include "ui/controls/ui_scroll_bar_controller.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

TEST_F(UiTest, ScrollViewReturnsToItsStartAfterTheContentSettles)
{
    Load(R"(ScrollView { objectName: "View"; width: 300; height: 200
        UIScrollBarController {}
        Table { width: parent.width; Repeater { model: 40; Label { text: "Row " + index } } } })");
    auto& view = Find<ScrollView>("View");
    view.SetOffset(500);
    auto& controller = Find<UIScrollBarController>("View");
    controller.SetScrollViewToStart();
    // A second request before the first has settled must not cancel the pending reset.
    controller.SetScrollViewToStart();
    view.SetOffset(300);
    RunFor(200ms);
    // The bound is 2% of the content length, so the view may come to rest slightly off zero.
    EXPECT_LT(view.Offset(), 0.02 * view.ContentLength()) << "the pending reset brings it back after the move";
}

TEST_F(UiTest, StateObjectsFollowTheButton)
{
    // No hover object is given; onNullHover names the pressed state as its replacement, so moving
    // the pointer onto the button shows PressedLook without a click.
    Load(R"(ButtonBase { objectName: "Go"; width: 90; height: 90
        HierarchicButtonController { normal: normal; pressed: pressed; onNullHover: HierarchicButtonController.Pressed }
        SceneObject { id: normal; objectName: "NormalLook" }
        SceneObject { id: pressed; objectName: "PressedLook" } })");
    RunFor(100ms);
    EXPECT_TRUE(IsShown("NormalLook"));
    EXPECT_FALSE(IsShown("PressedLook"));
    MoveTo("Go");
    RunFor(100ms);
    EXPECT_TRUE(IsShown("PressedLook")) << "hover has no object of its own and falls back to pressed";
    EXPECT_FALSE(IsShown("NormalLook"));
}

} // namespace
} // namespace orbisk::test
