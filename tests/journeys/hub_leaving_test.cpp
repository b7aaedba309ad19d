#include "hub/shell/banner_manager.h"
#include "journeys/journey.h"
#include "scene/objects/lifecycle.h"

namespace orbisk::test {
namespace {

TEST_F(Journey, EscapeOffersTheMenuAndQuittingAsksFirst)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForShown("EscMenuPanel"));
    Click("EscMenuPanel/Exit");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    EXPECT_TRUE(WaitForHidden("EscMenuPanel"));
    // Escape answers no, and the same stroke opens no menu behind the question that it closed.
    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("EscMenuPanel"));
    EXPECT_EQ(Bridge().quitCount, 0);

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForShown("EscMenuPanel"));
    Click("EscMenuPanel/Exit");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return Bridge().quitCount == 1; }));
}

TEST_F(Journey, ALinkOpensOnlyAfterAYesAndOnlyIfItIsAWebAddress)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager& hub = *BannerManager::Instance();

    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_TRUE(hub.CanLostFocus());

    // Whatever the catalogue says, no local file is handed to the system's opener.
    hub.OpenURLWithWarningMessage("file:///etc/passwd");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    RunFor(0.5s);
    EXPECT_TRUE(Bridge().openedUrls.empty());
    EXPECT_FALSE(IsShown("ProcessingPanel"));

    // The hub waits behind the busy panel until the pupil is back from the browser.
    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return Bridge().openedUrls.size() == 1; }));
    EXPECT_EQ(Bridge().openedUrls.front(), "https://school.example/update");
    EXPECT_TRUE(WaitForShown("ProcessingPanel"));
    EXPECT_FALSE(hub.CanLostFocus());
    // The window has the focus again.
    Runtime::Get<Lifecycle>().NotifyFocus(true);
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(hub.CanLostFocus());

    // A browser that cannot start does not leave the pupil behind the busy panel.
    Bridge().canStart = false;
    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("ProcessingPanel"));
    EXPECT_TRUE(hub.CanLostFocus());
}

} // namespace
} // namespace orbisk::test
