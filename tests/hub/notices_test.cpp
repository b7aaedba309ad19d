/*
 * Shows the hub's notice panels one at a time and checks their texts, their timing and their look
 * in both orientations. Each test loads just the panels it needs, and the time that Look runs
 * counts towards a notice's own time.
 */
#include "app_services/app_services.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shell/server/server_panels.h"
#include "hub/shell/session/session_panels.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

class NoticesTest : public SceneTest {
protected:
    NoticesTest() { OpenAppServices(); }

    /// In landscape and in portrait.
    void Look(const std::string& name)
    {
        RunFor(0.4s);
        Screenshot(name);
        Rotate();
        RunFor(0.4s);
        Screenshot(name + "_portrait");
        // Turns back to landscape, so that the caller goes on in the orientation it started with.
        Rotate();
    }
};

TEST_F(NoticesTest, ANoticeGoesByItselfAfterItsTimeAndAgainAfterEachShowing)
{
    Load("HubRoot { " + HubScreensQml({"ServerLostConnectionPanel"}) + " }");
    auto& notice = Find<ServerLostConnectionPanelUI>();
    notice.Show();
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Зв’язок зі школою зник"));
    Look("hub_connection_lost");
    // Look has run 0.8 s on top of the first 0.5 s, so the notice is checked at about 2.8 s, still
    // there, and at about 3.5 s, gone.
    RunFor(1.5s);
    EXPECT_TRUE(notice.IsVisible());
    RunFor(0.7s);
    EXPECT_FALSE(notice.IsVisible());

    // Shown again at once while it fades out: the new showing gets its full time.
    notice.Show();
    RunFor(2.9s);
    // Hidden 2.9 s into its showing. Were the old countdown to go on, the notice would vanish
    // early in the next 2.9 s.
    notice.Hide();
    notice.Show();
    RunFor(2.9s);
    EXPECT_TRUE(notice.IsVisible());
    RunFor(0.5s);
    EXPECT_FALSE(notice.IsVisible());
}

TEST_F(NoticesTest, TheSchoolsMessageIsShownAsItCame)
{
    Load("HubRoot { " + HubScreensQml({"DemoSchoolMessagePanel"}) + " }");
    auto& message = Find<DemoSchoolMessagePanelUI>();
    message.SetMessageText("У цій школі немає ні балів, ні кристалів. <b>Увійди</b> до своєї школи.");
    message.Show();
    // The bold tags are expected as plain characters: the message is not read as markup.
    EXPECT_TRUE(WaitForText("<b>Увійди</b>"));
    Look("hub_demo_school");
}

TEST_F(NoticesTest, TheRareScreensShowTheirTexts)
{
    Load("HubRoot { " + HubScreensQml({"SqueezeOutAttentionPanel", "GlobalBlockerPanel"}) + " }");
    Find<SqueezeOutAttentionPanelUI>().Show();
    EXPECT_TRUE(WaitForText("Ти увійшов на іншому пристрої"));
    Look("hub_squeezed_out");
    Find<SqueezeOutAttentionPanelUI>().Hide();
    Find<GlobalBlockerPanelUI>().Show();
    RunFor(0.5s);
    EXPECT_TRUE(IsShown("GlobalBlockerPanel"));
}

} // namespace
} // namespace orbisk::test
