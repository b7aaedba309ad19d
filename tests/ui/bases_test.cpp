/*
 * Loads the panel bases together in one scene, then shows and hides a notice and a game dialog
 * through their panels.
 */
#include "ui/generic_panels/generic_panel_manager_with_tweens.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

TEST_F(UiTest, EveryPanelBaseShowsItsContent)
{
    Load(R"(HubRoot {
        HubPage { objectName: "Page"; title: "Title"; HUDAnimationPanel { init_play_visible: true } Card { Label { text: "Card" } } }
        HubNotice { objectName: "Notice"; text: "Text"; onAccepted: notice.Hide(); HUDAnimationPanel { id: notice } }
        GameDialog {
            objectName: "Game"; title: "Game"; cancelButton: close
            GenericPanelManagerWithTweens { id: game; startsShown: false }
            buttons: PrimaryButton { id: close; text: "Close"; onClicked: game.HidePanel() }
        }
    })");
    // The notice is found by its object name; its Ok button hides the panel through onAccepted.
    PanelManager::Instance()->GetPanelByName("Notice")->Show();
    ASSERT_TRUE(WaitForShown("Notice"));
    Click("Notice/Ok");
    EXPECT_TRUE(WaitForHidden("Notice"));

    auto& game = Find<GenericPanelManagerWithTweens>();
    game.ShowPanel();
    RunFor(1s);
    Screenshot("bases");
    // Escape stands for the dialog's cancelButton, whose click handler calls HidePanel, so the key
    // and the button share one way out.
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(WaitForHidden("Game"));
}

} // namespace
} // namespace orbisk::test
