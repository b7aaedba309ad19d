/*
 * Walks the pause menu, its confirmation dialog and the options dialogs by clicking named buttons
 * against a fake game and a fake display. FakeGame is handed to the runtime as the menu's host, so
 * the effect of a button shows up in its call list and flags, or in the main loop's time scale, by
 * which the tests tell paused from running. Option changes are checked in three separate places:
 * the current options data, the stored preference string and the display.
 */
#include "app_services/options/game_options.h"
#include "platform/storage/preferences.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "support/scene/fake_display.h"
#include "ui/escape/escape_menu_button_panel.h"
#include "ui/escape/escape_menu_host.h"
#include "ui/escape/escape_menu_panel.h"
#include "ui/escape/generic_options_escape_panel_manager.h"
#include "ui/escape/generic_query_escape_panel_manager.h"
#include "ui/options/resolution_setters.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FakeGame : IEscapeMenuHost {
    bool IsRoundInProgress() const override { return isPlaying; }
    // Pausing is just a time scale of 0, so the menus have to go on animating and taking clicks
    // while scaled time stands still.
    void Pause(bool isPaused) override { MainLoop::Instance().SetTimeScale(isPaused ? 0 : 1); }
    void StartGame() override { calls.emplace_back("start"); }
    void EndGame() override { isPlaying = false; }
    void ShowMainMenu() override { EscapeMenuButtonPanel::Instance()->HidePanel(); }
    // The first entry is null in all cases, so the menu has to step over empty entries, and
    // blocker itself is null unless a test sets it.
    std::vector<const AbstractGenericPanelManager*> BlockingPanels() const override { return {nullptr, blocker}; }
    bool IsStartedFromBook() const override { return isFromBook; }
    int GetStarsForBook() const override { return 3; }
    // Joins both numbers into one entry: 3 points with a maximum of 1 are recorded as "book 3/1".
    void GetBackToBook(int points, int maxPoints) override
    {
        calls.push_back(fmt::format("book {}/{}", points, maxPoints));
    }

    std::vector<std::string> calls;
    const AbstractGenericPanelManager* blocker = nullptr;
    bool isPlaying = true;
    bool isFromBook = false;
};

class EscapeMenuTest : public UiTest {
protected:
    EscapeMenuTest()
    {
        // The host is provided ahead of Load, so the objects created by the markup can find it
        // from the start. The fake display and the game exist by now, since default member
        // initializers run before the constructor body.
        Runtime::Provide<IEscapeMenuHost>(game);
        Load(R"(
            PauseButton { menu: pause.manager }
            PauseMenu { id: pause; query: query.manager; options: options }
            QueryDialog { id: query }
            OptionsDialog {
                id: dialog
                GenericOptionsEscapePanelManager { id: options; startsShown: false; applyButton: dialog.applyClickable }
            })");
        EscapeMenuButtonPanel::Instance()->ShowPanel();
        RunFor(500ms);
    }

    // Clicks the buttons in the given order and runs 500 ms after each, so that a panel opened by
    // one click is ready for the next.
    void Choose(std::initializer_list<const char*> buttons)
    {
        for (const char* button : buttons) {
            Click(button);
            RunFor(500ms);
        }
    }

    static bool IsPaused() { return MainLoop::Instance().TimeScale() == 0; }
    static GameOptionsData& Options() { return GameOptions::CurrentOptionsData(); }
    static std::string Stored() { return Preferences::Instance().GetString(GameOptionsData::PREFERENCE_KEY); }

    FakeDisplay& display = FakeDisplay::Install();
    std::shared_ptr<FakeGame> game = std::make_shared<FakeGame>();
};

TEST_F(EscapeMenuTest, CancellingARestartResumesTheRoundAndOkStartsANewOne)
{
    Choose({"Pause"});
    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(IsShown("Book"));
    Screenshot("pause");
    Choose({"Restart"});
    EXPECT_TRUE(Shows("Почати спочатку?"));
    Screenshot("query");
    // The path is needed because the options dialog has a Cancel button too.
    Choose({"QueryPanel/Cancel"});
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(IsShown("EscapeMenuPanel"));
    EXPECT_TRUE(game->calls.empty());

    game->isFromBook = true;
    // Three rounds through the menu: Restart confirmed gives "start", Book confirmed gives "book
    // 3/1", and Quit confirmed reaches the display instead of the game's call list. Each round
    // starts from Pause because confirming closes the menu.
    Choose({"Pause", "Restart", "Ok", "Pause", "Book", "Ok", "Pause", "Quit", "Ok"});
    EXPECT_THAT(game->calls, ElementsAre("start", "book 3/1"));
    EXPECT_TRUE(display.hasQuit);
}

TEST_F(EscapeMenuTest, TheButtonStaysAwayAfterLeavingForTheMainMenu)
{
    Choose({"Pause", "MainMenu", "Ok"});
    EXPECT_FALSE(IsShown("Pause"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(EscapeMenuTest, EscapeOpensTheMenuAndClosesOneThingAtATime)
{
    // The key stays down for 500 ms, so a menu that reacted again on each frame of a held key
    // would open and close within one press.
    const auto pressEscape = [this] {
        HoldKey(Qt::Key_Escape);
        RunFor(500ms);
        ReleaseKey(Qt::Key_Escape);
        RunFor(500ms);
    };
    // The pause button's own panel is on show at this point, so naming it as the blocker makes
    // Escape do nothing.
    game->blocker = EscapeMenuButtonPanel::Instance();
    pressEscape();
    EXPECT_FALSE(IsPaused());

    game->blocker = nullptr;
    // Opens the menu. After Options and Language are chosen, the next three presses close the
    // language list, then the options, then the menu itself, and the last one also resumes the
    // round.
    pressEscape();
    Choose({"Options", "Language"});
    pressEscape();
    EXPECT_TRUE(IsShown("OptionsPanel"));
    pressEscape();
    EXPECT_TRUE(IsShown("EscapeMenuPanel"));
    pressEscape();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(IsShown("EscapeMenuPanel"));
}

TEST_F(EscapeMenuTest, ImmediateOptionsChangeAtOnceAndCancelBringsThemBack)
{
    Choose({"Pause", "Options"});
    Screenshot("options");
    // Read after the dialog has opened and before anything is changed, so it is exactly what
    // Cancel has to restore.
    const std::string before = Stored();
    Choose({"Language"});
    Screenshot("languages");
    Choose({"LanguageList/en", "Difficulty/More", "Difficulty/More", "Quality/Less", "Touch/Switch"});
    // Pulling the slider 300 to the left takes it to its lower end, where the volume is -80.
    Drag("Master/Slider", {-300, 0});

    EXPECT_EQ(Find<Sprite>("Flag").SpriteName(), "language_flag_en");
    EXPECT_EQ(Find<Label>("Difficulty/Level").Text(), "Hard");
    EXPECT_EQ(Find<Label>("Quality/Level").Text(), "Medium");
    EXPECT_TRUE(Shows("1280 x 720 @ 60 Hz")) << "the resolution line kept the language it was written in";
    EXPECT_TRUE(Options().Touch());
    EXPECT_EQ(Options().MasterVolume(), -80);

    Choose({"OptionsPanel/Cancel"});
    // Cancel has to undo the live data as well as the saved string, language included, which is
    // why the labels are Ukrainian again on reopening.
    EXPECT_EQ(Options().ToJson(), before);
    EXPECT_EQ(Stored(), before);
    Choose({"Options"});
    EXPECT_EQ(Find<Label>("Difficulty/Level").Text(), "Середньо");
    EXPECT_TRUE(Shows("1280 x 720 @ 60 Гц"));
}

TEST_F(EscapeMenuTest, TheDisplayWaitsForApplyWhichSurvivesARestart)
{
    display.resolutions = {{1920, 1080, 60}, {1024, 768, 60}, {1920, 1200, 60}};
    Choose({"Pause", "Options", "Language", "LanguageList/ru", "FullScreen/Switch", "Resolution"});
    Screenshot("resolutions");
    // The two 1920-wide modes are expected side by side, although the display reports 1024 x 768
    // between them. The current 1280 x 720 is not among the reported modes and is expected at the
    // end.
    EXPECT_EQ(Find<ResolutionSetter>().AviableResolutions,
              (std::vector<ScreenResolution>{{1920, 1080, 60}, {1920, 1200, 60}, {1024, 768, 60}, {1280, 720, 60}}));
    Click(FindText("1920 x 1200"));
    RunFor(500ms);
    Drag("Music/Slider", {-300, 0});
    // Choosing a mode and flipping the full-screen switch leave the display alone until Apply is
    // clicked.
    EXPECT_EQ(display.resolution.width, 1280);
    EXPECT_FALSE(display.isFullScreen);
    Rotate();
    Screenshot("options_portrait");

    Choose({"Apply"});
    EXPECT_EQ(display.resolution.height, 1200);
    EXPECT_TRUE(display.isFullScreen);
    // The value dragged on the music slider is stored as a quoted string, hence the escaped quotes
    // in the match.
    EXPECT_THAT(Stored(), HasSubstr("\"-80\""));

    RestartRuntime();
    // Options are restored explicitly after the restart; the language must then be the one applied
    // before it, not the Ukrainian the dialog started in.
    GameOptions::RestoreOptions(false);
    EXPECT_EQ(Options().Language(), SupportedLanguages::ru);
}

TEST_F(EscapeMenuTest, ClosingTheOptionsKeepsAWindowThatWasSizedByHand)
{
    // The result is dropped. The point is that the options are read before the display changes
    // below, so a Cancel that applied them again would replace the width of 1000.
    Options().Resolution();
    display.resolution = {1000, 700, 60};
    Choose({"Pause", "Options", "OptionsPanel/Cancel"});
    EXPECT_EQ(display.resolution.width, 1000);
}

TEST_F(EscapeMenuTest, AStoredLevelWithoutANameIsKeptUntilItIsStepped)
{
    // 7 lies outside the named levels: opening the dialog must neither change it nor invent a
    // label, and one step up lands on Hard.
    Options().SetGameDifficulty(static_cast<Difficulty>(7));
    Choose({"Pause", "Options"});
    EXPECT_EQ(static_cast<int>(Options().GameDifficulty()), 7);
    EXPECT_EQ(Find<Label>("Difficulty/Level").Text(), "");
    Choose({"Difficulty/More"});
    EXPECT_EQ(Options().GameDifficulty(), Difficulty::Hard);
}

TEST_F(UiTest, TheOptionsPageHasTheSameFormAndResolutionButtonsStepThroughTheList)
{
    FakeDisplay& display = FakeDisplay::Install();
    Load(R"(OptionsPage {
        id: page
        GenericOptionsEscapePanelManager { startsShown: false; applyButton: page.applyClickable }
        Button { id: wider; objectName: "Wider"; UIButtonResolutionSetter { resolutionNameLabel: wider.label } }
    })");
    Find<GenericOptionsEscapePanelManager>().ShowPanel();
    RunFor(500ms);
    Screenshot("options_page");
    EXPECT_TRUE(Shows("1280 x 720 @ 60 Гц")) << "the unit in the pupil's language";
    GameOptions::CurrentOptionsData().SetLanguage(SupportedLanguages::en);
    // Two clicks take the choice from 1280 x 720 to 1920 x 1080, yet the display stays 1280 wide
    // because Apply has not been clicked.
    Click("Wider");
    Click("Wider");
    EXPECT_TRUE(Shows("1920 x 1080 @ 60 Hz"));
    EXPECT_EQ(display.resolution.width, 1280);
}

} // namespace
} // namespace orbisk::test
