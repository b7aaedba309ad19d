/*
 * Exercises the developer console and command bar against a real globe controller and a fake set
 * of game switches. A test begins with Open, which fixes the build kind, provides the switches and
 * creates the globe before it loads the scene. Commands then go in as text through Run or as
 * clicks and typing, and their effect is read from the reply, from the fake switches or from the
 * controller's fields. The globe can be replaced under a loaded scene, which is how the touch-only
 * command is tested.
 */
#include "tools/debug/debug_console.h"

#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/map_panel.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "support/scene/scene_test.h"
#include "tools/debug/build_kind.h"
#include "tools/debug/command_bar.h"
#include "tools/debug/console_window.h"
#include "tools/debug/game_switches.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Optional;

// Keeps the switches as plain fields, so a test can read what a command did without going through
// the interface. They start false, so the first toggle of a switch turns it on.
struct FakeSwitches final : IGameSwitches {
    bool SkipGameAnimations() const override { return skip; }
    void SetSkipGameAnimations(bool on) override { skip = on; }
    bool AlwaysCorrect() const override { return correct; }
    void SetAlwaysCorrect(bool on) override { correct = on; }
    bool ContinentsAlwaysUnlocked() const override { return unlocked; }
    void SetContinentsAlwaysUnlocked(bool on) override { unlocked = on; }

    bool skip = false;
    bool correct = false;
    bool unlocked = false;
};

/// The application's developer tools over a globe and the game's switches.
class DebugConsoleTest : public SceneTest {
protected:
    // The order matters: what the tools depend on has to be in place before Load creates them,
    // because the build kind decides whether they register any commands at all.
    void Open(bool isDevelopment, GlobeInputMethod input = GlobeInputMethod::Mouse)
    {
        BuildKind::PretendDevelopmentBuild(isDevelopment);
        Runtime::Provide<IGameSwitches>(m_switches);
        m_globe.emplace(input);
        Load("DebugTools {}");
    }

    ConsoleWindow& Console() { return Find<ConsoleWindow>(); }
    std::optional<std::string> Run(std::string_view line) { return Console().Execute(line); }
    // Valid only after Open has filled m_globe. Call it again after replacing the globe rather
    // than keeping the reference, since the old GlobeController is destroyed then.
    GlobeInputController& Controller() { return *m_globe->CurrentInputController; }
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const auto& element : CommandBar::Instance()->Elements)
            captions.push_back(element->CommandName);
        return captions;
    }

    // The test keeps a pointer to the very object handed to Runtime, so changes made by commands
    // are visible here.
    std::shared_ptr<FakeSwitches> m_switches = std::make_shared<FakeSwitches>();
    // Optional because the input method is known only in Open, and so that a test can put a globe
    // with another input method in its place.
    std::optional<GlobeController> m_globe;
};

TEST_F(DebugConsoleTest, AReleaseBuildRegistersNothingAndCannotOpenTheConsole)
{
    Open(false);
    EXPECT_THAT(Console().Commands(), IsEmpty());
    EXPECT_THAT(CommandBar::Instance()->Elements, IsEmpty());
    EXPECT_FALSE(IsShown("OpenConsole"));
    // The missing button is not proof enough: the key is a second way in and must be dead too.
    PressKey(Qt::Key_F12);
    EXPECT_FALSE(Console().IsOpen());
}

TEST_F(DebugConsoleTest, ADevelopmentBuildFillsTheBarInOrderStartingWithARedQuit)
{
    Open(true);
    EXPECT_THAT(Captions(),
                ElementsAre("Quit", "Skip animations", "Always correct", "Continents unlocked", "Rotation speed",
                            "Zoom speed", "Zoom move factor", "Inertia factor", "Click tolerance", "Zoom dead zone"));
    // The cast to a reference throws std::bad_cast, and so fails the test, if the first element is
    // not a button.
    auto& quit = dynamic_cast<CommandBarButton&>(*CommandBar::Instance()->Elements.front());
    EXPECT_EQ(quit.Settings.Color, QColor(255, 0, 0));
    // Red must belong to the quit button's own settings. Had it been written into the shared
    // default, the white expected here would be gone.
    EXPECT_EQ(ButtonSettings::Default().Color, QColor(255, 255, 255));

    std::vector<std::string> names;
    // The console keeps its own order: "continentsUnlocked" comes next to last here but fourth in
    // the bar, and "close" has no counterpart in the bar.
    for (const auto& command : Console().Commands())
        names.push_back(command.name);
    EXPECT_THAT(names,
                ElementsAre("close", "quit", "skipAnimations", "alwaysCorrect", "rotationSpeed", "zoomSpeed",
                            "zoomMoveFactor", "inertiaFactor", "clickTolerance", "continentsUnlocked", "zoomDeadZone"));
}

TEST_F(DebugConsoleTest, HelpListsTheCommandsAndAnUnknownNameIsSaidToBeSo)
{
    Open(true);
    // The blanks around the name are dropped before the lookup and also from the echo, which is
    // expected below as "> help".
    const auto help = Run("  help ");
    ASSERT_TRUE(help);
    EXPECT_THAT(*help, testing::StartsWith("help: List the commands\nclose: Close console\nquit: Quit game\n"));
    EXPECT_THAT(*help, testing::EndsWith("\nzoomDeadZone: Set zoom dead zone"));
    // Names are matched by exact case, so this is not "rotationSpeed".
    EXPECT_EQ(Run("rotationspeed 2"), "Unknown command \"rotationspeed\". Type help for the list.");
    EXPECT_EQ(Run("   "), std::nullopt);
    EXPECT_EQ(Run("close"), std::nullopt);
    // The blank line leaves no trace, "close" leaves its echo without an answer, and the
    // many-lined help text counts as a single entry.
    EXPECT_THAT(Console().Lines(),
                ElementsAre("> help", *help, "> rotationspeed 2",
                            "Unknown command \"rotationspeed\". Type help for the list.", "> close"));
}

TEST_F(DebugConsoleTest, SwitchCommandsInvertTheGamesSwitches)
{
    Open(true);
    // The command takes no argument and inverts the current value: false becomes true, then the
    // second run brings it back, so skip ends as false.
    EXPECT_EQ(Run("skipAnimations"), "Skip game animations set to True");
    EXPECT_EQ(Run("skipAnimations"), "Skip game animations set to False");
    EXPECT_EQ(Run("alwaysCorrect"), "Always correct answers set to True");
    EXPECT_EQ(Run("continentsUnlocked"), "Continents always unlocked is True");
    EXPECT_FALSE(m_switches->skip);
    EXPECT_TRUE(m_switches->correct);
    EXPECT_TRUE(m_switches->unlocked);
}

TEST_F(DebugConsoleTest, NumberCommandsShowSetOrRefuseAndChangeNothingOnARefusal)
{
    Open(true);
    // 0.25, like 0.5 below, is exact in binary, so both the printed text and the comparison with
    // == are reliable.
    Controller().RotationSpeed = 0.25F;
    struct Row {
        std::string_view line;
        std::string reply;
        float speed;
    };
    // The rows share one controller and run in order; speed is the value expected after the row.
    // "1.5x" shows that the whole argument must be a number: reading just its start would have set
    // 1.5.
    for (const Row& row : {Row{"rotationSpeed", "Mobile rotation speed is 0.25", 0.25F},
                           Row{"rotationSpeed    ", "Mobile rotation speed is 0.25", 0.25F},
                           Row{"rotationSpeed fast", "Failed to parse rotation speed", 0.25F},
                           Row{"rotationSpeed 1.5x", "Failed to parse rotation speed", 0.25F},
                           Row{"rotationSpeed 0.5", "Mobile rotation speed is 0.5", 0.5F}}) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), row.reply);
        EXPECT_EQ(Controller().RotationSpeed, row.speed);
    }
    EXPECT_EQ(Run("zoomSpeed 2"), "Mobile zoom speed is 2");
    EXPECT_EQ(Controller().ZoomSpeed, 2);
    EXPECT_EQ(Run("inertiaFactor 12"), "Mobile inertia factor is 12");
    EXPECT_EQ(Controller().RotationInertiaFactor, 12);
    EXPECT_EQ(Run("clickTolerance 7"), "Click tolerance is 7");
    // The tolerance lives in MapPanel rather than in the globe's controller, hence the different
    // place to look.
    EXPECT_EQ(MapPanel::ClickTolerance(), 7);
}

TEST_F(DebugConsoleTest, TheZoomDeadZoneWorksOnlyOnTouch)
{
    Open(true);
    EXPECT_EQ(Run("zoomDeadZone"), "Works only on touch");
    EXPECT_EQ(Run("zoomDeadZone 10"), "Works only on touch");
    EXPECT_EQ(DebugConsole::GetZoomDeadZone(), -1);

    // The console stays loaded while its globe is exchanged, so the command has to find the
    // current controller when it runs, not when it is registered.
    m_globe.emplace(GlobeInputMethod::Touch);
    // Asked without a number, this command answers with the bare value; only setting it gives a
    // sentence.
    EXPECT_EQ(Run("zoomDeadZone"), "40");
    EXPECT_EQ(Run("zoomDeadZone wide"), "Failed to parse zoom dead zone");
    EXPECT_EQ(Run("zoomDeadZone 12"), "Zoom dead zone is 12");
    EXPECT_EQ(DebugConsole::GetZoomDeadZone(), 12);
}

TEST_F(DebugConsoleTest, F12OpensTheConsoleWhereATypedCommandAnswersAndTheBarTunesTheGlobe)
{
    Open(true);
    Controller().ZoomMoveFactor = 1.5F;
    EXPECT_TRUE(IsShown("OpenConsole"));
    PressKey(Qt::Key_F12);
    ASSERT_TRUE(WaitForShown("Console"));
    TypeInto("CommandLine", "zoomMoveFactor 3");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Controller().ZoomMoveFactor, 3);
    EXPECT_TRUE(WaitForText("Zoom move factor is 3"));
    Screenshot("debug_console");

    Click("ShowCommandBar");
    ASSERT_TRUE(WaitForShown("CommandBar"));
    Click(FindText("Always correct"));
    EXPECT_TRUE(m_switches->correct);
    Screenshot("command_bar");
    Rotate();
    Screenshot("command_bar_portrait");

    Click("CloseCommandBar");
    Click("CloseConsole");
    EXPECT_TRUE(WaitForHidden("CommandBar"));
    EXPECT_TRUE(WaitForHidden("Console"));
}

TEST_F(DebugConsoleTest, ANumberFieldTakesEffectAtTheEndOfAnEditAndIgnoresWhatIsNoNumber)
{
    Open(true);
    Controller().ZoomSpeed = 1;
    // The bar can be opened without the console. The step gives it a frame before its fields are
    // looked up by caption.
    CommandBar::Instance()->Show();
    Step();
    // The refused text comes first, so that the unchanged 1 cannot be confused with the result of
    // a valid edit.
    TypeInto("Zoom speed/Field", "quick");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Controller().ZoomSpeed, 1);
    TypeInto("Zoom speed/Field", "4.5");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Controller().ZoomSpeed, 4.5F);
    // On a mouse-driven globe the dead zone shows -1.
    EXPECT_EQ(Find<Input>("Zoom dead zone/Field").Text(), "-1");
}

} // namespace
} // namespace orbisk::test
