#include "app_services/options/game_options.h"
#include "connection/session/session_data.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/panel_slot.h"
#include "hub/shell/dialogs/yes_no_panel_ui.h"
#include "journeys/journey.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"
#include "scene/objects/lifecycle.h"
#include "school_server/demo/demo.h"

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

TEST_F(Journey, OptionsChangedInTheHubAreKeptHoweverThePageCloses)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    const bool touch = GameOptions::CurrentOptionsData().Touch();

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(WaitForShown("EscMenuPanel"));
    Click("EscMenuPanel/Options");
    ASSERT_TRUE(WaitForShown("OptionsPage/Touch"));
    EXPECT_FALSE(IsShown("OptionsPage/Graphics"));
    // A generic panel takes no clicks while it is still appearing.
    RunFor(0.5s);
    Click("OptionsPage/Touch/Switch");
    RunFor(0.5s);
    Screenshot("hub_options");
    // With the top bar, the page's ground covers the whole screen: the game is not drawn beneath it.
    EXPECT_TRUE(WaitUntil([&] { return !Find<QQuickItem>("GeoGame").isVisible(); }));

    // Closing the hub closes the options, and keeps what was changed.
    Click("BannerTopPanel/Close");
    ASSERT_TRUE(WaitForHidden("OptionsPage"));
    EXPECT_TRUE(WaitUntil([&] { return Find<QQuickItem>("GeoGame").isVisible(); }));
    EXPECT_EQ(GameOptions::CurrentOptionsData().Touch(), !touch);
    const auto stored = TryReadFile(AppPaths::Instance().Config() / "preferences.json");
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, testing::HasSubstr(touch ? R"(\"Touch\":false)" : R"(\"Touch\":true)"));
}

TEST_F(Journey, TheSqueezeOutNoticeClosesOnItsOk)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager::Instance()->ShowSqueezeOutAttention();
    ASSERT_TRUE(WaitForShown("SqueezeOutAttentionPanel/Ok"));
    RunFor(0.5s);
    Click("SqueezeOutAttentionPanel/Ok");
    EXPECT_TRUE(WaitForHidden("SqueezeOutAttentionPanel"));
}

TEST_F(Journey, ALessonThatThePupilAgreedToTravelsWithEverySessionUntilALaterNo)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager& hub = *BannerManager::Instance();
    const auto handedOver = [] { return qel3::SessionData::Create().ToJson(); };

    hub.AttentionZentorLessonRun("lesson_fractions_1");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_THAT(handedOver(), testing::HasSubstr("lesson_fractions_1"));
    // The tutor is not installed here, so nothing was launched.
    EXPECT_TRUE(Bridge().launches.empty());
    RunFor(1s);
    EXPECT_THAT(handedOver(), testing::HasSubstr("lesson_fractions_1"));

    hub.AttentionZentorLessonRun("lesson_fractions_2");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/No");
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    EXPECT_THAT(handedOver(), testing::Not(testing::HasSubstr("lesson_fractions")));
}

TEST_F(Journey, AQuestionsCompletionClosesOnlyThatQuestion)
{
    Launch();
    ASSERT_TRUE(WaitForShown("BannerTopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    BannerManager& hub = *BannerManager::Instance();

    hub.Quit();
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    hub.YesNoZentorLessonComplete();
    hub.YesNoOpenURLComplete();
    // Still the quit question, and still answerable.
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return Bridge().quitCount == 1; }));
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));

    hub.AttentionZentorLessonRun("lesson_fractions_1");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    hub.YesNoQuitComplete();
    hub.YesNoZentorLessonComplete();
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    // Closed unanswered: the lesson was neither refused nor started, and a late press answers nothing.
    EXPECT_EQ(hub.ZentorLessonContainerName(), "lesson_fractions_1");
    hub.GetYesNoPanel()->DoButtonNoPressed();
    EXPECT_EQ(hub.ZentorLessonContainerName(), "lesson_fractions_1");

    // The link's completion closes the link's question rather than only hiding it, so a late yes answers nothing. The
    // completion lets the link go as well, so that an answer would open nothing either: what shows that none came is
    // the panel, which an answer puts away first.
    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    hub.YesNoOpenURLComplete();
    ASSERT_TRUE(WaitForHidden("YesNoPanel"));
    int putAway = 0;
    hub.GetYesNoPanel()->OnHideStart.Add(this, [&] { ++putAway; });
    hub.GetYesNoPanel()->DoButtonYesPressed();
    EXPECT_EQ(putAway, 0) << "a late yes found the link's question";
    RunFor(0.5s);
    EXPECT_TRUE(Bridge().openedUrls.empty());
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
    Runtime::Get<Lifecycle>().NotifyFocus(false);
    RunFor(10s);
    EXPECT_TRUE(IsShown("ProcessingPanel")) << "the pupil is away";
    // The window has the focus again.
    Runtime::Get<Lifecycle>().NotifyFocus(true);
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(hub.CanLostFocus());

    // A browser that opens behind the window never takes the focus: the pupil is still here.
    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitUntil([&] { return Bridge().openedUrls.size() == 2; }));
    EXPECT_TRUE(WaitForShown("ProcessingPanel"));
    RunFor(3s);
    EXPECT_TRUE(IsShown("ProcessingPanel")) << "a browser may take a moment to come up";
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    EXPECT_TRUE(hub.CanLostFocus());

    // A browser that cannot start does not leave the pupil behind the busy panel.
    Bridge().canStart = false;
    hub.OpenURLWithWarningMessage("https://school.example/update");
    ASSERT_TRUE(WaitForShown("YesNoPanel"));
    Click("YesNoPanel/Yes");
    ASSERT_TRUE(WaitForShown("LinkNotOpenedPanel/Ok"));
    EXPECT_FALSE(IsShown("ProcessingPanel"));
    EXPECT_TRUE(hub.CanLostFocus());
}

/// Where the device has nothing to open a page with, every button that opens one says so.
TEST_F(Journey, APageThatCannotOpenIsSaidToHaveFailed)
{
    LaunchSignedIn(school::demo::PUPIL);
    Bridge().canStart = false;
    for (const auto language : {SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        OpenFromTheMenu("WebProfile");
        ASSERT_TRUE(WaitForShown("LinkNotOpenedPanel/Ok"));
        ScreenshotBothWays("link_not_opened_" + std::string(EnumName(language)));
        Click("LinkNotOpenedPanel/Ok");
        ASSERT_TRUE(WaitForHidden("LinkNotOpenedPanel"));
    }

    // The catalogue's offer to install an entry that is not on the device.
    OpenFromTheMenu("Games");
    ASSERT_TRUE(WaitForShown("GamesViewPanel/Table/0002"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("GamesViewPanel/Table/0002");
    ASSERT_TRUE(WaitForShown("DescriptionGameInfoPanel/Install"));
    Click("DescriptionGameInfoPanel/Install");
    ASSERT_TRUE(WaitForShown("YesNoPanel/Yes"));
    Click("YesNoPanel/Yes");
    EXPECT_TRUE(WaitForShown("LinkNotOpenedPanel/Ok"));
    EXPECT_TRUE(Bridge().openedUrls.empty());
}

} // namespace
} // namespace orbisk::test
